#pragma once

#include "screens/shop/ShopPopUp.h"

#include <vector>

class AnimationElement;

// The three free gifts, one a day, with today's card marked. The gift is granted when its reward is
// confirmed; on the first run the pack offers follow.
class DailyGiftPopUpUI : public ShopPopUp {
public:
    static DailyGiftPopUpUI* createWithAttribute(PopupUIDelegate* opener)
    {
        return engine::make<DailyGiftPopUpUI>(opener);
    }
    bool init(PopupUIDelegate* opener);

    void cycle(float dt) override;
    void actionPerformed(XActionEvent* event) override;

private:
    std::vector<XSprite*> addDayCards(XSprite* panel, float headingBottom);
    void markDays(const std::vector<XSprite*>& cards);
    void addMark(XSprite* card, const char* animation, const char* picture, engine::Point position);
    void eventCallback(engine::Object* event) override;
    void freeCallback();
    void showNextGiftView();

    std::vector<AnimationElement*> m_marks;
};
