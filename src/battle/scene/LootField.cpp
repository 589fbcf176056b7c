/*
 * Moves the pick-ups each frame, pulls them to the plane and grants what they hold.
 * cycleLootItem() drives it: it clears out the dead, then moves each pick-up, pulls it by the
 * rules of the fight or of the stage's end, and tests whether it touches the plane. Both kinds of
 * pull end in sendToPlane(), and a touch leads through pickUp() to planeGetLootItem(). Distances
 * are compared as squares throughout, so ranges and rates act on squares too.
 */
#include "battle/scene/LootField.h"

#include "battle/entities/effects/LootItem.h"
#include "battle/entities/player/XPlane.h"
#include "battle/scene/Battlefield.h"
#include "battle/scene/Entities.h"
#include "battle/scene/GS_Game.h"
#include "battle/scene/Stock.h"
#include "battle/scene/stage/StageEnd.h"
#include "gamedata/business/FightBusiness.h"
#include "gamedata/client/Client.h"
#include "gamedata/records/effects/LootData.h"
#include "services/Frames.h"
#include "services/sound/NSound.h"
#include "services/util/XTool.h"

#include <algorithm>

using namespace engine;
using namespace entities;

namespace {

using Kind = LootData::Kind;

// The square of a pick-up's range is divided by one of these.
constexpr float kUsualDivisor = 5;
constexpr float kTransformationDivisor = 0.5f;
constexpr float kBossDivisor = 0.33f;

constexpr double kMagnetLifeSeconds = 2000;
// At the stage's end, a pick-up that gains speed faster than this is already on its way to the plane.
constexpr float kOnItsWay = 2;
// There the square of the plane's reach is that of its diagonal, once more for each such width of the view.
constexpr int kViewWidthPerReach = 20;

// A pulled pick-up's acceleration is drawn afresh each frame, as a whole number of steps.
struct Pull {
    float draw() const { return XTool::getNextRnd(leastSteps, mostSteps) / stepsPerPoint; }

    int leastSteps;
    int mostSteps;
    float stepsPerPoint;
};
// Dividing whole steps gives fractions: 10 to 30 steps at 10 per point are accelerations of 1.0 to
// 3.0, in steps of 0.1.
constexpr Pull kFightPull{10, 30, 10};
constexpr Pull kMagnetPull{20, 80, 4};
// This gives 5 to 10, well above kOnItsWay, so a pick-up once pulled at the stage's end goes on
// being pulled even outside the reach, as long as it keeps that acceleration.
constexpr Pull kStageEndPull{20, 40, 4};
constexpr float kPickUpMargin = 1;
constexpr int kCrystalSoundFrames = 2;

Rect magnetReach(const XPlane& plane)
{
    const int width = Common::viewWidth();
    const int fifth = width / 5;
    const Point at = positionOf(plane);
    return {at.x - width, at.y - 2 * fifth, at.x + 2 * width, at.y + 4 * fifth};
}

} // namespace

// Until this is called both rates are 1. The crystal rate acts when loot is dropped and leaves
// earlier drops as they are, while the magnet rate is read at each pull and so takes effect at
// once.
void LootField::setPlaneRates(float crystalRate, float magnetRate)
{
    m_planeCrystalRate = crystalRate;
    m_planeMagnetRate = magnetRate;
}

// Only sets the mark. The pull itself follows in cycleLootItem(), where a marked pick-up is drawn
// in during the fight whatever its distance.
void LootField::attractAll()
{
    for (LootItem* item : m_lootItems)
        item->setAttracted(true);
}

void LootField::cycleLootItem()
{
    m_crystalSoundWait = std::max(m_crystalSoundWait - 1, 0);
    // Pick-ups that die in the loop below stay in the list until the next call, so the loop does
    // not remove anything from what it walks through.
    removeDead(m_lootItems);

    XPlane* plane = m_game.getPlane();
    const bool pulls = !plane->isDead() && plane->isInView();
    // A boss outranks the transformation. The smaller the divisor, the wider the pull.
    const float divisor = m_game.getBoss()         ? kBossDivisor
                          : GS_Game::isShowTrans() ? kTransformationDivisor
                                                   : kUsualDivisor;
    const Rect reach = grown(plane->getHitBox(), kPickUpMargin);
    for (LootItem* item : m_lootItems) {
        item->cycle(0);
        // The area is twice as high as the view because the loot of the stage's end is placed from
        // the top edge, and may start above it.
        if (!item->isInView(0, 0, Common::viewWidth(), 2 * Common::viewHeight())) {
            item->die();
            continue;
        }
        if (pulls && item->isAttractable()) {
            if (m_game.stageEnd().isCoverMoving())
                pullAtStageEnd(*item);
            else
                pullInFight(*item, divisor);
        }
        if (grown(placed(*item->getBodyRect(), *item), kPickUpMargin).intersects(reach))
            pickUp(*item);
    }
}

