/*
 * Bakes dialogues into a table of spoken lines and a table of dialogues that refer to them. A line
 * is joined with its speaker's side, portrait, name and voice and stored as a shared row. The
 * dialogue then holds two lists of equal length, the seconds and the row index of each line.
 * Faults in pictures and voices are reported at the field that names them.
 */
#include "bake/tables/battle/Schemas.h"

namespace bake {

namespace {

// The side, the portrait and the name. A line takes them from its speaker, unless it gives its own.
Cells speakerCells(TableBaker& baker, const Row& speaker)
{
    // Heads count from 1 in the sources and from 0 in the file: head 7 needs the picture
    // head-07.png and is written as 6.
    const int head = speaker.integer("head", {1, 99});
    const std::string picture =
        "gameUI/effect/head-" + std::string(head < 10 ? "0" : "") + decimal(head) + ".png";
    if (!baker.catalogue().hasPicture(picture))
        speaker["head"].fail("there is no picture '" + picture + "'");
    return {Byte{speaker.choice("side", {"left", "right"})}, Byte{head - 1}, speaker.text("name")};
}

int voiceOf(TableBaker& baker, const Row& speaker)
{
    const std::string voice = speaker.text("voice", "");
    // 0 stands for a line without a voice.
    if (voice.empty())
        return 0;
    const auto sound = baker.catalogue().soundIds.find(voice);
    if (sound == baker.catalogue().soundIds.end())
        speaker["voice"].fail("there is no sound effect '" + voice + "' with an id");
    return sound->second;
}

Cells dialogueCells(TableBaker& baker, const Row& dialogue, int id)
{
    // Only the first two modes are named; those after kRadio are the guides, which the check below
    // limits to one line.
    enum Mode { kStory, kRadio };
    const int mode =
        dialogue.choice("mode", {"story", "radio", "bomb_guide", "steering_guide", "shield_guide"});
    const std::vector<Value>& lines = dialogue["lines"].asList();
    dialogue.require(id <= kHighestByteId, "there is room for 128 dialogues");
    dialogue.require(!lines.empty() && lines.size() <= kHighestByteId, "a dialogue has 1 to 127 lines");
    dialogue.require(mode <= kRadio || lines.size() == 1, "a guide's dialogue has one line");

    std::vector<double> times;
    std::vector<double> lineIds;
    for (const Value& source : lines) {
        // The speaker's row stands behind the line's own fields.
        const Row line(source, &baker.rows("speaker")[source["who"]].row);
        Cells cells = speakerCells(baker, line);
        cells.push_back(line.text("text"));
        cells.push_back(voiceOf(baker, line));
        // The time is kept out of the shared cells, so the same words shown for 1 and for 3
        // seconds still make one row.
        lineIds.push_back(baker.table(kStageFolder + "dialogue_cont.xd").share(cells));
        times.push_back(line.number("seconds", 1.5, {0.1, 60}));
    }
    return {id, Byte{0}, "", Byte{mode}, commas(times), commas(lineIds), Byte{0}};
}

} // namespace

void bakeDialogues(TableBaker& baker)
{
    baker.table(kStageFolder + "dialogue_cont.xd");
    baker.bakeIndexed("dialogue", kStageFolder + "dialogue_data.xd",
                      [&](const Row& dialogue, int id) { return dialogueCells(baker, dialogue, id); });
    // The cells are thrown away. This checks the speakers that no line uses, and asks for their
    // fields so that they are not refused at the end.
    baker.forEach("speaker", [&](const Row& speaker, int) {
        speakerCells(baker, speaker);
        voiceOf(baker, speaker);
    });
}

} // namespace bake
