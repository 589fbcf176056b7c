/*
 * Turns loot ids into pick-ups on the field. The public methods differ only in where the ids come
 * from, the area they fall in and the source they name; generateLoot() does the rest. It asks
 * countOf() for the number, takes an idle pick-up or makes a new one for each, and lets launch()
 * choose the motion by source and kind. New pick-ups lengthen m_lootItems, so nothing may be
 * dropped while cycleLootItem() is walking through that list.
 */
#include "battle/scene/LootField.h"

#include "battle/entities/effects/LootItem.h"
#include "battle/entities/enemy/Boss.h"
#include "battle/entities/enemy/EnemyPlane.h"
#include "battle/entities/player/XPlane.h"
#include "battle/scene/Entities.h"
#include "battle/scene/FightZ.h"
#include "battle/scene/GS_Game.h"
#include "gamedata/business/FightBusiness.h"
#include "gamedata/client/Client.h"
#include "gamedata/records/effects/LootData.h"
#include "gamedata/tables/GameData.h"
#include "services/util/XTool.h"

#include <algorithm>

using namespace engine;
using namespace entities;

namespace {

constexpr int kBulletCrystalRow = 4;
constexpr float kEnemySpread = 1.4f;
// Relative to the boss and centred on it: 70 points to either side, 42 up and down.
constexpr Rect kBossHurtArea{-70, -42, 140, 84};

// Whole numbers from least to most, times a factor.
struct Range {
    int least;
    int most;
    float factor = 1;

    // The factor is applied after the draw, so it also sets the size of the steps: 2 to 5 times
    // 0.6 can only be 1.2, 1.8, 2.4 or 3.0.
    float draw() const { return XTool::getNextRnd(least, most) * factor; }
};

struct Launch {
    Range speed;
    float acceleration;
    Range heading;
};

constexpr Range kAnyWay{0, 360};
constexpr Range kStraightDown{270, 270};
// Headings are in degrees with 270 as straight down, so this is a fan of 30 degrees to either
// side.
constexpr Range kDownwards{240, 300};

constexpr Launch kShakenLoose{{2, 5, 0.6f}, 0, kAnyWay};
// Backwards at first, so that it hops up before it falls.
constexpr Launch kHop{{5, 12, -1.2f}, 0.5f, kStraightDown};
// The negative acceleration works against the starting speed of 8.4 to 14. The heading is a
// multiple of 10 degrees.
constexpr Launch kBurst{{6, 10, 1.4f}, -0.3f, {0, 36, 10}};
constexpr Launch kSink{{2, 6}, 0, kDownwards};
constexpr Launch kHang{{0, 0}, 0, kDownwards};
constexpr Launch kDrift{{5, 10, 0.3f}, 0.02f, kAnyWay};
constexpr Launch kScatter{{2, 6}, 0, kAnyWay};

// An id without a row gives null, which generateLoot() takes as nothing to drop.
LootData* lootRow(int id)
{
    return GameData::sharedGameData()->getLootDatas().row(id);
}

Point drawPoint(const Rect& area)
{
    // An area without size is a fixed point and is returned exactly. Otherwise the edges lose
    // their fractions and the point has whole coordinates.
    if (area.size() == Size())
        return area.origin();
    const auto between = [](float least, float most) {
        return XTool::getNextRnd(static_cast<int>(least), static_cast<int>(most));
    };
    return {between(area.x, area.maxX()), between(area.y, area.maxY())};
}

} // namespace

// Makes one idle pick-up for each id, whatever count the row asks for. It is not put on the loot
// node until a drop takes it over.
void LootField::addIdleLoot(const EnemyPlane& carrier)
{
    for (const int id : carrier.getEnemyLootType()) {
        if (LootItem* item = LootItem::create(lootRow(id)))
            m_lootItems.emplace_back(item);
    }
}

void LootField::generatePlaneLoot(bool alsoExtras, Point at)
{
    for (const int id : m_game.getPlane()->getLootType(alsoExtras))
        generateLoot(id, {Source::Plane, {at, {}}});
}

void LootField::generateEnemyLoot(const EnemyPlane& enemy)
{
    const Rect body = enemy.getBodyRect();
    // Origin and size are scaled alike, so the area grows around the enemy's own position: a body
    // from -50 to 50 becomes one from -70 to 70.
    const Rect spread(body.origin() * kEnemySpread, {body.width * kEnemySpread, body.height * kEnemySpread});
    for (const int id : enemy.getEnemyLootType())
        generateLoot(id, {Source::Enemy, placed(spread, enemy)});
}

