/*
 * Builds the picture of a laser in the constructor and from then on only scrolls, clips and hides
 * it. Either the shot's sprite is used as it is, or it is hidden and a layer of tiles takes its
 * place. cycle() advances the tiles and the flare, while cut() fits whichever picture is in use to
 * the beam's length and moves the flare to its end. Layer and flare are added to the sprite's
 * parent, so the sprite needs one beforehand.
 */
#include "battle/entities/player/LaserBeam.h"

#include "anim/AnimationBatchSprite.h"
#include "anim/AnimationElement.h"
#include "gamedata/records/effects/BlastData.h"
#include "gamedata/records/player/WeaponBulletData.h"
#include "gamedata/tables/GameData.h"
#include "services/Common.h"
#include "ui/widgets/ScissorLayer.h"

#include <algorithm>

using namespace engine;

namespace {

// A laser's image list may hold a frame scale in the place of a third name.
constexpr std::size_t kNamesBeforeScale = 2;
constexpr float kLeastTileHeight = 1;
constexpr int kFlareZ = 1;

void applyFrameScale(AnimationBatchSprite* sprite, const WeaponBulletData& record)
{
    if (record.imageNames.size() > kNamesBeforeScale)
        sprite->setAnimationFrameScale(record.laserFrameScale, 1);
}

} // namespace

LaserBeam::LaserBeam(AnimationBatchSprite* sprite, const WeaponBulletData& record, char kind,
                     float scrollStep)
    : m_sprite(sprite), m_scrollStep(scrollStep)
{
    if (kind == kTiles)
        stackTiles(record);
    else
        applyFrameScale(sprite, record);
    if (record.hitBlastType >= 0)
        addFlare(record.hitBlastType);
}

void LaserBeam::stackTiles(const WeaponBulletData& record)
{
    m_sprite->setVisible(false);
    m_tileLayer = ScissorLayer::createWithRect({0, 0, Common::viewWidth(), Common::viewHeight()});
    m_sprite->getParent()->addChild(m_tileLayer);

    m_tileHeight = m_sprite->bodyRect(1).height;
    // The height is the step of the loop below, which would never end at 0. The beam then has a
    // layer but no tiles.
    if (m_tileHeight < kLeastTileHeight)
        return;
    // The spare tiles below and above the view cover the layer's rise. With a view of 800 and
    // tiles of 300 they stand at -300, 0, 300, 600 and 900.
    for (float y = -m_tileHeight; y < Common::viewHeight() + m_tileHeight; y += m_tileHeight) {
        AnimationBatchSprite* tile = AnimationBatchSprite::create(m_sprite);
        tile->startAnimation(record.animId);
        tile->setPositionY(y);
        applyFrameScale(tile, record);
        m_tileLayer->addChild(tile);
        m_tiles.push_back(tile);
    }
}

void LaserBeam::addFlare(int blastGroupId)
{
    const GameData* tables = GameData::sharedGameData();
    const Table<BlastGroupData> parts = tables->getBlastGroupDatas(blastGroupId);
    // Only the group's first part of this kind counts. Without one, or without its blast row, the
    // beam has no flare.
    const auto part = std::ranges::find(parts, BlastGroupData::PartKind::Blast,
                                        [](const BlastGroupData* row) { return row->partKind; });
    const BlastData* blast = part == parts.end() ? nullptr : tables->getBlastDatas().row((*part)->partId);
    m_flare = blast ? AnimationElement::create(blast->animFile, blast->imageFiles) : nullptr;
    if (!m_flare)
        return;
    m_flare->startAnimation(blast->animId);
    m_flare->setPositionY(Common::viewHeight());
    m_sprite->getParent()->addChild(m_flare, kFlareZ);
}

void LaserBeam::cycle()
{
    if (m_flare)
        m_flare->cycle();
    if (!m_tileLayer)
        return;
    for (AnimationBatchSprite* tile : m_tiles)
        tile->cycle();
    const float risen = m_tileLayer->getPositionY() + m_scrollStep;
    // The layer never rises by a full tile, which is all the spare tiles allow for. With tiles of
    // 300 and a step of 70 it stands at 70, 140, 210, 280, then 0.
    m_tileLayer->setPositionY(risen < m_tileHeight ? risen : 0);
}

void LaserBeam::cut(Point origin, float length)
{
    const Rect* body = m_sprite->bodyRect();
    const Rect* attack = m_sprite->attackRectOnly();
    // Without both rectangles the last clip and flare position stay in force.
    if (!body || !attack)
        return;
    const Rect clip(origin.x + body->x, origin.y + attack->y, body->width, std::max(length, 0.0f));
    if (m_tileLayer)
        m_tileLayer->setNewRect(clip);
    else
        m_sprite->setScissorRect(clip);
    // The flare's position is relative to the sprite's parent, so `origin` is left out.
    if (m_flare)
        m_flare->setPositionY(attack->y + length);
}

void LaserBeam::hideFlare()
{
    if (m_flare)
        m_flare->setVisible(false);
}
