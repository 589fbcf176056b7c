#pragma once

#include "ui/overlays/SpeakerBox.h"

#include <array>
#include <string>

struct DialogueCont;

// The two sides of a conversation. A speaker's box slides in from its edge, opens and types its line, and
// stays until another speaker takes that side. The owner steps it and decides when the next line comes.
class SpeakerPair : public engine::Node {
public:
    enum class LineState { None, Typing, Complete };

    struct Style {
        // The top edges of the boxes.
        int leftY = 0;
        int rightY = 0;
        float charactersPerSecond = 15;
        bool isCompact = false;
    };

    static SpeakerPair* create(const Style& style) { return engine::make<SpeakerPair>(style); }
    bool init(const Style& style);

    void showLine(const DialogueCont& line);
    // Shows the rest of a line that is being typed.
    void onTypeWritingFinish();
    // Both boxes slide out.
    void dismiss();
    void step();
    void stepArrow() { m_arrow->cycle(); }
    // The arrow asks for a tap once a line is complete.
    void setArrowAllowed(bool allowed);

    LineState getLineState() const { return m_state; }
    // Steps since the line became complete.
    int getFramesComplete() const { return m_framesComplete; }
    SpeakerBox* getBox(SpeakerBox::Side side) const { return m_boxes[static_cast<int>(side)]; }

private:
    using Node::init;
    void setDialogState(LineState state);
    void refreshDialogueContent(const DialogueCont& line, SpeakerBox* box);
    SpeakerBox* createDialogueAE(const DialogueCont& line);
    void dialogueAEOpen(SpeakerBox* box);
    void showSpeaker(SpeakerBox* box);
    void typeWritingDialog(XStyledLabel* label);
    void dismiss(SpeakerBox::Side side);

    Style m_style;
    LineState m_state = LineState::None;
    int m_framesComplete = 0;
    bool m_arrowAllowed = true;
    std::string m_typingText;

    // Descendants.
    std::array<SpeakerBox*, 2> m_boxes{};
    SpeakerBox* m_openingBox = nullptr;
    XStyledLabel* m_typingLabel = nullptr;
    AnimationElement* m_arrow = nullptr;
};
