/*
 * Checks the stage map: which stage is chosen on entering, which ones can be tapped, when the
 * details panel is open and what it says about the boss. The tests set the newest unlocked stage,
 * enter the map and touch it at points worked out from the height of the chosen stage, then read
 * the stage index kept in the fight data. The last test needs no screen and checks the dotted path
 * between two stages by its numbers.
 */
#include "screens/stagemap/GS_SelectLevel.h"

#include "app/Utilities.h"
#include "gamedata/records/enemy/BossData.h"
#include "gamedata/records/stage/StageInfoData.h"
#include "gamedata/tables/GameData.h"
#include "screens/stagemap/StagePath.h"
#include "support/MenuFixture.h"
#include "support/Taps.h"

using namespace engine;
using namespace taps;

namespace {

// The chosen stage starts out at this height; the others are placed from it by the map's layout.
constexpr float kChosenY = 230;

class StageMapTest : public MenuFixture {
protected:
    // The unlocked stage is set before entering, because the map makes it the chosen one when it
    // opens. Indices count from 0, so 5 is the sixth stage.
    void enterWithUnlocked(int stage)
    {
        user().curActivateMaxStage = stage;
        enter(kStateStageMap);
    }

    // The cast is unchecked, so the stage map must be the screen in front.
    static bool showsDetails() { return static_cast<GS_SelectLevel*>(screen())->isShowingDetails(); }

    // Rests before lifting the finger, so that the map does not coast.
    void drag(float fromY, float toY)
    {
        touchDown({240, fromY});
        // Goes halfway, then to the end, and stays there for two more moves: drag(150, 450) passes
        // through 300, 450, 450 and 450.
        for (const float y : {(fromY + toY) / 2, toY, toY, toY}) {
            touchMove({240, y});
            step(10);
        }
        touchUp({240, toY});
        step(60);
    }
};

TEST_F(StageMapTest, SortieWithoutChoosingLoadsTheNewestStage)
{
    enterWithUnlocked(5);
    EXPECT_TRUE(showsDetails());
    EXPECT_EQ(fight().stageIndex, 5);
    EXPECT_EQ(fight().startMaxStage, 5);
    tap(kSortie);
    EXPECT_TRUE(stepUntil([] { return state() == kStateBattle; }));
    EXPECT_EQ(fight().stageIndex, 5);
}

TEST_F(StageMapTest, PassedStagesCanBeChosenOnlyAfterTheFourth)
{
    // The third stage lies below the chosen fourth, at 230 - 130 + 40 = 140.
    const Point third(100, kChosenY - 130 + 40);
    enterWithUnlocked(3);
    press(third);
    EXPECT_EQ(fight().stageIndex, 3);
    EXPECT_TRUE(Utilities::getInstance()->isTipDialogShown());

    enterWithUnlocked(4);
    press({205, kChosenY + 150});
    EXPECT_EQ(fight().stageIndex, 4) << "the sixth is locked";
    drag(150, 450);
    // The fourth stage starts at 230 - 220 = 10, and the drag has moved the map up by 300, so it
    // is now at 310.
    press({370, kChosenY - 220 + 300});
    EXPECT_EQ(fight().stageIndex, 3);
    // Choosing an older stage must not lower the newest one that was recorded.
    EXPECT_EQ(fight().startMaxStage, 4);
    EXPECT_TRUE(showsDetails());
}

TEST_F(StageMapTest, TheDetailsCloseOnTheEmptyMapAndReopenOnTheStage)
{
    enterWithUnlocked(0);
    press({240, 600});
    EXPECT_TRUE(showsDetails());
    press({240, 200});
    EXPECT_FALSE(showsDetails());
    press({105, kChosenY});
    EXPECT_TRUE(showsDetails());
    press(kBack);
    EXPECT_EQ(state(), kStateHangar);
}

TEST_F(StageMapTest, TheDetailsDescribeTheBossThatTheStageNames)
{
    const auto form = [](const char* name) {
        BossData* boss = BossData::create();
        boss->bossName = name;
        boss->previewPlace = {1, 0, 0};
        return boss;
    };
    GameData& tables = *GameData::sharedGameData();
    tables.bossMidGroups.assign(1, {form("mid 1"), form("mid 2")});
    // The first group has two forms and the second has one, which the cases below tell apart.
    tables.bossLarGroups.assign({{form("large 1"), form("large 2")}, {form("single")}});
    StageInfoData* stage = StageInfoData::create();
    stage->stageIntro = "story";
    tables.stageInfos.assign(1, stage);

    // The first number picks the middle or the large bosses and the second the group. A middle
    // group shows its first form, a large one its second, or its single one. A group out of range,
    // a first number of 0 or an empty list falls back to the stage's story.
    const std::pair<std::vector<float>, const char*> cases[] = {{{1, 0}, "mid 1"},  {{2, 0}, "large 2"},
                                                                {{2, 1}, "single"}, {{2, 9}, "story"},
                                                                {{0, 0}, "story"},  {{}, "story"}};
    for (const auto& [reference, text] : cases) {
        // The table holds this same stage object, so the change is seen when the map is entered
        // again.
        stage->bossPreview = reference;
        enterWithUnlocked(0);
        EXPECT_TRUE(shows(text)) << text;
    }
}

TEST(StagePathTest, StartsBesideOrAboveTheStageAndStepsInWholePoints)
{
    struct Case {
        Point from, to, second;
        std::size_t count;
    };
    // The first two paths run mostly sideways, the third almost straight up, 25 across and 220
    // high. The second dot depends on both the starting place and the step, and the exact
    // comparison demands whole points.
    for (const Case& c : std::vector<Case>{{{105, 0}, {380, 135}, {172, 30}, 12},
                                           {{380, 135}, {100, 260}, {311, 162}, 12},
                                           {{370, 390}, {395, 610}, {372, 439}, 9}}) {
        const StagePath path = StagePath::between(c.from, c.to);
        ASSERT_EQ(path.dots.size(), c.count);
        EXPECT_EQ(path.dots[1], c.second);
    }
}

} // namespace
