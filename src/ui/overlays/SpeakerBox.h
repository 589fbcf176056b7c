#pragma once

#include "anim/AnimationElement.h"

#include <string>

class XStyledLabel;

// The speech box of the tip dialog and of conversations: a frame with a portrait, a name and a line.
// Its origin is the top corner on the speaker's side. Its owner steps it and plays its animations.
class SpeakerBox : public AnimationElement {
public:
    enum class Side { Left, Right };
    // The frame plays the first two, the portrait the third.
    enum Animation { kWaiting = 0, kOpening = 1, kPortraitIn = 2 };

    struct Content {
        Side side = Side::Left;
        int portraitId = 0;
        std::string name;
        std::string line;
        // The name and the line stand higher, which leaves room for one more row of text.
        bool isCompact = false;
    };

    static constexpr int kPortraitTag = 1086;
    static constexpr int kNameTag = 1087;
    static constexpr int kLineTag = 1088;

    static SpeakerBox* create(const Content& content) { return engine::make<SpeakerBox>(content); }
    bool init(const Content& content);
    static std::string portraitPath(int portraitId);

    // Steps the frame and the portrait.
    void step();
    // Gives the box a new label for its line. The old one stays a child, for the caller to see off.
    XStyledLabel* replaceLine(const std::string& text);

    int getPortraitId() const { return m_content.portraitId; }
    AnimationElement* getPortrait() const { return m_portrait; }
    XStyledLabel* getName() const { return m_name; }
    XStyledLabel* getLine() const { return m_line; }

private:
    XStyledLabel* addLabel(const std::string& text, int fontSize, float wrapWidth, float y, int tag);

    Content m_content;
    AnimationElement* m_portrait = nullptr;
    XStyledLabel* m_name = nullptr;
    XStyledLabel* m_line = nullptr;
};
