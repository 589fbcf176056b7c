/*
 * Checks how rows of the baked tables turn into records, and how the item, tip and dialogue rules
 * answer from them. Rows are spelled as hex numbers and quoted texts; they go either straight into
 * one record through readRow or into table files below a scratch resource root, where the loaders
 * find them. The samples are often short, overlong or contradictory, to show what a record falls
 * back to.
 */
#include "engine/io/Files.h"
#include "gamedata/business/DialogueBusiness.h"
#include "gamedata/client/HeronData.h"
#include "gamedata/client/NClientInit.h"
#include "gamedata/client/NGameStringTip.h"
#include "gamedata/client/NGameTips.h"
#include "gamedata/items/ItemKinds.h"
#include "gamedata/items/ItemRules.h"
#include "gamedata/items/NEquipmentData.h"
#include "gamedata/items/NItem.h"
#include "gamedata/items/NLootData.h"
#include "gamedata/spare/NConstant.h"
#include "gamedata/spare/NMarsData.h"
#include "gamedata/spare/NMarsShow.h"
#include "gamedata/spare/NReady.h"
#include "services/io/BinaryReadUtil.h"
#include "support/ReadRow.h"
#include "support/Scratch.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::FieldsAre;

namespace {

class ClientRecords : public testing::Test {
protected:
    // The root starts empty, so a table that a test does not write counts as missing.
    void SetUp() override { Files::setResourceRoot(root.path()); }

