/*
 * Fills the view with images from the rows of the current map state and drops them once they have
 * sunk below it. Each row runs as a feed on its own copy, which records how far it has got. A
 * cycle settles the speed, moves the placed images, lets the feeds add new ones and then removes
 * those that have left. The layer nodes own the sprites, while m_images holds bare pointers to
 * them.
 */
#include "battle/entities/background/BgMap.h"

#include "battle/entities/TextureRelease.h"
#include "gamedata/tables/GameData.h"
#include "services/Common.h"
#include "services/graphics/XSprite.h"

#include <algorithm>

using namespace engine;

namespace {

using Align = MapGroupData::Align;

constexpr float kStartSpeed = 1;
constexpr int kCentreImageZ = 0;
constexpr int kSideImageZ = 1;

} // namespace

bool BgMap::init(int mapGroupId)
{
    for (int z = 0; Layer & layer : m_layers) {
        layer.node = Node::create();
        addChild(layer.node, z++);
    }
    m_allRows = GameData::sharedGameData()->getMapdatas(mapGroupId);
    // The layer tops are still 0 here, so the first rows start from the bottom of the view.
    // setMapState() then finds the state unchanged and only sets the ramp, and serving each feed
    // once at speed 0 places the first images before any cycle.
    loadFeeds();
    setMapState(0, kStartSpeed, 1);
    for (Feed& feed : m_feeds)
        serve(feed);
    return true;
}

BgMap::~BgMap()
{
    removeAllChildren();
    std::string key;
    for (const std::string& name : m_resourceNames)
        key += (key.empty() ? "" : ",") + name;
    if (!key.empty())
        TextureRelease::atEndOfFrame(std::move(key));
}

void BgMap::setMapState(int state, float targetSpeed, int frames)
{
    if (state != m_mapState) {
        m_mapState = state;
        // New rows start above the view and above the running rows: with a view height of 800, a
        // row whose startPos is 950 raises its layer's top to 950. This must precede loadFeeds(),
        // which drops the old feeds.
        for (Layer& layer : m_layers)
            layer.top = Common::viewHeight();
        for (const Feed& feed : m_feeds) {
            float& top = m_layers[feed.row->layer].top;
            top = std::max(top, feed.row->startPos);
        }
        loadFeeds();
    }
    // The ramp begins at the current speed even when the state stays the same. At least one frame
    // keeps cycleChangeSpeed() from dividing by zero.
    m_ramp = {.start = m_speed, .delta = targetSpeed - m_speed, .frames = std::max(1, frames)};
}

Table<MapData> BgMap::getMapCurDatas(const Table<MapData>& rows, int state) const
{
    Table<MapData> copies;
    for (const MapData* row : rows) {
        // Dropping rows on a layer outside 0 to 2 lets the feeds index m_layers without a check.
        if (row->mapState != state || !isLayer(row->layer))
            continue;
        copies.push_back(MapData::create(row));
        copies.back()->startPos = m_layers[row->layer].top + row->startOffset;
    }
    return copies;
}

void BgMap::loadFeeds()
{
    m_feeds.clear();
    for (MapData* row : getMapCurDatas(m_allRows, m_mapState))
        m_feeds.push_back({row, picturesOf(*row)});
}

std::vector<BgMap::Picture> BgMap::picturesOf(const MapData& row)
{
    std::vector<Picture> pictures;
    if (const MapGroupData* group = GameData::sharedGameData()->getMapGroupdatas().row(row.groupIndex)) {
        for (int n : group->sequence) {
            pictures.push_back({"map/" + group->imageFiles[n], group->scaleXs[n], group->scaleYs[n],
                                group->aligns[n], group->hues[n]});
        }
    }
    return pictures;
}

void BgMap::setViewOffRate(float rate)
{
    for (const Layer& layer : m_layers)
        layer.node->setPositionX(rate * layer.sideShift);
}

void BgMap::cycle(float)
{
    cycleChangeSpeed();
    cycleAddMap();
    cycleRemoveMap();
}

void BgMap::cycleChangeSpeed()
{
    m_ramp.count = std::min(m_ramp.count + 1, m_ramp.frames);
    // From 1 to 4 in 60 frames, the 20th call gives 1 + 3 * 20 / 60 = 2. Once the count stops at
    // frames, the target speed holds.
    m_speed = m_ramp.start + m_ramp.delta * m_ramp.count / m_ramp.frames;
}

