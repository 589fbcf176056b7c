/*
 * Lays out the lottery's main view and keeps it in step with the draws. init() builds the parts
 * that depend on the mode once, then refresh() fills in what changes from draw to draw, and
 * showTheGuide() comes last because refresh() removes the guide. The next refresh() therefore
 * takes away the hand and the dimmer and opens the other buttons to touches. The board keeps no
 * reference to the draws: the caller passes them in each time.
 */
#include "screens/lottery/LotteryBoard.h"

#include "app/Utilities.h"
#include "screens/lottery/LotteryDraws.h"
#include "services/Common.h"
#include "ui/Layout.h"
#include "ui/overlays/PointingHand.h"
#include "ui/text/XStyledLabel.h"
#include "ui/widgets/XButton.h"

using namespace engine;
using enum LotteryDraws::Mode;

namespace {

constexpr Size kBoardSize{440, 602};

// On the board.
constexpr float kMiddleX = kBoardSize.width / 2;
constexpr Point kTitleTop{kMiddleX, kBoardSize.height + 160};
// The card tops hang 105 below the board's upper edge: 602 - 105 = 497.
constexpr Point kFourthPlaneTop{140, kBoardSize.height - 105};
constexpr Point kFifthPlaneTop{273, kBoardSize.height - 105};
constexpr float kPrizeWordY = 120;
constexpr float kPrizeWordAboveChanceY = 135;
constexpr Point kChanceLine{kMiddleX, 125};
// Falls in the run of spaces that the sentence on kChanceLine leaves before its last word.
constexpr Point kChanceGap{333, 125};
constexpr int kChanceFontSize = 19;
constexpr Color kChanceColor{255, 255, 0};
constexpr Point kDrawButtons{50, 36};
constexpr Point kLeaveButton{370, 515};

constexpr Point kHandFromViewCenter{-100, -231};
enum GuideZ { kGuideDimmerZ = 5, kHandZ = 15 };

} // namespace

bool LotteryBoard::init(LotteryViewDelegate* delegate, const LotteryDraws& draws)
{
    if (!initView(delegate))
        return false;
    m_board = layout::add(this, XSprite::create(), Common::viewCenter());
    // A size of its own, so that the buttons stay in reach even without the picture.
    m_board->setContentSize(kBoardSize);
    m_board->setAnchorPoint(kAnchorCenter);
    growOpen(m_board);
    layout::addSprite(m_board, picture("choujiang_image_diban.png"), m_board->getCenter());
    addAnimation(m_board, "caideng.am", "choujiang_image_caideng.png", m_board->getCenter());
    layout::addPicture(m_board, picture("choujiang_image_biaoti.png"), kAnchorTop, kTitleTop);
    addPrizes(draws);
    addPromise(draws);
    addButton(m_board, XButton::createWithHighlight(picture("choujiang_batton_daiji.png")), kAnchorBottomLeft,
              kLeaveButton, LotteryCommand::Leave);
    refresh(draws);
    showTheGuide();
    return true;
}

void LotteryBoard::addPrizes(const LotteryDraws& draws)
{
    // Without a pack both cards show, the fifth with a shard badge; LimitTimeBought shows only the
    // fourth, and LimitCountBought only the fifth.
    if (draws.mode() != LimitCountBought)
        addCertainBadge(m_board, addCard(m_board, kFourthPlaneCard, kFourthPlaneTop));
    if (draws.mode() == NoPack)
        addShardBadge(m_board, addCard(m_board, kFifthPlaneCard, kFifthPlaneTop));
    else if (draws.mode() == LimitCountBought)
        addCertainBadge(m_board, addCard(m_board, kFifthPlaneCard, kFifthPlaneTop));
}

void LotteryBoard::addPromise(const LotteryDraws& draws)
{
    const bool hasShards = draws.mode() == NoPack;
    const char* prize =
        draws.mode() == LimitCountBought ? "choujiang_word_shanggu.png" : "choujiang_word_lianyu.png";
    const XSprite* word = layout::addPicture(m_board, picture(prize), kAnchorBottom,
                                             {kMiddleX, hasShards ? kPrizeWordAboveChanceY : kPrizeWordY});
    // Stands on the top edge of the prize word, so it moves up with it when the chance line needs
    // room.
    layout::addPicture(m_board, picture("choujiang_word_15chou.png"), kAnchorBottom,
                       {kMiddleX, word->boundingBox().maxY()});
    if (!hasShards)
        return;
    layout::add(
        m_board,
        XStyledLabel::create("本次获得<c=f7e903>上古碎片</c>的概率       倍", kFontSize, kAlignCenter),
        kChanceLine);
    // Exists only in NoPack mode and starts out empty; refreshLotteryProbability() fills it.
    m_chanceLabel = layout::add(
        m_board, XLabel::create("", kChanceFontSize, kAlignCenter, kStrokeNone, kChanceColor), kChanceGap);
}

void LotteryBoard::refresh(const LotteryDraws& draws)
{
    if (isShowGuide()) {
        // The hand is a child of the guide and goes with it, so cycle() must find null here
        // afterwards.
        m_hand = nullptr;
        std::exchange(m_guide, nullptr)->removeFromParent();
    }
    refreshFreeTime(draws);
    refreshGetAngle(draws);
    refreshChipNum(draws);
    refreshLotteryProbability(draws);
}

void LotteryBoard::refreshFreeTime(const LotteryDraws& draws)
{
    // Rebuilt only when the number of free draws changes. The initial -1 differs from any real
    // count, so the first call builds the buttons; once the count is 0, further paid draws leave
    // them alone.
    if (std::exchange(m_shownFreeDraws, draws.freeDraws()) == draws.freeDraws())
        return;
    if (m_drawButtons.holder)
        removeDrawButtons(m_drawButtons);
    m_drawButtons = addDrawButtons(m_board, kDrawButtons, draws.freeDraws());
}

void LotteryBoard::refreshLotteryProbability(const LotteryDraws& draws)
{
    // Reads X1 before the first draw and X8 after seven.
    if (m_chanceLabel)
        m_chanceLabel->setStringWithFormat("X%d", draws.drawCount() + 1);
}

void LotteryBoard::showTheGuide()
{
    m_guide = layout::add(this, Node::create(), {});
    layout::add(m_guide, Utilities::getInstance()->createHighlightArea(PointingHand::kDimColor, {}), {},
                kGuideDimmerZ);
    m_hand = layout::add(m_guide, PointingHand::create(), Common::viewCenter() + kHandFromViewCenter, kHandZ);
    m_hand->point();
}

void LotteryBoard::cycle(float dt)
{
    LotteryView::cycle(dt);
    if (m_hand)
        m_hand->cycle();
}

void LotteryBoard::handleEvent(XTouchEvent* event)
{
    // Relies on the single draw button being there, which the refresh() in init() sees to.
    if (isShowGuide())
        m_drawButtons.once->handleEvent(event);
    else
        LotteryView::handleEvent(event);
}