    ScratchFolder root;
};

TEST_F(ClientRecords, Plane)
{
    NEngineData plane;
    // The number of digits gives a field's width: fffe is a 16-bit -2, 0028 is 40, c8 is a single
    // byte, and 41a00000 is the float 20.
    readRow(plane, "00000003 40000000 00000004 'p0' 'a,b' 'flash' 'f' fffe 0028 c8 00000007 41200000 "
                   "41a00000 '5,6' '1,2,3.5'");
    EXPECT_EQ(plane.mainWeaponId, 3);
    EXPECT_EQ(plane.secondWeaponId, 4);
    EXPECT_THAT(plane.getImageFileNames(), ElementsAre("a", "b"));
    EXPECT_EQ(plane.bulletAnimFile, "bullet/flash.am");
    EXPECT_THAT(plane.bulletImageFiles, ElementsAre("bullet/f.png"));
    EXPECT_EQ(plane.gunFlashPosition, Point(-2, 40));
    EXPECT_FALSE(plane.hasDestroyBlast());
    EXPECT_EQ(plane.wingmanId, 7);
    EXPECT_EQ(plane.energySpeed, 20);
    EXPECT_EQ(plane.getPartPos(0), Point(1, 2));
    // The row has no complete position for a second part, and the answer is then the origin.
    EXPECT_EQ(plane.getPartPos(1), Point());
}

TEST_F(ClientRecords, WingmenComeInMirroredPairs)
{
    NWingmanData row;
    readRow(row,
            "0007 00000002 0001 '10,11' 3f800000 '20,21' 'a,b,c,d' 'p;q;r,s;t' '30,-5;60,8' '4,6' 00000000");
    // Each offset yields a second wingman with x negated, so two offsets make four. Values given
    // per pair are repeated, 10 and 11 becoming 10, 10, 11, 11, while animations and images are
    // listed per wingman.
    EXPECT_THAT(row.offsets, ElementsAre(Point(30, -5), Point(-30, -5), Point(60, 8), Point(-60, 8)));
    EXPECT_THAT(row.firstWeaponIds, ElementsAre(10, 10, 11, 11));
    EXPECT_THAT(row.secondWeaponIds, ElementsAre(20, 20, 21, 21));
    EXPECT_THAT(row.followSpeeds, ElementsAre(4, 4, 6, 6));
    EXPECT_EQ(row.animFiles[3], "plane/d.am");
    EXPECT_THAT(row.getImageFileNames(2), ElementsAre("plane/r.png", "plane/s.png"));

    // Claims 7fffffff wingmen but gives one offset. The count follows the offsets, so it is one
    // pair, and the ids that are missing become 0.
    NWingmanData boastful;
    readRow(boastful, "0007 7fffffff 0001 '' 00000000 '' '' '' '30' '' 00000000");
    EXPECT_EQ(boastful.wingmanCount(), 2);
    EXPECT_THAT(boastful.firstWeaponIds, ElementsAre(0, 0));
}

TEST_F(ClientRecords, GiftsAndLotteryDraws)
{
    // The last entry, 14, has no count and is dropped, while the repeated entry is kept twice.
    root.writeTable("cfg/gift_data.xd", 1, "00000009 0000001d 'pack' '2,5;2,5;14' 40200000");
    // A bar separates draws, and each begins with its own id, followed by pairs of item and count.
    // There is one number for two draws, so the second draw gets 0.
    root.writeTable("data/lottery_data.xd", 1, "00000004 '1;7,300;2,1|3;23,1' '1.5'");
    const HeronData* data = HeronData::sharedData();
    const ItemInstance shields{2, 5};
    EXPECT_THAT(data->gifts(), ElementsAre(FieldsAre(9, 29, "pack", ElementsAre(shields, shields), 2.5f)));
    EXPECT_THAT(data->lottery(),
                ElementsAre(FieldsAre(1, 4, ElementsAre(FieldsAre(7, 300), FieldsAre(2, 1)), 1.5f),
                            FieldsAre(3, 4, ElementsAre(FieldsAre(23, 1)), 0.0f)));
    EXPECT_EQ(data->getGiftData(1), nullptr);
    // There is no plane table at all in this root, and the lookup answers null.
    EXPECT_EQ(data->getPlaneData(0), nullptr);
}

TEST_F(ClientRecords, SettingsGoByPosition)
{
    const std::map<int, std::string> given = {{16, "12.5"}, {38, "1,5,20"}, {46, "1,2,3"}, {52, "a;b"}};
    std::string rows;
    for (int position = 0; position < 65; ++position)
        rows += "ffff '" + (given.contains(position) ? given.at(position) : "") + "'";
    NClientInit* settings = NClientInit::create();
    // The data holds 65 rows and only the declared count differs: 64 is too few and refused, 65 is
    // accepted.
    root.writeTable(NClientInit::kFile, 64, rows);
    EXPECT_FALSE(settings->load());
    root.writeTable(NClientInit::kFile, 65, rows);
    EXPECT_TRUE(settings->load());
    EXPECT_EQ(settings->nearMissMargin, 12.5f);
    EXPECT_THAT(settings->crystalValues, ElementsAre(1, 5, 20));
    EXPECT_THAT(settings->enemyScoreTiers, ElementsAre(1, 2, 3));
    EXPECT_THAT(settings->texts(52), ElementsAre("a", "b"));
    // Position 68 lies beyond the 65 rows and reads as 0.
    EXPECT_EQ(settings->integer(68), 0);
}

TEST_F(ClientRecords, MissingTipsAreEmptyAndMessagesAreTriedAgain)
{
    EXPECT_EQ(NGameTips::create()->getRandomGameTip(), "");
    // This failed lookup must not be remembered, since the same call has to find the text once the
    // table is there.
    EXPECT_EQ(NGameStringTip::getTip(kTipDataError), "");
    // Three rows share one number. The empty text is passed over, and the first of the other two
    // wins.
    root.writeTable("cfg/tips_game.xd", 3, "03e8 ''  03e8 'first'  03e8 'second'");
    root.writeTable("cfg/tips_tips.xd", 1, "0001 'dodge'");
    EXPECT_EQ(NGameStringTip::getTip(kTipDataError), "first");
    EXPECT_EQ(NGameTips::create()->getRandomGameTip(), "dodge");
}

// The columns that all the item rows here begin with. 0005 and 0001 are the numbers an item is
// looked up by, and 0000 and 0009 the range of values the row covers.
const std::string kItemHead = "0005 0001 'name' 02 0000 0009 'about' '' 'icon' ";
// Built from kItemHead, which must stay above it: within one file such constants are initialised
// from top to bottom.
const std::string kEquipmentHead =
    kItemHead + "00000001 00000002 00000003 00000004 '' '' 3f800000 3f000000 00000000 00000000 0000 ";

TEST_F(ClientRecords, EverySortOfItemReadsItsOwnRow)
{
    // The order matters, since a row's index is the sort of item it is read as.
    const std::string rows[kItemSortCount] = {
        kEquipmentHead + "42c80000 40200000 00000000 00000000 00000000 '1;2' 'a;b' 'anim' 'p,q' ''",
        kEquipmentHead + "00000000 41200000 3fc00000 00000000 ''",
        kItemHead + "00000001 00000002 '1,2,3'",
        kItemHead + "00000001 00000002 00000003 'items'",
        kItemHead + "00000001 00000002",
        kItemHead + "00000001",
        kItemHead + "00000001 02 00000003",
        kItemHead,
        kItemHead + "'gem' 'p,q' 01 07 00000014 00000000",
        kItemHead + "'1,2' ''",
        kItemHead + "01",
        kItemHead,
        kItemHead + "00000001",
        kItemHead,
        kItemHead,
    };
    std::vector<NItemData*> items;
    // size() is taken before the new item is added, so it equals the index of the row being read.
    for (const std::string& row : rows)
        readRow(*items.emplace_back(NItemData::create(int(items.size()))), row);

    // 100 + 3 * 2.5 = 107.5 for the armor and 10 + 3 * 1.5 = 14.5 for the weapon, both cut to
    // whole numbers. The added value, 1 + 3 * 0.5 = 2.5, keeps its fraction.
    EXPECT_EQ(items[kItemSortArmor]->getMainAttributeValue(3), 107);
    EXPECT_EQ(items[kItemSortWeapon]->getMainAttributeValue(3), 14);
    EXPECT_EQ(items[kItemSortWeapon]->getMainAddsValue(3), 2.5f);
    // Three numbers are not a pair, so none of them is kept.
    EXPECT_THAT(dynamic_cast<NPropData&>(*items[kItemSortProp]).keptPair, ElementsAre(0, 0));
    const auto& loot = dynamic_cast<NLootData&>(*items[kItemSortLoot]);
    EXPECT_EQ(loot.lootType, 7);
    EXPECT_EQ(loot.value, 20);
    EXPECT_THAT(loot.imageNames, ElementsAre("p", "q"));
    EXPECT_EQ(NItemData::create(kItemSortCount), nullptr);
}

TEST_F(ClientRecords, TheItemStoreLinksTemplatesToTheirRules)
{
    std::string sorts;
    // Writes one row for each sort below loot. The text after the sort number names its item
    // table, so "gear" leads to cfg/item_gear.xd.
    for (int sort = 0; sort < kItemSortLoot; ++sort)
        sorts += std::string("00 ") + (sort == kItemSortExpand ? "'gear'" : "'none'") +
                 " 'kind' 000000000101 0064";
    root.writeTable("cfg/item-cfg_attr.xd", 9, sorts + "08 'loot' '' 000000000000 0000");
    root.writeTable(
        "cfg/item-cfg_upgrade.xd", 2,
        "03 0000 0000000a 00000001 00000000 00000005  03 0001 00000014 00000002 00000000 00000006");
    root.writeTable("cfg/item-cfg_advance.xd", 2,
                    "02 0001 02 03 0000 0002 01 0000 'ore' 0000 0000 00000000 00000000"
                    "02 0003 02 00 0000 0000 00 0000 '' 0000 0000 00000000 00000000");
    root.writeTable("cfg/item-mix_require.xd", 1, "00000008 '7' '5,6' 0001");
    root.writeTable("cfg/item-mix_consume.xd", 1, "02 0003 00000001 00000002 '' '8,9'");
    root.writeTable("cfg/item_gear.xd", 2, kItemHead + "0005 0001 'later' 02 0009 000c '' '' ''");
    // The loot table is named because this test does not write it. The other item data can be used
    // all the same.
    EXPECT_EQ(NItemData::loadData(), "cfg/item_loot.xd");

    // 9 fits both rows, 0 to 9 and 9 to 12, and the earlier one wins; 13 is past both.
    EXPECT_EQ(NItemData::getItemData(kItemSortExpand, 5, 1, 9)->name, "name");
    EXPECT_EQ(NItemData::getItemData(kItemSortExpand, 5, 1, 12)->name, "later");
    EXPECT_EQ(NItemData::getItemData(kItemSortExpand, 5, 1, 13), nullptr);
    EXPECT_EQ(NItemData::getItemData(kItemSortKey, 5, 1, 0), nullptr);
    // The sum of both levels: 10 + 20.
    EXPECT_EQ(NItemData::getUpgradeDataWithLv(3, 1)->totalExp, 30);
    // The mix names requirements 8 and 9, but there is a row for 8 alone, so one link remains. The
    // search by 6 finds that row through its list "5,6".
    EXPECT_THAT(NItemData::getMixData(kItemMixType{2})->requirements,
                ElementsAre(NItemData::getMixRequire(-1, 6, 1)));

    NItem* item = NItem::create(kItemSortExpand, 5, 1, 0);
    EXPECT_EQ(item->getMaxStar(), 3);
    // Ten of the 15 points complete the first level, and the item is on the second, shown as 2.
    // Its worth comes from that level's row.
    item->addExp(15);
    EXPECT_EQ(item->getDisplayLevel(), 2);
    EXPECT_EQ(item->getWorthMoney(), 6);
    EXPECT_FALSE(item->canAdvance());
    // Brings the total to 30, as much as both levels ask for, and not before that may the item
    // advance.
    item->addExp(15);
    EXPECT_TRUE(item->canAdvance());
    EXPECT_EQ(NItem::create(kItemSortExpand, 6, 1, 0), nullptr);
}

TEST_F(ClientRecords, SpareTables)
{
    // The third row has a number far outside the known constants, and it must do no harm.
    std::string rows = "0018 000000fa  0002 00000003  7fff 00000001";
    for (int row = 3; row < 30; ++row)
        rows += "0005 00000000";
    root.writeTable("cfg/util_data.xd", 30, rows);
    NConstant constants;
    constants.load();
    // Stored in hundredths: fa is 250, which gives 2.5.
    EXPECT_EQ(constants.rate(), 2.5f);
    EXPECT_EQ(constants.getDeputySeatNum(), 3);
    // No row carries number 37, so this is the value used when the table is silent.
    EXPECT_EQ(constants.integer(37), 3000);

    root.writeTable("cfg/ready.xd", 1, "01 'a' 02 'b'");
    NReady ready;
    ready.load("ready.xd");
    EXPECT_EQ(ready.details().at(0)->secondText, "b");

    NMarsData* mars = NMarsData::create();
    // Each group gives its first three numbers to the three columns, so the 9 is dropped. The
    // group "7,7" is too short and is skipped whole.
    readRow(*mars, "0001 3f000000 3e800000 '1,2,3,9;7,7;4,5,6'");
    EXPECT_THAT(mars->columns, ElementsAre(ElementsAre(1, 4), ElementsAre(2, 5), ElementsAre(3, 6)));

    NMarsShow* show = NMarsShow::create();
    // In the text "anim,p,q" the first name is the animation and the rest are its images.
    readRow(*show, "0001 0002 0003 0004 0005 06 'a' 'b' 'c' 'anim,p,q' 0007 'd'");
    EXPECT_EQ(show->animName, "anim");
    EXPECT_THAT(show->imageNames, ElementsAre("p", "q"));
}

TEST(DialogueChain, WalksItsLinksAndThenStaysFinished)
{
    DialogueBusiness chain;
    const auto state = [&] {
        return std::tuple(chain.isFinished(), chain.getCurDialogueId(), chain.getCurTiggerIndex(),
                          chain.getCurDealyFream());
    };
    // Each link holds an id, a trigger index and a delay, in the order that state() reports them.
    chain.initDialogue({{5, 1, 0}, {6, 2, 30}});
    EXPECT_THAT(state(), FieldsAre(false, 5, 1, 0));
    chain.nextDialogue();
    EXPECT_THAT(state(), FieldsAre(false, 6, 2, 30));
    chain.nextDialogue();
    // Steps once more past the end, which must leave the finished state with its -1, -1 and 0
    // unchanged.
    chain.nextDialogue();
    EXPECT_THAT(state(), FieldsAre(true, -1, -1, 0));

    DialogueBusiness empty;
    empty.initDialogue({});
    EXPECT_TRUE(empty.isFinished());
}

} // namespace
