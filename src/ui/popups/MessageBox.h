#pragma once

#include "anim/AnimationDelegate.h"
#include "ui/input/XActionEvent.h"
#include "ui/popups/MessageBoxDelegate.h"
#include "ui/popups/PopPanel.h"
#include "ui/text/TextDefaults.h"

#include <string>
#include <vector>

class XButton;
class XButtonGroup;

enum kMessageBoxType : int { kMessageBoxText = 0, kMessageBoxOneButton = 1, kMessageBoxTwoButtons = 3 };

// The modal message window: a framed styled text over a dimmed screen, with none, one or two buttons.
// It starts opening when it is made. Its delegate is told at the end of the closing animation, and tells
// boxes apart by their tag.
class MessageBox : public PopPanel, public XActionListener, public AnimationDelegate {
public:
    // Which button closed the box. The single button and the keys count as the right one.
    enum Result : int { kResultLeft = 0, kResultRight = 1 };

    // `frontImages` are the normal, pressed and disabled pictures of the single button's caption.
    static MessageBox* create(const std::string& text, kMessageBoxType type, MessageBoxDelegate* delegate,
                              int tag, int alignFlags = kAlignCenter, bool animated = true,
                              const std::vector<std::string>& frontImages = {})
    {
        return engine::make<MessageBox>(text, type, delegate, tag, alignFlags, animated, frontImages);
    }
    bool init(const std::string& text, kMessageBoxType type, MessageBoxDelegate* delegate, int tag,
              int alignFlags, bool animated, const std::vector<std::string>& frontImages);

    Result getResult() const { return m_result; }
    kMessageBoxType getType() const { return m_type; }
    MessageBoxDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(MessageBoxDelegate* delegate) { m_delegate = delegate; }
    // Whether a key closes the box.
    void setClickClose(bool clickClose) { m_clickClose = clickClose; }

    void runOpenAction();
    void runCloseAction();
    void close() override;
    // Tells the delegate.
    void activate();

    void cycle(float) override {}
    bool handleEvent(XTouchEvent* event) override;
    bool handleKeyClicked(kKeyCode key) override;
    void actionPerformed(XActionEvent* event) override;
    void animationDidFinish(AnimationElement*) override {}

    // Not used by the game. The given buttons take the places of the box's own.
    static MessageBox* create(const std::string& text, kMessageBoxType type, MessageBoxDelegate* delegate,
                              int tag, int alignFlags, XButton* left, XButton* right);
    // An older layout with strip buttons, which opens and closes at once.
    bool init(const std::string& text, kMessageBoxType type, MessageBoxDelegate* delegate, int tag,
              int alignFlags);
    void addContSprite(XSprite* sprite);

private:
    static constexpr const char* kGreenStrip = "gameUI/gameUI/button-green.png";
    static constexpr const char* kConfirmCaption = "gameUI/gameUI/tuichu-zi1.png";
    static constexpr const char* kCancelCaption = "gameUI/gameUI/tuichu-zi2.png";
    static constexpr float kStripButtonY = -86;

    using PopPanel::init;
    bool buildPanel(kMessageBoxType type, MessageBoxDelegate* delegate, int tag);
    void buildContent(const std::string& text, int alignFlags);
    XButton* addButton(XButton* button, const char* caption, engine::Point position);
    XButton* addStripButton(const char* strip, const char* caption, float x);
    void replaceButton(XButton*& slot, XButton* replacement);
    bool hasButtons() const { return m_type == kMessageBoxOneButton || m_type == kMessageBoxTwoButtons; }
    // The text, the holder and the buttons.
    std::vector<engine::Node*> contents() const;
    void closeWith(Result result);
    void foldAway();
    void shrinkAway();

    kMessageBoxType m_type = kMessageBoxText;
    Result m_result = kResultRight;
    bool m_clickClose = true;
    bool m_animated = false;
    bool m_closing = false;
    MessageBoxDelegate* m_delegate = nullptr;
    engine::Ref<XButtonGroup> m_buttonGroup;
    XSprite* m_panel = nullptr;
    XSprite* m_background = nullptr;
    XSprite* m_text = nullptr;
    XSprite* m_contentHolder = nullptr;
    XButton* m_leftButton = nullptr;
    // Also the single button.
    XButton* m_rightButton = nullptr;
};