// For a range of 100 and a magnet rate of 1, the square of 10000 is divided by 5, which gives 2000
// or a reach of about 45 points. The divisor of 0.5 gives 20000, about 141 points. A magnet rate
// of 1.21 makes the reach 1.1 times as long, since it multiplies the square.
void LootField::pullInFight(LootItem& item, float divisor)
{
    const int range = item.getAttractRange(1);
    if (item.isAttracted() || squaredDistanceToPlane(item) <= range * range / divisor * m_planeMagnetRate)
        sendToPlane(item, kFightPull.draw());
}

void LootField::pullAtStageEnd(LootItem& item)
{
    XPlane* plane = m_game.getPlane();
    if (m_magnetOn) {
        if (item.isAttracted() && magnetReach(*plane).contains(positionOf(item)))
            sendToPlane(item, kMagnetPull.draw());
        // The steps are counted for each pick-up that comes through here, not for each frame: ten
        // of them use up ten steps in one frame.
        if (++m_magnetSteps >= frames::fromSeconds(kMagnetLifeSeconds)) {
            m_magnetOn = false;
            m_magnetSteps = 0;
        }
    }
    const Rect& body = plane->getBodyAERect();
    // The division is between whole numbers. A view 480 wide gives 24 + 1 = 25, and a body of 60
    // by 80 has a squared diagonal of 10000, so the squared reach is 250000, or 500 points.
    const float squaredReach = (Common::viewWidth() / kViewWidthPerReach + 1) *
                               (body.width * body.width + body.height * body.height);
    if (squaredDistanceToPlane(item) <= squaredReach || item.getMoveA() > kOnItsWay)
        sendToPlane(item, kStageEndPull.draw());
}

// Called again in each frame of the pull, so the pick-up follows a moving plane. The mark makes
// the pull last: in the fight, a pick-up once caught is not let go when the plane gets out of
// range.
void LootField::sendToPlane(LootItem& item, float acceleration)
{
    const XPlane* plane = m_game.getPlane();
    item.moveTo(plane->getBodyX(), plane->getBodyY());
    item.setMoveA(acceleration);
    item.setAttracted(true);
}

float LootField::squaredDistanceToPlane(const LootItem& item) const
{
    const XPlane* plane = m_game.getPlane();
    const Point way = positionOf(item) - Point(plane->getBodyX(), plane->getBodyY());
    return way.x * way.x + way.y * way.y;
}

// Once the boss is killed, weapons, wingmen and bombs still vanish on touch but grant nothing. The
// item's data is read after die(), which works because the list holds the item until the next
// cycleLootItem().
void LootField::pickUp(LootItem& item)
{
    item.die();
    const LootData& loot = *item.getLootData();
    const bool isArmament =
        loot.lootKind == Kind::Weapon || loot.lootKind == Kind::Wingman || loot.lootKind == Kind::Bomb;
    if (!isArmament || !client::fight().isBossKilled)
        planeGetLootItem(loot);
}

void LootField::planeGetLootItem(const LootData& loot)
{
    const auto showNotice = [&] { m_game.showUpgrade(static_cast<int>(loot.lootKind)); };
    switch (loot.lootKind) {
    // No notice here: planeUpgradeWeapon() shows it itself, and only if the weapon was raised.
    case Kind::Weapon:
        m_game.planeUpgradeWeapon(loot.lootValue);
        client::sound().playEffect(kSoundPickUpUpgrade);
        break;
    case Kind::FallingCrystal:
    case Kind::BouncingCrystal:
    case Kind::SizedFallingCrystal:
    case Kind::SizedBouncingCrystal: grantCrystals(loot.lootValue); break;
    case Kind::Energy:
        m_game.showEnergy();
        client::sound().playEffect(kSoundPickUpEnergy);
        break;
    case Kind::Shield:
        // The shield both goes up at once and counts in the stock. A loot value of 5 with an extra
        // time of 3 gives 8.
        m_game.getPlane()->shieldOn(loot.lootValue + m_game.getPlane()->getShieldExtraTime());
        showNotice();
        stock::add(kItemShield, 1);
        m_game.refreshShieldLabel();
        client::sound().playEffect(kSoundPickUpSupply);
        break;
    case Kind::Wingman:
        showNotice();
        m_game.field().clearWingmanLasers();
        m_game.getPlane()->upgradeWingman();
        client::sound().playEffect(kSoundPickUpUpgrade);
        break;
    case Kind::BossLoot:
        showNotice();
        GS_Game::setBossLootNum(GS_Game::getBossLootNum() + 1);
        break;
    case Kind::Bomb:
        showNotice();
        stock::add(kItemBomb, 1);
        m_game.refreshBombLabel();
        client::sound().playEffect(kSoundPickUpSupply);
        break;
    case Kind::Nothing: break;
    }
}

// Several crystals in one frame make one sound. The wait is set to 2 and falls by 1 at the start
// of each cycle, so the next sound can come two frames later.
void LootField::grantCrystals(int value)
{
    m_game.refreshCrystal(value);
    if (m_crystalSoundWait == 0) {
        client::sound().playEffect(kSoundPickUpCrystal);
        m_crystalSoundWait = kCrystalSoundFrames;
    }
}
