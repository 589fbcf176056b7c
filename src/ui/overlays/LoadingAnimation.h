#pragma once

#include "anim/AnimationDelegate.h"
#include "ui/popups/PopPanel.h"

class XLabel;

// The full-screen panel between a screen and the battle, with a percentage and a tip. When its intro has
// played it switches to the game state; then each event frame of its progress animation runs one of the
// battle's loading steps, the last of which closes the panel. It swallows all input. Without its animations
// it switches at once, and the battle, which cannot load through it, takes the data-error path.
class LoadingAnimation : public PopPanel, public AnimationDelegate {
public:
    static LoadingAnimation* create(int stateId) { return engine::make<LoadingAnimation>(stateId); }
    bool init(int stateId);
    // How far the overlay lifts the panel, in design points.
    static int lift();

    void playProgressAnim();
    void fadeOut() { close(); }
    int getPercent() const { return m_percent; }
    // Whether its animations were read, without which no loading step would ever run.
    bool isPlayable() const { return m_playable; }

    void cycle(float dt) override;
    bool handleEvent(XTouchEvent*) override { return true; }
    bool handleKeyClicked(kKeyCode) override { return true; }
    void animationDidFinish(AnimationElement* element) override;

private:
    using PopPanel::init;

    void addBackground();
    AnimationElement* addElement();
    void addRing(int animation, float secondsPerTurn, float degrees);
    void addTip();
    void setPercent(int percent);
    void switchState();
    void showTip();
    void countTipTime();

    void playOutTextAnimCallback();
    void loadingProgressAnimCallback();
    void tipHideAnimCallback();

    XSprite* m_root = nullptr;
    AnimationElement* m_introElement = nullptr;
    AnimationElement* m_exitElement = nullptr;
    AnimationElement* m_idleElement = nullptr;
    AnimationElement* m_progressElement = nullptr;
    XLabel* m_tipTitle = nullptr;
    XLabel* m_tipText = nullptr;
    XLabel* m_percentLabel = nullptr;
    bool m_tipShown = false;
    int m_tipFrames = 0;
    int m_tipTimer = 0;
    int m_percent = 0;
    int m_stateId = 0;
    bool m_playable = false;
    bool m_switched = false;
};
