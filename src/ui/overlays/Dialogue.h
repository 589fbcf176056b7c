#pragma once

#include "ui/input/XActionEvent.h"
#include "ui/overlays/SpeakerPair.h"
#include "ui/popups/PopPanel.h"

#include <vector>

class XButtonGroup;

class DialogueProtocol {
public:
    virtual void dialogueDidEnd() = 0;

protected:
    ~DialogueProtocol() = default;
};

// A conversation of the dialogue table as a panel of its own: the screen dims, speakers slide in from
// both sides and their lines are typed. A tap finishes a line or asks for the next. No screen uses it;
// the battle plays its conversations itself.
class Dialogue : public PopPanel, public XActionListener {
public:
    // Null when the table has no such row. The protocol, which may be null, must outlive the panel.
    static Dialogue* create(signed char id, DialogueProtocol* protocol)
    {
        return engine::make<Dialogue>(id, protocol);
    }
    bool init(signed char id, DialogueProtocol* protocol);

    SpeakerPair::LineState getState() const { return m_speakers->getLineState(); }
    int getLineIndex() const { return m_lineIndex; }

    void cycle(float dt) override;
    bool handleEvent(XTouchEvent* event) override;
    bool handleKeyClicked(kKeyCode) override { return false; }
    void actionPerformed(XActionEvent* event) override;

private:
    using PopPanel::init;

    void nextDialogue();
    void finish();

    DialogueProtocol* m_protocol = nullptr;
    engine::Ref<XButtonGroup> m_buttons;
    engine::Node* m_dim = nullptr;
    SpeakerPair* m_speakers = nullptr;
    int m_lineIndex = -1;
    std::vector<int> m_lineIds;
    std::vector<int> m_waitFrames;
};