void BgMap::cycleAddMap()
{
    for (const Image& image : m_images)
        image.sprite->setPositionY(image.sprite->getPositionY() + image.moveFactor * m_speed);
    for (Feed& feed : m_feeds)
        serve(feed);
}

void BgMap::cycleRemoveMap()
{
    std::erase_if(m_images, [](const Image& image) {
        XSprite* sprite = image.sprite;
        // align() anchors an image at its bottom edge, so this sum is its top edge.
        const bool gone = sprite->getPositionY() + sprite->getHeight() * std::abs(sprite->getScaleY()) < 0;
        if (gone)
            sprite->removeFromParent();
        return gone;
    });
}

void BgMap::serve(Feed& feed)
{
    MapData& row = *feed.row;
    const float movement = row.moveFactor * m_speed;
    m_layers[row.layer].sideShift = row.sideShift;
    if (row.layer == 0)
        m_layer0Speed = movement;

    const auto isDue = [&row] {
        if (++row.counter < row.period)
            return false;
        row.counter = 0;
        return true;
    };
    switch (row.kind) {
    case MapData::Kind::Tiled:
        // The placed images have just moved by the same amount, so the next tile still meets the
        // last one.
        row.startPos += movement;
        tile(feed);
        break;
    case MapData::Kind::Single:
        if (isDue() && !feed.pictures.empty())
            placeNext(feed, Common::viewHeight());
        break;
    case MapData::Kind::Group:
        if (isDue())
            stack(feed, Common::viewHeight());
        break;
    case MapData::Kind::Once:
        row.startPos += movement;
        if (!std::exchange(row.placed, true))
            stack(feed, row.startPos);
        break;
    }
}

void BgMap::tile(Feed& feed)
{
    MapData& row = *feed.row;
    // startPos is where the next tile goes. With a view height of 800 and tiles 300 high, a start
    // at 0 places tiles at 0, 300 and 600 and leaves 900.
    while (!feed.pictures.empty() && row.startPos <= Common::viewHeight()) {
        const float height = std::abs(placeNext(feed, row.startPos));
        row.startPos += height;
        // A tile without height, such as a missing picture, would never fill the view.
        if (height == 0)
            feed.pictures.clear();
    }
}

float BgMap::placeNext(Feed& feed, float y)
{
    // Takes the pictures in turn: with three of them, a count of 4 picks index 1. The list must
    // not be empty, which both callers test first.
    return place(*feed.row, feed.pictures[feed.row->imageCount++ % feed.pictures.size()], y);
}

void BgMap::stack(const Feed& feed, float y)
{
    for (const Picture& picture : feed.pictures)
        y += place(*feed.row, picture, y);
}

// Returns the image's height times its vertical scale, which is negative for a flipped one.
float BgMap::place(const MapData& row, const Picture& picture, float y)
{
    XSprite* sprite = XSprite::createWithHue(picture.path, picture.hue);
    if (!sprite)
        return 0;
    m_resourceNames.insert(picture.path);
    align(*sprite, row, picture, y);
    sprite->setScaleX(picture.scaleX);
    sprite->setScaleY(picture.scaleY);
    const bool atSide = picture.align == Align::Left || picture.align == Align::Right;
    m_layers[row.layer].node->addChild(sprite, atSide ? kSideImageZ : kCentreImageZ);
    m_images.push_back({sprite, row.moveFactor});
    return sprite->getHeight() * picture.scaleY;
}

// A mirrored image is anchored at its other edge, so that it covers the same area as a plain one.
void BgMap::align(XSprite& sprite, const MapData& row, const Picture& picture, float y)
{
    const float leftEdge = picture.scaleX < 0 ? 1 : 0;
    const float bottomEdge = picture.scaleY < 0 ? 1 : 0;
    // Side images stand sideShift beyond their edge. With a shift of 40, setViewOffRate(1) moves
    // the layer right by 40 and brings the left ones in, and a rate of -1 does so for the right
    // ones.
    switch (picture.align) {
    case Align::Centre:
        sprite.setAnchorPoint(kAnchorCenter.x, bottomEdge);
        sprite.setPosition(row.offsetX + Common::viewCenter().x, y);
        break;
    case Align::Left:
        sprite.setAnchorPoint(leftEdge, bottomEdge);
        sprite.setPosition(row.offsetX - row.sideShift, y);
        break;
    case Align::Right:
        sprite.setAnchorPoint(1 - leftEdge, bottomEdge);
        sprite.setPosition(row.offsetX + Common::viewWidth() + row.sideShift, y);
        break;
    }
}
