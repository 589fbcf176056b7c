#pragma once

#include "engine/scene/Layer.h"
#include "ui/GuideDelegate.h"
#include "ui/input/KeyCode.h"
#include "ui/input/XActionEvent.h"
#include "ui/popups/MessageBoxDelegate.h"

#include <string>

class XButton;
class XTouchEvent;

// What the scene manager asks of a game state. The input handlers return whether they took the input.
class ZtGameState {
public:
    virtual engine::Layer* getLayer() = 0;
    virtual void cycle(float dt) = 0;
    virtual bool handleEvent(XTouchEvent* event) = 0;
    virtual bool handleKeyClicked(kKeyCode key) = 0;

protected:
    ~ZtGameState() = default;
};

// Base of every game state, that is, every screen. Exactly one is current: the scene manager owns it,
// steps it once a frame and hands it the input that no overlay took. The base itself takes nothing.
class GSLayer : public engine::Layer,
                public ZtGameState,
                public XActionListener,
                public MessageBoxDelegate,
                public GuideDelegate {
public:
    static GSLayer* create() { return engine::make<GSLayer>(); }
    bool init() override;

    engine::Layer* getLayer() override { return this; }
    void cycle(float) override {}
    bool handleEvent(XTouchEvent*) override { return false; }
    bool handleKeyClicked(kKeyCode) override { return false; }
    void actionPerformed(XActionEvent*) override {}
    void messageBoxDidClose(MessageBox*) override {}

    int getStateTag() const { return m_stateTag; }
    bool isFinished() const { return m_finished; }

    // Not used by the game.
    virtual bool handleNetError(int, int, std::string) { return false; }
    virtual void dealNetError(int) {}
    virtual void didEnterBackground() {}
    virtual void willEnterForeground() {}
    virtual void downloadSuc(long long) {}
    virtual bool isCanShareShot() { return true; }
    virtual void refreshShareShotBtnFuction() {}
    virtual void refreshShareShotBtn(XButton* button);
    void hideReplaceEffect() {}

protected:
    void setStateTag(int tag) { m_stateTag = tag; }
    void setFinished() { m_finished = true; }

private:
    int m_stateTag = 0;
    bool m_finished = false;
};
