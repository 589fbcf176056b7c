#pragma once

#include "anim/AnimationDelegate.h"
#include "ui/popups/PopupUILayer.h"

class PointingHand;
class XButton;
class XButtonGroup;

// The result of a cleared stage: kills, crystals and score under a victory banner, whose opening unfolds
// the board. Its buttons lead to the next of the first stages, to the hangar or to the ending.
class AccountPopUpUI : public PopupUILayer, public PopupUIDelegate, public AnimationDelegate {
public:
    static AccountPopUpUI* createWithAttribute(PopupUIDelegate* opener, int kills, int crystals, int score)
    {
        return engine::make<AccountPopUpUI>(opener, kills, crystals, score);
    }
    bool init(PopupUIDelegate* opener, int kills, int crystals, int score);
    ~AccountPopUpUI() override;

    void cycle(float dt) override;
    bool handleEvent(XTouchEvent* event) override;
    void actionPerformed(XActionEvent* event) override;
    void animationDidFinish(AnimationElement* element) override;
    void onPopupUIClose() override {}

    // Whether the player is to be led to the hangar, to strengthen a plane for the first time.
    static bool isShowGuide();

private:
    XSprite* addRow(float height, const char* caption, int number);
    void addBanner(float y);
    void addButtons();
    void addGuide();
    void reveal();
    void goOn();
    static void leaveBattle();

    engine::Ref<XButtonGroup> m_buttons;
    // Descendants. There is no hangar button in the first stages, and a guide only when it is due.
    XSprite* m_board = nullptr;
    engine::Node* m_rows = nullptr;
    AnimationElement* m_banner = nullptr;
    XButton* m_continueButton = nullptr;
    XButton* m_hangarButton = nullptr;
    PointingHand* m_guide = nullptr;
    engine::Node* m_guideDimmer = nullptr;
};
