/*
 * Arms, moves and animates one dropped pick-up. A drop takes an item from the cache or makes a new
 * one, and the three-argument init() then gives it its place, kind and cleared counters. From
 * there cycle() runs once a frame: it waits out any standby, applies a due steer, moves along
 * m_radians at m_speed, bounces and steps the animation layers. The position lives in m_pos and is
 * copied to m_root, so the movement code works on m_pos alone.
 */
#include "battle/entities/effects/LootItem.h"

#include "anim/AnimationElement.h"
#include "battle/entities/AnimationModels.h"
#include "battle/entities/EntityCacheElement.h"
#include "engine/scene/Director.h"
#include "gamedata/records/effects/LootData.h"
#include "services/Common.h"
#include "services/Frames.h"
#include "services/util/XTool.h"

#include <algorithm>

using namespace engine;

namespace {

using LootItemCacheElement = EntityCacheElement<LootItem, LootData>;
using Models = AnimationModels<LootItem, AnimationElement>;
using Kind = LootData::Kind;

constexpr int kBackAnimation = 0;
constexpr int kTopLayer = 5;
// Indexed by the record's crystalSize, so a sized crystal must have size 0, 1 or 2; size 1 is
// drawn on layer 3.
constexpr int kLayerOfCrystalSize[] = {1, 3, kTopLayer};
constexpr double kSecondsUntilAttractable = 0.5;
constexpr float kTopSpeed = 18;
constexpr float kStraightDown = 270;
// A pick-up dropped beyond a side starts up to this far inside it.
constexpr int kSideScatter = 120;

// Counted on the director's exact interval, not the screen profile's: half a second is 30 frames here.
int exactFrames(double seconds)
{
    // The cast drops a part frame: at 60 frames a second, 0.33 seconds is 19.8 and gives 19.
    return static_cast<int>(seconds / Director::instance().frameInterval());
}

bool hasBackLayer(Kind kind)
{
    return kind == Kind::Weapon || kind == Kind::Energy || kind == Kind::Shield || kind == Kind::Wingman ||
           kind == Kind::Bomb;
}

} // namespace

LootItem* LootItem::create(LootData* loot, float x, float y)
{
    if (!loot)
        return nullptr;
    LootItem* item = isCache() ? addLootItem(loot) : create(loot);
    item->init(loot, x, y);
    return item;
}

LootItem* LootItem::addLootItem(LootData* loot)
{
    return LootItemCacheElement::take(loot);
}

void LootItem::purgeCache()
{
    LootItemCacheElement::purge();
    Models::purge();
}

// Builds the root and the layers, which arming again reuses. A record without an animation name
// still succeeds, and both layers then stay null, which is why later code tests them.
bool LootItem::init(LootData* loot)
{
    if (!loot)
        return false;
    m_loot = loot;
    m_root = XSprite::create();
    addChild(m_root);
    if (loot->animName.empty())
        return true;
    if (hasBackLayer(loot->lootKind))
        m_back = addLayer(kBackAnimation);
    m_main = addLayer(loot->animId);
    return true;
}

AnimationElement* LootItem::addLayer(int animationId)
{
    AnimationElement* layer = Models::copyFor(*m_loot);
    if (layer) {
        layer->startAnimation(animationId);
        m_root->addChild(layer);
    }
    return layer;
}

bool LootItem::init(LootData* loot, float x, float y)
{
    if (!loot)
        return false;
    m_loot = loot;
    if (m_main)
        m_main->startAnimation(loot->animId);
    m_pos = {startX(x), y};
    m_root->setPosition(m_pos);
    applyKind();

    // A reused item still carries the state of its last flight, so each of these is reset. m_offX
    // is not: startX() has already read it above, and a later setOffX() affects only the bouncing.
    m_attractable = false;
    m_attracted = false;
    m_dead = false;
    m_attractDelay = exactFrames(kSecondsUntilAttractable);
    m_steered = false;
    m_steerCount = 0;
    m_frames = 0;
    m_speed = 0;
    m_accel = 0;
    setStandbyTime(0);
    return true;
}

// In a view 640 wide with no offset, x = 700 starts somewhere from 520 to 640 and x = -20 from 0
// to 120, while x = 300 is kept.
float LootItem::startX(float x) const
{
    const float right = Common::viewWidth() + m_offX;
    if (x <= -m_offX)
        return XTool::getNextRnd(0, kSideScatter) - m_offX;
    if (x >= right)
        return right - XTool::getNextRnd(0, kSideScatter);
    return x;
}

