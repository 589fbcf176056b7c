/*
 * Reads one step of a stage script and later settles which waves it releases. Loading cuts the
 * row's nested texts into lists of ids and a chain of dialogue links. setEnemyNorIDs then copies
 * one of the loaded lists into norIds, so it has to run after load.
 */
#include "gamedata/records/stage/EnemyAction.h"

#include "gamedata/tables/RowFields.h"
#include "services/io/BinaryReadUtil.h"
#include "services/util/StringUtil.h"
#include "services/util/XTool.h"

#include <algorithm>

namespace {

std::vector<std::vector<int>> idLists(std::string_view text)
{
    std::vector<std::vector<int>> lists;
    for (const std::string& piece : row::pieces(text, ';'))
        lists.push_back(row::ints(piece));
    return lists;
}

// A link that leaves out its trigger or delay takes that of the link before it.
std::vector<DialogueInfo> dialogueChain(std::string_view text)
{
    std::vector<DialogueInfo> chain;
    if (text.empty() || StringUtil::toInt(text) == -1)
        return chain;
    // Declared outside the loop so that its values carry over: a link of 5, 1, 30 followed by a
    // bare 6 gives 6, 1, 30. A first link that leaves them out gets 0.
    DialogueInfo link;
    for (const std::string& entry : row::fields(text, ';')) {
        const std::vector<int> numbers = row::intFields(entry);
        link.dialogueId = numbers[0];
        if (numbers.size() > 1)
            link.triggerIndex = numbers[1];
        if (numbers.size() > 2)
            link.delayFrames = numbers[2];
        chain.push_back(link);
    }
    return chain;
}

} // namespace

void EnemyAction::load(BinaryReadUtil* reader, int)
{
    actionId = reader->readInt();
    actionType = Type(reader->readByte());
    norIdLists = idLists(reader->readUtf());
    delayFrames = row::roundedFrames(reader->readFloat());
    dialogues = dialogueChain(reader->readUtf());
    hasDialogue = !dialogues.empty();

    const std::vector<std::string> mapChange = row::pieces(reader->readUtf(), ',');
    // With more or fewer than three pieces the map fields keep what they had.
    hasMapChange = mapChange.size() == 3;
    if (hasMapChange) {
        mapState = StringUtil::toInt(mapChange[0]);
        mapSpeed = StringUtil::toFloat(mapChange[1]);
        // A length of 0 or less becomes one frame.
        mapFrames = std::max(1, StringUtil::toInt(mapChange[2]));
    }

    bossLevel = reader->readInt();
    kept.normalRates = row::fourFractions(reader->readUtf());
    randomWaveLists = idLists(reader->readUtf());
    kept.randomDelayFrames = row::roundedFrames(reader->readFloat());
    kept.randomRates = row::fourFractions(reader->readUtf());
}

void EnemyAction::setEnemyNorIDs()
{
    // Without lists, norIds keeps its earlier content.
    if (!norIdLists.empty())
        norIds = norIdLists[XTool::getNextRnd(0, int(norIdLists.size()) - 1)];
}
