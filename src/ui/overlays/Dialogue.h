#pragma once

#include "anim/AnimationDelegate.h"
#include "ui/input/XActionEvent.h"
#include "ui/overlays/SpeakerBox.h"
#include "ui/popups/PopPanel.h"

#include <array>
#include <vector>

class XButtonGroup;
struct DialogueCont;

class DialogueProtocol {
public:
    virtual void dialogueDidEnd() = 0;

protected:
    ~DialogueProtocol() = default;
};

// A conversation of the dialogue table as a panel of its own: the screen dims, speakers slide in from
// both sides and their lines are typed. A tap finishes a line or asks for the next. No screen uses it;
// the battle plays its conversations itself.
class Dialogue : public PopPanel, public XActionListener, public AnimationDelegate {
public:
    enum kDialogueState { kOpening = 0, kTyping = 1, kWaiting = 2 };

    // Null when the table has no such row. The protocol, which may be null, must outlive the panel.
    static Dialogue* create(signed char id, DialogueProtocol* protocol)
    {
        return engine::make<Dialogue>(id, protocol);
    }
    bool init(signed char id, DialogueProtocol* protocol);

    kDialogueState getState() const { return m_state; }
    int getLineIndex() const { return m_lineIndex; }

    void cycle(float dt) override;
    bool handleEvent(XTouchEvent* event) override;
    bool handleKeyClicked(kKeyCode) override { return false; }
    void actionPerformed(XActionEvent* event) override;
    void animationDidFinish(AnimationElement* element) override;

private:
    using PopPanel::init;

    void setState(kDialogueState state);
    void nextDialogue();
    void showLine(const DialogueCont& line);
    SpeakerBox* createDialogueAE(const DialogueCont& line);
    void dismiss(SpeakerBox::Side side);
    void finish();
    void typeWritingDialog(XStyledLabel* label);
    void onTypeWritingFinish();

    DialogueProtocol* m_protocol = nullptr;
    engine::Ref<XButtonGroup> m_buttons;
    engine::Node* m_dim = nullptr;
    XSprite* m_holder = nullptr;
    AnimationElement* m_arrow = nullptr;
    // By side; null while nobody speaks there.
    std::array<SpeakerBox*, 2> m_boxes{};
    kDialogueState m_state = kOpening;
    XStyledLabel* m_typingLabel = nullptr;
    std::string m_typingText;
    int m_lineIndex = -1;
    int m_framesWaited = 0;
    std::vector<int> m_lineIds;
    std::vector<int> m_waitFrames;
};
