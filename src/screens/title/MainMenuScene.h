#pragma once

#include "ui/GSLayer.h"
#include "ui/popups/PopupUIDelegate.h"
#include "ui/widgets/XButtonGroup.h"

class PopupUILayer;

// The title screen: the way into the hangar, the sound switch, the service pages and the exit.
// On the run that made the profile it greets the new player.
class MainMenuScene : public GSLayer, public PopupUIDelegate {
public:
    static MainMenuScene* create() { return engine::make<MainMenuScene>(); }
    bool init() override;
    void cleanup() override;

    void cycle(float dt) override;
    bool handleEvent(XTouchEvent* event) override;
    void actionPerformed(XActionEvent* event) override;
    void onPopupUIClose() override { m_servicePopUp = nullptr; }

    void showServicePopUpUI();

private:
    void initLayout();
    void addStartButton(engine::Node* base);
    void addEffects();
    void playPlane1Anim();
    void greetNewPlayer();
    void announceClosedEvent();
    void switchSound(bool on);
    void refreshSoundButtons();

    engine::Ref<XButtonGroup> m_buttons;
    XButton* m_startButton = nullptr;
    XButton* m_eventButton = nullptr;
    XButton* m_soundOnButton = nullptr;
    XButton* m_soundOffButton = nullptr;
    XButton* m_serviceButton = nullptr;
    XButton* m_exitButton = nullptr;
    XButton* m_moreGamesButton = nullptr;
    // Owned by the overlay service.
    PopupUILayer* m_servicePopUp = nullptr;
};
