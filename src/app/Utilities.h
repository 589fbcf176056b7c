#pragma once

#include "app/UtilitiesSpare.h"
#include "engine/scene/Layer.h"
#include "ui/input/KeyCode.h"
#include "ui/overlays/TouchTrail.h"
#include "ui/popups/MessageBox.h"

#include <string>
#include <vector>

class LoadingAnimation;
class PopPanel;
class SpeakerBox;
class XButtonGroup;
class XTouchEvent;

// The overlay service: the layers above and below the game state, and what every screen may put there.
// It owns the stack of open panels, which are offered all input before the state, and keeps the message
// boxes, the loading panel, the tip dialog and the finger trail. Positions are design points.
class Utilities : public engine::Object, public UtilitiesSpare {
public:
    static constexpr float kTipSeconds = 4;

    static Utilities* getInstance();
    bool init();

    engine::Layer* getLayer() const { return m_layer; }
    engine::Layer* getUnderLayer() const { return m_underLayer; }

    void cycle(float dt);
    // Each returns whether the input was taken. Touches go to the panels from the top down, keys from the
    // bottom up.
    bool handleEvent(XTouchEvent* event);
    bool handleKeyClicked(kKeyCode key);

    void addPopPanel(PopPanel* panel);
    // Leaves the panels as they are.
    void clearPopPanel() {}
    // Bottom first. A closed panel stays on the stack until the next frame.
    const std::vector<engine::Ref<PopPanel>>& getPopPanels() const { return m_panels; }

    // A new message takes the place of an open one, whose delegate is not told.
    void showMessage(const std::string& text, MessageBoxDelegate* delegate = nullptr,
                     int tag = engine::Node::kNoTag);
    void showMessage(const std::string& text, kMessageBoxType kind, MessageBoxDelegate* delegate, int tag,
                     int alignment = kAlignCenter, bool animated = true,
                     const std::vector<std::string>& captions = {});
    void showMessage(const std::string& text, bool hasButton, bool animated, bool clickClose = true);
    void showMessage(MessageBox* box);
    void showConfirmMessage(const std::string& text, MessageBoxDelegate* delegate, int tag);
    bool isAllMessageClosed() const;
    void closeMessage();
    static void clearMessageBoxDelegate(MessageBoxDelegate* delegate);

    LoadingAnimation* getLoadingAnim() const;
    void showLoadingAnim(int stateId);
    void showLoadingProgressAnim();
    void fadeLoadingAnim();

    // Any touch and any switch of state hides the dialog early.
    void showTipDialog(const std::string& text, float seconds = kTipSeconds);
    void hideTipDailog();
    bool isTipDialogShown() const;

    bool isShowTouchPointEnable() const { return m_trailEnabled; }
    void setShowTouchPointEnable(bool enabled) { m_trailEnabled = enabled; }
    void showTouchParticleEffect(engine::Point point);
    // Unless it is to go now, the trail runs out by itself.
    void removeTouchParticleEffect(bool now);

    // Covers the view with the colour, except inside the rectangle; the zero rectangle spares nothing.
    XSprite* createHighlightArea(engine::Color color, const engine::Rect& rect, bool unused = false) const;
    XSprite* createCommonBgSprite() const;

    void removeCurGameStateBg();
    void clearBg();
    void removeStageBg() { m_underLayer->removeChildByTag(kStageBgTag); }
    void removeSummeryBg() { m_underLayer->removeChildByTag(kSummaryBgTag); }

    // No code leads anywhere in this game.
    void jumpTo(int code);
    void jumpToAction(int) { m_pendingJump = 0; }

    // Not used by the game; see also UtilitiesSpare.
    void showMessage(const std::string& text, int alignment);
    void disMissTouchParticleEffect() { m_trail.stopEmitting(); }

private:
    void initTipDialog();
    void followFinger(const XTouchEvent& event);
    void cyclePanels(float dt);

    engine::Ref<engine::Layer> m_layer;
    engine::Ref<engine::Layer> m_underLayer;
    std::vector<engine::Ref<PopPanel>> m_panels;
    engine::Ref<XButtonGroup> m_buttons;
    SpeakerBox* m_tipDialog = nullptr;
    TouchTrail m_trail;
    bool m_trailEnabled = true;
    int m_pendingJump = 0;
};
