/*
 * Shows a plane's name picture and fills two bars from its table row and its strengthening level.
 * init builds the bars and records their full size, and show then swaps the name and crops each
 * fill to its share.
 */
#include "screens/hangar/PlaneRating.h"

#include "gamedata/profile/ItemIds.h"
#include "gamedata/records/player/IntensifyData.h"
#include "gamedata/tables/GameData.h"
#include "screens/hangar/Strengthening.h"
#include "services/util/StringUtil.h"
#include "ui/Layout.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr Point kNamePosition{0, 70};
constexpr float kPowerY = 18;
constexpr float kBonusY = -4;
constexpr float kCaptionX = -60;
constexpr float kBarX = -35;
// What the table's figures come to for a full bar.
constexpr float kFullPower = 10000;
constexpr float kFullBonus = 100;

} // namespace

bool PlaneRating::init()
{
    m_powerFill = addBar("gameUI/baseUI/base_word_zhanli.png", kPowerY);
    m_bonusFill = addBar("gameUI/baseUI/base_word_jiacheng.png", kBonusY);
    // Read before any cropping changes the size. One size serves both bars because they use the
    // same picture.
    m_fullBar = m_powerFill->getContentSize();
    return true;
}

XSprite* PlaneRating::addBar(const char* caption, float y)
{
    layout::addSprite(this, caption, {kCaptionX, y});
    // The higher order keeps the fill in front of the frame, which is added after it.
    XSprite* fill = layout::addSprite(this, "gameUI/baseUI/base_image_tiao1.png", {kBarX, y}, 1);
    // Anchored on the left, so a cropped bar keeps its left end in place and shortens from the
    // right.
    fill->setAnchorPoint(kAnchorLeft);
    layout::addSprite(this, "gameUI/baseUI/base_image_tiao.png", {kBarX + fill->getWidth() / 2, y});
    return fill;
}

void PlaneRating::show(int planeId)
{
    removeChild(m_name);
    m_name = layout::addSprite(this, StringUtil::format("gameUI/baseUI/base_word_name%d.png", planeId + 1),
                               kNamePosition);

    const IntensifyData* row = GameData::sharedGameData()->intensifyDatas.row(planeId);
    // Without a table row the name has already changed, but the bars keep their earlier fill.
    if (!row)
        return;
    const int level = strengthening::level(planeId);
    fill(m_powerFill, row->powerBarScale * row->crystalRates[level] / kFullPower);
    // The cast avoids an integer division, which would give 0 for each level below the top. At
    // half the top level a scale of 80 fills 0.4 of the bar.
    fill(m_bonusFill, row->bonusBarScale * (float(level) / kMaxPlaneLevel) / kFullBonus);
}

void PlaneRating::fill(XSprite* bar, float share) const
{
    bar->setTextureRect({0, 0, m_fullBar.width * std::clamp(share, 0.0f, 1.0f), m_fullBar.height});
}
