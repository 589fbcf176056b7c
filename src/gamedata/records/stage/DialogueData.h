#pragma once

#include "gamedata/tables/Table.h"

#include <string>
#include <vector>

class BinaryReadUtil;

// One conversation of the story, which may open a guide. The row index is the dialogue id.
struct DialogueData : Record<DialogueData> {
    enum class Guide : signed char {
        Story = 0,     // the fight halts and the background scrolls on
        OverFight = 1, // the fight goes on
        Bomb = 2,
        Steering = 3,
        Shield = 4,
    };

    void load(BinaryReadUtil* reader, int version);

    int dialogueId = 0;
    std::string bossMoment; // a form and a share of its hit points, separated by a comma
    Guide guideKind = Guide::Story;
    std::vector<float> lineTimes; // seconds that each line stays once it is typed
    std::vector<int> lineIds;
    signed char dialogueType = 0; // what follows the conversation; 0 for nothing

    struct Kept {
        signed char kind = 0;
    } kept;
};

// One line of a conversation. The name and the line are styled text.
struct DialogueCont : Record<DialogueCont> {
    enum class Side : signed char { Left = 0, Right = 1 };

    void load(BinaryReadUtil* reader, int version);

    int lineRowId = 0;
    Side side = Side::Left;
    signed char speakerId = 0;
    std::string speakerName;
    std::string lineText;
    int voiceId = 0; // a sound effect; 0 for none
};