void LootItem::applyKind()
{
    const Kind kind = m_loot->lootKind;
    const bool falls = kind == Kind::FallingCrystal || kind == Kind::SizedFallingCrystal;
    // A falling crystal passes through the top and bottom edges instead of bouncing.
    m_bouncesVertically = !falls;
    if (!m_loot->isCrystal())
        m_attractRange = Common::viewWidth() / 4;
    else
        m_attractRange = falls ? Common::viewWidth() : Common::viewHeight();

    m_crystalSize = m_loot->crystalSize;
    setZOrder(m_loot->isSizedCrystal() ? kLayerOfCrystalSize[m_crystalSize] : kTopLayer);
}

void LootItem::cycle(float)
{
    if (m_dead)
        return;
    // Frames spent here do not count toward m_attractDelay. After setStandbyTime(3), three calls
    // end here, the third making the item visible again, and the fourth moves it.
    if (m_standbyFrames > 0) {
        setStandbyTime(m_standbyFrames - 1);
        return;
    }

    ++m_frames;
    cycleControl();
    if (m_frames >= m_attractDelay)
        m_attractable = true;

    // The step uses the speed from before this frame's acceleration, and the cap comes after it:
    // an item launched at 25 moves at 25 once and at 18 from then on.
    m_pos += Point(std::cos(m_radians), std::sin(m_radians)) * m_speed * frames::stepScale();
    m_root->setPosition(m_pos);
    m_speed = std::min(m_speed + m_accel, kTopSpeed);
    bounce();

    for (AnimationElement* layer : {m_back, m_main}) {
        if (layer)
            layer->cycle();
    }
}

void LootItem::cycleControl()
{
    if (m_steered && ++m_steerCount >= m_steerFrames) {
        m_steered = false;
        setMoveParam(m_speed * m_steerFactor, 0, kStraightDown);
    }
}

void LootItem::bounce()
{
    const float right = Common::viewWidth() + m_offX;
    if (m_pos.x <= -m_offX || m_pos.x >= right) {
        // Putting the item back on the edge keeps an overshoot from growing. The new heading
        // mirrors the horizontal part only, so 60 degrees becomes 120; the vertical bounce below
        // turns 60 into 300.
        m_pos.x = m_pos.x >= right ? right : -m_offX;
        m_radians = XTool::kPi - m_radians;
    }
    const float top = Common::viewHeight();
    if (m_bouncesVertically && (m_pos.y <= 0 || m_pos.y >= top)) {
        m_pos.y = m_pos.y >= top ? top : 0;
        m_radians = 2 * XTool::kPi - m_radians;
    }
}

void LootItem::setMoveParam(float speed, float accel, float headingDegrees)
{
    m_speed = speed;
    m_accel = accel;
    m_radians = XTool::toRadians(headingDegrees);
}

void LootItem::moveTo(float x, float y)
{
    const Point way = Point(x, y) - m_pos;
    const float distance = way.length();
    // Already at the point: the old heading stays, and the division below is avoided.
    if (distance == 0)
        return;
    // asin() covers only -90 to 90 degrees, so a point to the left needs the mirrored angle: a way
    // of (-3, 4) has a rise of about 53 degrees and a heading of about 127. The clamp stops a
    // rounding error from pushing the ratio past 1, where asin() gives no number.
    const float rise = std::asin(std::clamp(way.y / distance, -1.0f, 1.0f));
    m_radians = way.x < 0 ? XTool::kPi - rise : rise;
}

void LootItem::setStandbyTime(int frames)
{
    m_standbyFrames = frames;
    m_root->setVisible(frames <= 0);
}

void LootItem::setControl(float seconds, float factor)
{
    m_steered = true;
    m_steerCount = 0;
    m_steerFrames = exactFrames(seconds);
    m_steerFactor = factor;
}

const Rect* LootItem::getBodyRect() const
{
    return m_main ? m_main->bodyRect() : nullptr;
}

bool LootItem::isInView(float x, float y, float width, float height) const
{
    const Rect* body = getBodyRect();
    return body && body->movedBy(m_pos).intersects({x, y, width, height});
}
