/*
 * Reads and writes a few battle numbers in the keyed value store under fixed text keys, so these
 * static methods need no scene. The row index has one entry per script, the script's number being
 * appended to the key.
 */
#include "battle/scene/GS_Game.h"

#include "battle/entities/KeyedValue.h"
#include "services/util/XTool.h"

namespace {

const std::string kEnemyActionIndexKey = "gsgame_enemyactionindex";
const std::string kBossLootNumKey = "gsgame_bosslootnum";
const std::string kShowTransKey = "gsgame_bshowtrans";

} // namespace

void GS_Game::setEnemyActionIndex(int script, int row)
{
    keyed::set(kEnemyActionIndexKey + XTool::getIntString(script), row);
}

int GS_Game::getEnemyActionIndex(int script)
{
    return keyed::get<int>(kEnemyActionIndexKey + XTool::getIntString(script));
}

void GS_Game::setBossLootNum(int count)
{
    keyed::set(kBossLootNumKey, count);
}

int GS_Game::getBossLootNum()
{
    return keyed::get<int>(kBossLootNumKey);
}

void GS_Game::setShowTrans(bool showing)
{
    keyed::set<int>(kShowTransKey, showing);
}

bool GS_Game::isShowTrans()
{
    // setShowTrans() stores the bool as 1 or 0, and a value other than 1 reads as not showing.
    return keyed::get<int>(kShowTransKey) == 1;
}
