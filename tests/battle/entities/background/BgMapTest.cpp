/*
 * Drives the scrolling battle background and its cover frame by frame and checks where their
 * images stand. addRow puts a row and its group into the shared GameData, BgMap::create then
 * builds from those tables, run moves the map on, and imageYs or rendered pixels show the result.
 * Rows therefore have to be added before the map is created.
 */
#include "battle/entities/background/BgMap.h"

#include "battle/entities/background/MapCover.h"
#include "engine/gfx/TextureCache.h"
#include "gamedata/tables/GameData.h"
#include "services/Common.h"
#include "support/GlFixture.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using Align = MapGroupData::Align;
using Kind = MapData::Kind;

namespace {

class Background : public GlFixture {
protected:
    void SetUp() override
    {
        GlFixture::SetUp();
        openWindow(480, 854);
        Common::init();
        writePicture("map/red.png", Image(100, 200, kRed));
        writePicture("map/blue.png", Image(100, 200, kBlue));
    }

    // A row on layer 0 that sinks 10 points a frame, with a group of its own.
    static MapData* addRow(Kind kind, std::vector<std::string> images, Align align = Align::Centre,
                           Point scale = {1, 1})
    {
        GameData& tables = *GameData::sharedGameData();
        MapData* row = tables.mapDatas.emplace_back(MapData::create());
        row->kind = kind;
        row->moveFactor = -10;
        // Taken before the group is appended, so the count is the index that group is about to
        // get.
        row->groupIndex = tables.mapGroupDatas.count();
        MapGroupData* group = tables.mapGroupDatas.emplace_back(MapGroupData::create());
        for (size_t index = 0; index < images.size(); ++index)
            group->sequence.push_back(index);
        group->scaleXs.assign(images.size(), scale.x);
        group->scaleYs.assign(images.size(), scale.y);
        group->aligns.assign(images.size(), align);
        group->hues.assign(images.size(), 0);
        // Moved last, because the lines above still need images.size().
        group->imageFiles = std::move(images);
        return row;
    }

    template <class Scroller>
    void run(Scroller* scroller, int frames)
    {
        for (; frames > 0; --frames) {
            scroller->cycle(0);
            step();
        }
    }

