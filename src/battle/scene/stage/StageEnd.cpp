/*
 * Counts the frames of a stage's closing and fires its cues, loot showers and the fly-off from
 * that one counter. cycle() drives it: a call that finds the field clear holds the guns and pulls
 * in loot, but the counter moves only when no blast is left. runCues() compares the counter before
 * cycleEndGetLoot() raises it, so a cue's frame comes up once. initEndGetLoot() sets how long the
 * closing lasts, so it has to come before the first cycle().
 */
#include "battle/scene/stage/StageEnd.h"

#include "battle/entities/background/MapCover.h"
#include "battle/entities/player/XPlane.h"
#include "battle/scene/Battlefield.h"
#include "battle/scene/GS_Game.h"
#include "battle/scene/LootField.h"
#include "battle/scene/hud/MagnetOffer.h"
#include "battle/scene/stage/BossFlow.h"
#include "gamedata/records/effects/LootData.h"
#include "gamedata/tables/GameData.h"
#include "services/Frames.h"

namespace {

constexpr float kCoverSeconds = 0.2f;
constexpr float kCountdownSeconds[] = {1.2f, 2.2f, 3.2f, 4.2f};
constexpr int kFirstCountdownAnimation = 2;
constexpr float kOfferEndSeconds = 5.4f;
// After the last drop.
constexpr float kFlyOffSeconds = 2.6f;

} // namespace

void StageEnd::initCover(int z)
{
    m_mapCover = MapCover::create();
    m_game.addChild(m_mapCover, z);
}

// The last row has to carry both the latest drop frame and the highest group: it sets the length
// of the sequence, and rows of a negative or higher group are left out. Rows of one group fall
// together, at the frame of the group's last row.
void StageEnd::initEndGetLoot(const Table<LootEndData>& rows)
{
    m_showers.clear();
    m_endLastFrame = rows.empty() ? 0 : rows.back()->dropFrame;
    for (LootEndData* row : rows) {
        if (row->showerGroup < 0 || row->showerGroup > rows.back()->showerGroup)
            continue;
        Shower& shower = m_showers[row->showerGroup];
        shower.frame = row->dropFrame;
        shower.rows.emplace_back(row);
    }
}

void StageEnd::cycle()
{
    if (m_game.getState() != kBattleStateFight || !isFieldClear())
        return;
    m_game.setPlanePauseShoot(true);
    m_game.loot().attractAll();
    if (!m_game.field().blasts().empty())
        return;
    cycleCover();
    if (!m_endStarted)
        start();

    if (m_endFrame <= m_endLastFrame + frames::fromSeconds(kFlyOffSeconds)) {
        runCues();
        cycleEndGetLoot();
    } else if (m_game.getPlane()->getHp() > 0) {
        // A lost plane would never report its fly-off: it has to be revived first.
        flyOff();
    }
}

bool StageEnd::isFieldClear() const
{
    return m_game.field().enemies().empty() && m_game.bossFlow().isIdle();
}

void StageEnd::cycleCover()
{
    if (m_mapCover)
        m_mapCover->cycle(0);
}

void StageEnd::start()
{
    m_endStarted = true;
    m_game.getPlane()->onlyOpenSprintEff();
    m_game.getPlane()->hideWingman();
    m_game.hideSkillControls();
}

void StageEnd::runCues()
{
    const auto isAt = [this](float seconds) { return m_endFrame == frames::fromSeconds(seconds); };
    MagnetOffer& offer = m_game.magnetOffer();
    if (isAt(kCoverSeconds)) {
        m_coverMoving = true;
        if (m_mapCover)
            m_mapCover->addInView();
        if (m_magnetAvailable)
            offer.showMagnetBtn();
    }
    // The animations count up from kFirstCountdownAnimation: 1.2 seconds plays 2, 4.2 seconds
    // plays 5.
    for (int i = 0; i < std::ssize(kCountdownSeconds); ++i) {
        if (isAt(kCountdownSeconds[i]))
            offer.playCountdown(kFirstCountdownAnimation + i);
    }
    if (isAt(kOfferEndSeconds))
        offer.closeMagnetBtn();
}

void StageEnd::cycleEndGetLoot()
{
    ++m_endFrame;
    for (const auto& [group, shower] : m_showers) {
        if (shower.frame != m_endFrame)
            continue;
        for (const LootEndData* row : shower.rows)
            m_game.loot().generateEndLoot(*row);
    }
}

void StageEnd::flyOff()
{
    // After a short shower the offer is still open.
    if (m_endFrame <= frames::fromSeconds(kOfferEndSeconds))
        m_game.magnetOffer().closeMagnetBtn();
    m_game.getPlane()->pass();
    GameData::sharedGameData()->isPassed = true;
    // Outside the fight state cycle() returns at its first test, so the fly-off is not begun
    // again.
    m_game.setState(kBattleStateStageOver);
    m_game.getPlane()->onlyCloseSprintEff();
}