void LootField::generateEnemyLoot(const Boss& boss)
{
    for (const int id : boss.getLootTypes())
        generateLoot(id, {Source::BossForm, {positionOf(boss), {}}});
}

void LootField::generateHurtLoot(Boss& boss)
{
    for (const int id : boss.takeHurtLoot())
        generateLoot(id, {Source::BossHurt, placed(kBossHurtArea, boss)});
}

void LootField::generateEndLoot(const LootEndData& row)
{
    // The row's offsets start from the middle of the top edge. In a view of 480 by 800, offsets of
    // -100 and 50 give the point 140, 850.
    const Point at(Common::viewWidth() / 2 + row.dropX, Common::viewHeight() + row.dropY);
    generateLoot(row.lootId, {Source::StageEnd, {at, {}}, row.dropSpeed});
}

void LootField::dropBulletCrystals(Point at)
{
    generateLoot(kBulletCrystalRow, {Source::Bullet, {at, {}}});
}

void LootField::generateLoot(int lootId, const Drop& drop)
{
    LootData* loot = lootRow(lootId);
    if (!loot)
        return;
    for (int left = countOf(*loot, drop.source); left > 0; --left) {
        const Point at = drawPoint(drop.area);
        // Bullets pass over the idle pick-ups, which leaves those to the enemies that brought
        // them. For a count of 3 with one idle pick-up of that row, the first drop takes it and
        // two are made new.
        LootItem* item = drop.source == Source::Bullet ? nullptr : getLootItemByLootItemId(loot->lootRowId);
        if (item)
            item->init(loot, at.x, at.y);
        else
            item = m_lootItems.emplace_back(LootItem::create(loot, at.x, at.y));
        // Marked inside the loop, so that the next round's search does not find the same pick-up
        // again.
        item->setInUse(true);
        item->setOffX(0);
        launch(*item, drop);
        addLootItem(item);
    }
}

int LootField::countOf(const LootData& loot, Source source) const
{
    const bool isSupply = loot.lootKind == LootData::Kind::Shield || loot.lootKind == LootData::Kind::Bomb;
    // Enemies hold back shields and bombs until the fight allows them; other sources are not
    // affected.
    if (source == Source::Enemy && isSupply && !client::fight().isDropDialogueLootStage1())
        return 0;
    if (!loot.isCrystal() || source == Source::Plane || source == Source::Bullet)
        return loot.lootCount;
    const float planeRate = source == Source::StageEnd ? 1 : m_planeCrystalRate;
    // The fraction is dropped. Four crystals at a stage rate of 1.5 and a plane rate of 1.2 make
    // 7.2, so 7 fall; at the stage's end, where the plane's rate is left out, it is 6. A small
    // product can come to 0, and then nothing falls.
    return static_cast<int>(loot.lootCount * GameData::sharedGameData()->getStageCrystalRate() * planeRate);
}

void LootField::launch(LootItem& item, const Drop& drop)
{
    const bool isCrystal = item.getLootData()->isCrystal();
    Launch way = kShakenLoose;
    switch (drop.source) {
    case Source::Plane: break;
    case Source::Enemy:
    case Source::BossHurt: way = isCrystal ? kHop : kSink; break;
    case Source::BossForm: way = isCrystal ? kBurst : kSink; break;
    case Source::StageEnd:
        // A range from 1 to 1 leaves no chance, so the speed is exactly the one given by the row.
        way = isCrystal ? Launch{{1, 1, drop.crystalSpeed}, 0, kStraightDown} : kHang;
        break;
    case Source::Bullet: way = isCrystal ? kDrift : kScatter; break;
    }
    // Drawn in a statement of its own because C++ does not fix the order in which arguments are
    // evaluated, and the two draws would otherwise have no certain order.
    const float speed = way.speed.draw();
    item.setMoveParam(speed, way.acceleration, way.heading.draw());
}

// Any idle pick-up of the same row will do, not just the one made for this carrier. Null means
// that a new one has to be made.
LootItem* LootField::getLootItemByLootItemId(int id) const
{
    const auto found = std::ranges::find_if(m_lootItems, [id](const LootItem* item) {
        return !item->isInUse() && item->getLootData()->lootRowId == id;
    });
    return found == m_lootItems.end() ? nullptr : found->get();
}

void LootField::addLootItem(LootItem* item)
{
    // The node is made once and then kept, so all drops share one layer depth in the fight and are
    // ordered among themselves by their own z-order.
    if (!m_lootNode) {
        m_lootNode = Node::create();
        m_game.getFightLayer()->addChild(m_lootNode, kFightZLoot);
    }
    m_lootNode->addChild(item, item->getZOrder());
}
