/*
 * Turns an item id into the path of its picture. Ordinary items go through a table of file name
 * endings, with one column for the small pictures and one for the big ones and the names, while
 * planes get a number worked out from their id. An id without a picture yields an empty path in
 * both ways.
 */
#include "screens/shop/RewardPictures.h"

#include "gamedata/profile/ItemIds.h"
#include "services/util/StringUtil.h"

#include <algorithm>

namespace {

// The last words of an item's file names.
struct Names {
    int itemId;
    const char* small;
    // Null for a plane, which never stands in a list.
    const char* big;
};

constexpr Names kNames[] = {
    {kItemShield, "hudun", "liangzidun"},  {kItemCrystal, "shuijing", "shuijing"},
    {kItemBomb, "bisha", "bisha"},         {kItemPlane3, "zhuji4", nullptr},
    {kItemPlane4, "zhuji5", nullptr},      {kItemShard, "suipian", "suipian"},
    {kItemLife, "shengming", "shengming"}, {kItemMagnet, "citie", "citie"},
};
// Ids that have no row of their own and borrow the crystal's pictures.
constexpr int kOtherCrystals[] = {9, 10, 15, 16};

// The member pointer picks the column: for kItemShield, small ends the path in hudun.png and big
// in liangzidun.png.
std::string itemPath(const char* prefix, int itemId, const char* Names::*name)
{
    if (std::ranges::count(kOtherCrystals, itemId) > 0)
        itemId = kItemCrystal;
    const Names* names = std::ranges::find(kNames, itemId, &Names::itemId);
    // The end has to be ruled out first, as there is no row to read behind it.
    return names != std::end(kNames) && names->*name ? StringUtil::format("%s%s.png", prefix, names->*name)
                                                     : "";
}

std::string planePath(const char* prefix, int itemId, int firstWithPicture)
{
    if (itemId < firstWithPicture || itemId > kItemPlane4)
        return {};
    // Counts from 1, so kItemPlane0 gives 1 and the next id gives 2. This relies on the plane ids
    // being consecutive.
    return StringUtil::format("%s%d.png", prefix, itemId - kItemPlane0 + 1);
}

} // namespace

std::string lotteryRewardImagePath(int itemId)
{
    return itemPath("gameUI/lotteryNew/choujiang_image_", itemId, &Names::small);
}

std::string lotteryRewardImageBigPath(int itemId)
{
    return itemPath("gameUI/getReward/iconBig/choujiang_image_", itemId, &Names::big);
}

std::string lotteryRewardNameImagePath(int itemId)
{
    return itemPath("gameUI/getReward/iconBig/choujiang_word_", itemId, &Names::big);
}

std::string planeImagePath(int planeItemId)
{
    return planePath("gameUI/baseUI/zhuji", planeItemId, kItemPlane0);
}

std::string planeNameImagePath(int planeItemId)
{
    // The first plane has no name picture, so its id gives an empty path here.
    return planePath("gameUI/getReward/huode_word_zhanji", planeItemId, kItemPlane1);
}
