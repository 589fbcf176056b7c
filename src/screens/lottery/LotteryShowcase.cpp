/*
 * Places prize cards and hangs counting badges below them. Adding a card yields its top middle, a
 * badge is placed from that point and its label is kept, and the refresh methods write the current
 * counts into the kept labels.
 */
#include "screens/lottery/LotteryShowcase.h"

#include "screens/lottery/LotteryDraws.h"
#include "ui/Layout.h"
#include "ui/text/XLabel.h"

using namespace engine;

namespace {

constexpr Point kBadgeOffset{0, -212};
// From a badge's middle: its words leave a gap there.
constexpr float kGuaranteeX = -24;
constexpr float kShardsX = 40;
constexpr int kCountFontSize = 25;

} // namespace

// The picture hangs by its own top middle, but the card may sit off centre in it. With the
// picture's left edge at 180 and a middleX of 159, the card's middle is at 339.
Point LotteryShowcase::addCard(Node* parent, const Card& card, Point pictureTop)
{
    const XSprite* sprite = layout::addPicture(parent, picture(card.picture), kAnchorTop, pictureTop);
    return {sprite->boundingBox().x + card.middleX, pictureTop.y};
}

Point LotteryShowcase::addCardAt(Node* parent, const Card& card, Point top)
{
    // Works the other way round from addCard: for a card middle at 300 and a middleX of 159, the
    // picture's left edge goes to 141.
    layout::addPicture(parent, picture(card.picture), kAnchorTopLeft, {top.x - card.middleX, top.y});
    return top;
}

void LotteryShowcase::addCertainBadge(Node* parent, Point cardTop)
{
    m_guaranteeLabel = addBadge(parent, "choujiang_image_bian1.png", cardTop + kBadgeOffset, kGuaranteeX);
    for (const char* effect : {"particle/ui-choujiang-zi01.plist", "particle/ui-choujiang-zi02.plist"})
        layout::addParticles(parent, effect, cardTop + kBadgeOffset);
}

void LotteryShowcase::addShardBadge(Node* parent, Point cardTop)
{
    m_shardLabel = addBadge(parent, "choujiang_image_bian2.png", cardTop + kBadgeOffset, kShardsX);
}

XLabel* LotteryShowcase::addBadge(Node* parent, const char* name, Point middle, float countX)
{
    layout::addSprite(parent, picture(name), middle);
    addAnimation(parent, "lianchou.am", "lianchou.png", middle);
    return layout::add(parent, XLabel::create("", kCountFontSize, kAlignCenter, kStrokeOutline),
                       middle + Point(countX, 0));
}

void LotteryShowcase::refreshGetAngle(const LotteryDraws& draws)
{
    // Needs addCertainBadge first, as the label is not checked for null. A single digit is padded
    // with a space, so 7 becomes " 7".
    m_guaranteeLabel->setStringWithFormat("%2d", draws.guaranteeLeft());
}

void LotteryShowcase::refreshChipNum(const LotteryDraws& draws)
{
    if (m_shardLabel)
        m_shardLabel->setStringWithFormat("%d/%d", draws.shardCount(), LotteryDraws::kShardsInPlane);
}
