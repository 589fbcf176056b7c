#pragma once

#include "anim/AnimationDelegate.h"
#include "gamedata/profile/ItemInstance.h"
#include "screens/shop/ShopPopUp.h"

#include <vector>

class AnimationBatchSprite;

// Shows what a purchase or a gift has brought: a plane with its extras, or a list of up to three items.
// It grants nothing. Its OK button closes it and posts the UIEvents by which the seller goes on.
class CongratulationsToObtain : public ShopPopUp, public AnimationBatchSpriteDelegate {
public:
    using Items = std::vector<ItemInstance>;

    // The type is a UIEvent's, and decides what OK posts.
    static CongratulationsToObtain* create(PopupUIDelegate* opener, int type, const Items& items,
                                           int multiplier = 1)
    {
        return engine::make<CongratulationsToObtain>(opener, type, items, multiplier);
    }
    virtual bool init(PopupUIDelegate* opener, int type, const Items& items, int multiplier);

    void cycle(float dt) override;
    bool handleEvent(XTouchEvent* event) override { return touchButtons(event); }
    void actionPerformed(XActionEvent* event) override;
    void animationDidFinish(AnimationBatchSprite* animation) override;

private:
    void isHavePlane(const Items& items, int planeItemId, int multiplier);
    void isNoPlane(const Items& items, int multiplier);
    void addExtras(const Items& items, int multiplier);
    static void addRows(XSprite* board, const Items& items, int multiplier);
    void addOkButton(engine::Node* parent, engine::Point position);

    int m_type = 0;
    AnimationBatchSprite* m_title = nullptr;
};
