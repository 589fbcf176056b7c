/*
 * Writes two small guide tables into a scratch folder that serves as the resource root, loads an
 * NGuide from them, and checks the parsed steps, the tips and the trigger list that stays empty.
 */
#include "gamedata/spare/NGuide.h"
#include "engine/io/Files.h"
#include "support/Scratch.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(NGuide, ReadsItsTablesAndTakesAMissingOneAsEmpty)
{
    const ScratchFolder resources;
    Files::setResourceRoot(resources.path());
    resources.writeTable(
        "cfg/guideData_data.xd", 2,
        "07 01 '1,2,3' '40,50' '60,70' 'n' '1.5,2.5,9' 0a 0b 010c '4,5,6' 0d 0e 0f 10 0003 'a' 11 'b'"
        "07 02 '1,2' '40' '' '' '' 00 00 0000 '4,5' 00 00 00 00 0000 '' 00 ''");
    resources.writeTable("cfg/guideData_tips.xd", 1, "0005 '三级开启' 00000001 00000002 03");
    NGuide* guide = NGuide::create();
    guide->load();

    const Table<NGuideStep>& steps = guide->steps().at("7");
    ASSERT_EQ(steps.count(), 2);
    EXPECT_EQ(steps[0]->row.secondSize, Size(60, 70));
    EXPECT_EQ(steps[0]->row.position, Point(1.5, 2.5));
    // The two-byte column 010c is read high byte first: 1 * 256 + 12 = 268.
    EXPECT_EQ(steps[0]->row.values, (std::array{10, 11, 268, 13, 14, 15, 16, 17}));
    EXPECT_TRUE(steps[0]->hasArrow() && steps[0]->hasDialog());
    EXPECT_EQ(steps[1]->row.stepNumber, 2);
    EXPECT_EQ(steps[1]->row.size, Size());
    EXPECT_FALSE(steps[1]->hasArrow() || steps[1]->hasDialog());

    EXPECT_EQ(guide->getBuildTips(5), "三级开启");
    // No row has the number 6, so the getter answers with a fixed fallback text.
    EXPECT_EQ(guide->getBuildTips(6), "该功能尚未开启");
    EXPECT_TRUE(guide->triggers().empty());
}