    static std::vector<float> imageYs(BgMap* map, int layer = 0)
    {
        std::vector<float> ys;
        for (Node* image : map->getChildren()[layer]->getChildren())
            ys.push_back(image->getPositionY());
        return ys;
    }
};

TEST_F(Background, TilesFillTheViewAndANewStateStartsAboveThem)
{
    addRow(Kind::Tiled, {"red.png"}, Align::Centre, {1, -1});
    addRow(Kind::Tiled, {"blue.png"})->mapState = 2;
    BgMap* map = add(BgMap::create(0));
    EXPECT_THAT(imageYs(map), ElementsAre(0, 200, 400, 600, 800));
    run(map, 20);
    EXPECT_THAT(imageYs(map), ElementsAre(-200, 0, 200, 400, 600, 800));

    map->setMapState(2, 1, 1);
    // 50 frames sink the tiles by 500, so the top red one goes from 800 to 300 and ends at 500,
    // where the first blue one begins. The pixels at 498 and 502 lie on either side of that seam.
    run(map, 50);
    EXPECT_THAT(imageYs(map), ElementsAre(-100, 100, 300, 500, 700));
    render();
    EXPECT_TRUE(shows(240, 498, kRed));
    EXPECT_TRUE(shows(240, 502, kBlue));
}

TEST_F(Background, SpeedRampsToItsTargetAndStays)
{
    BgMap* map = add(BgMap::create(0));
    run(map, 1);
    // From speed 1 to 3 in 30 frames: halfway, after 15, it is 1 + 2 * 15 / 30 = 2.
    map->setMapState(2, 3, 30);
    run(map, 15);
    EXPECT_FLOAT_EQ(map->getSpeed(), 2);
    run(map, 25);
    EXPECT_EQ(map->getSpeed(), 3);
}

TEST_F(Background, SinglesAndGroupsComeByTheirPeriodAndOthersOnce)
{
    for (int layer = 0; Kind kind : {Kind::Single, Kind::Group, Kind::Once}) {
        MapData* row = addRow(kind, {"red.png", "blue.png"});
        row->layer = layer++;
        row->period = 10;
        row->counterStart = 7;
        row->startOffset = 300;
    }
    BgMap* map = add(BgMap::create(0));
    // The counter starts at 7, so the period of 10 is full on frames 3 and 13. An image enters at
    // the top, 854, and sinks 10 in that same frame: the second stands at 844, the first at 744.
    // The Once images started at 300 and have sunk 130.
    run(map, 13);
    EXPECT_THAT(imageYs(map, 0), ElementsAre(744, 844));
    EXPECT_THAT(imageYs(map, 1), ElementsAre(744, 944, 844, 1044));
    EXPECT_THAT(imageYs(map, 2), ElementsAre(170, 370));
}

TEST_F(Background, SideImagesKeepToTheirEdgeWhenMirrored)
{
    for (int layer = 0; Align align : {Align::Left, Align::Right}) {
        for (float scaleX : {1, -1}) {
            MapData* row = addRow(Kind::Once, {"red.png"}, align, {scaleX, 1});
            row->layer = layer;
            row->sideShift = 30;
            row->offsetX = 5;
        }
        ++layer;
    }
    BgMap* map = BgMap::create(0);
    // sideShift pushes outward and offsetX to the right: 0 - 30 + 5 = -25 on the left, 480 - 100 +
    // 30 + 5 = 415 on the right. Mirroring must not change the box.
    for (int layer = 0; float left : {-25, 415}) {
        ASSERT_EQ(map->getChildren()[layer]->getChildCount(), 2);
        for (Node* image : map->getChildren()[layer++]->getChildren())
            EXPECT_EQ(image->boundingBox(), Rect(left, 0, 100, 200));
    }
}

TEST_F(Background, BrokenRowsAreSkipped)
{
    addRow(Kind::Tiled, {"red.png"}, Align::Centre, {1, 0});
    addRow(Kind::Tiled, {"missing.png"});
    addRow(Kind::Single, {});
    addRow(Kind::Tiled, {"red.png"})->groupIndex = 99;
    addRow(Kind::Tiled, {"red.png"})->layer = 3;
    BgMap* map = add(BgMap::create(0));
    run(map, 5);
    map->setMapState(1, 1, 0);
    run(map, 1);
    EXPECT_THAT(imageYs(map), ElementsAre());
    EXPECT_EQ(map->getSpeed(), 1);
}

TEST_F(Background, ReleasesItsTextures)
{
    addRow(Kind::Tiled, {"red.png"});
    BgMap* map = add(BgMap::create(0));
    run(map, 1);
    // Shown to be loaded first, or the last check would pass without any release.
    ASSERT_TRUE(TextureCache::instance().find("map/red.png"));
    map->removeFromParent();
    step();
    EXPECT_FALSE(TextureCache::instance().find("map/red.png"));
}

TEST_F(Background, CoverFadesInAndWrapsAfterOneImage)
{
    writePicture("map/mapcover.jpg", Image(480, 480, kGreen));
    MapCover* cover = MapCover::create();
    m_root->addChild(cover);
    run(cover, 3);
    EXPECT_EQ(cover->getPosY(), 240);
    cover->addInView();
    // The cover sinks 32 a frame: 240 - 14 * 32 = -208. The next frame makes it 480, one image
    // height, and brings it back to 240.
    run(cover, 14);
    EXPECT_EQ(cover->getPosY(), -208);
    render();
    EXPECT_TRUE(shows(0, 853, kGreen));
    run(cover, 1);
    EXPECT_EQ(cover->getPosY(), 240);
}

} // namespace
