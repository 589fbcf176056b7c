/*
 * Shows the result of a won stage in two steps and then chooses the next game state. init() builds
 * everything hidden behind a playing banner; the banner's cue, or cycle() if the cue fails to
 * come, calls reveal(). A press closes the popup and leads either straight into the next stage or
 * out of the battle. How far the player had got when the fight began, read through
 * startMaxStage(), decides on the hangar button, the guide, the discount offer and the way out.
 */
#include "battle/scene/result/AccountPopUpUI.h"

#include "app/SceneManager.h"
#include "app/Utilities.h"
#include "battle/scene/GS_Game.h"
#include "battle/scene/panels/PanelLook.h"
#include "gamedata/business/FightBusiness.h"
#include "gamedata/business/GiftBusiness.h"
#include "gamedata/client/Client.h"
#include "gamedata/profile/UserBusiness.h"
#include "gamedata/profile/UserEntity.h"
#include "screens/shop/DiscountGiftPopUpUI.h"
#include "ui/Layout.h"
#include "ui/overlays/PointingHand.h"
#include "ui/text/XLabelNumber.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XButtonGroup.h"

using namespace engine;
using namespace panelLook;

namespace {

// The guide's dimmer lies over board, rows and banner but under the hangar button and the hand, so
// those two stand out while it shows.
enum ZOrder { kBoardZ = 1, kRowsZ = 2, kBannerZ = 5, kGuideDimmerZ = 6, kGuidedZ = 7 };
enum BannerAnimation { kBannerOpening = 0, kBannerIdle = 1 };

// Up to this stage index the stages follow each other without the hangar.
constexpr int kLastOpeningStage = 2;
// The packs are offered on the way out of this one.
constexpr int kStageBeforeOffers = 1;

constexpr float kBoardHeight = 50;
constexpr float kButtonsHeight = -58;
constexpr float kMiddleRowHeight = 60;
// The rows lie a sixth of the board apart, less this.
constexpr float kRowSqueeze = 5;
constexpr float kCaptionInset = 8;
constexpr float kNumberInset = 7;
constexpr int kDigitGap = -4;
constexpr float kBannerRise = 100;
constexpr float kBannerScale = 1.37f;

int startMaxStage()
{
    return client::fight().startMaxStage;
}

} // namespace

bool AccountPopUpUI::init(PopupUIDelegate* opener, int kills, int crystals, int score)
{
    if (!PopupUILayer::init(opener))
        return false;
    m_buttons = XButtonGroup::create(this);
    addBackdrop(this);
    m_board = addBoard(this, kBoardHeight, kBoardZ);
    // Board and rows stay hidden until reveal(), which also takes the board's visibility as its
    // sign that it has already run.
    m_board->setVisible(false);
    m_rows = layout::add(this, Node::create(), {}, kRowsZ);
    m_rows->setVisible(false);

    // A board 360 high gives 360 / 6 - 5 = 55, so the rows stand at 115, 60 and 5.
    const float rowStep = m_board->getHeight() / 6 - kRowSqueeze;
    const XSprite* firstRow = addRow(kMiddleRowHeight + rowStep, "gameUI/gameUI/jiesuan-zi2.png", kills);
    addRow(kMiddleRowHeight, "gameUI/gameUI/jiesuan-zi3.png", crystals);
    addRow(kMiddleRowHeight - rowStep, "gameUI/gameUI/jiesuan-zi4.png", score);
    addBanner(firstRow->boundingBox().maxY() + kBannerRise);
    addButtons();
    // The guide points at the hangar button, so addButtons() must come first. isShowGuide() asks
    // for a start stage of exactly 2, and from 2 on that button exists.
    if (isShowGuide())
        addGuide();
    return true;
}

// The header merely declares XButtonGroup. The destructor releases m_buttons and is therefore
// defined here, where the type is complete.
AccountPopUpUI::~AccountPopUpUI() = default;

XSprite* AccountPopUpUI::addRow(float height, const char* caption, int number)
{
    XSprite* row = layout::addSprite(m_rows, "gameUI/gameUI/jiesuan-di.png", centered(height));
    const float middle = row->getHeight() / 2;
    layout::addPicture(row, caption, kAnchorLeft, {kCaptionInset, middle});
    layout::add(row,
                XLabelNumber::create(number, "gameUI/selectLevel/xuanguan_1.png", kAlignRight | kAlignVCenter,
                                     kDigitGap),
                {row->getWidth() - kNumberInset, middle});
    return row;
}

void AccountPopUpUI::addBanner(float y)
{
    m_banner = layout::animation("gameUI/gameUI/victory.am", {"gameUI/gameUI/victory.png"});
    layout::add(this, m_banner, {m_board->getPositionX(), y}, kBannerZ)->setScale(kBannerScale);
    m_banner->setDelegate(this);
    // The animation file marks the frame at which the board is to unfold.
    m_banner->setAttackFrameCallback(CallbackStruct::create([this](Node*) { reveal(); }));
    m_banner->startAnimation(kBannerOpening, false);
}

void AccountPopUpUI::addButtons()
{
    // As a child of m_rows this button appears together with the rows.
    m_continueButton = layout::addButton(m_rows, m_buttons, yellowButton("gameUI/gameUI/jiesuan-zi5.png"),
                                         centered(kButtonsHeight));
    // With a start stage of 0 or 1 the method ends here: the continue button stays in the middle
    // and m_hangarButton stays null, which the other methods have to allow for.
    if (startMaxStage() < kLastOpeningStage)
        return;
    m_continueButton->setPosition(rightOfPair(m_continueButton, kButtonsHeight));
    // This one is a child of the popup itself, because it must be able to lie above the guide's
    // dimmer. It therefore has to be hidden here and shown by reveal() on its own.
    m_hangarButton = layout::addButton(this, m_buttons, blueButton("gameUI/gameUI/jiesuan-zi6.png"),
                                       leftOfPair(m_continueButton, kButtonsHeight), kGuidedZ);
    m_hangarButton->setVisible(false);
}

void AccountPopUpUI::addGuide()
{
    m_guideDimmer = Utilities::getInstance()->createHighlightArea(PointingHand::kDimColor, {});
    addChild(m_guideDimmer, kGuideDimmerZ);
    // Dimmer and hand wait for the end of the banner's opening; animationDidFinish() brings them
    // in.
    m_guideDimmer->setVisible(false);
    m_guide = layout::add(this, PointingHand::create(), m_hangarButton->getPosition(), kGuidedZ);
}

bool AccountPopUpUI::isShowGuide()
{
    // The guide is due when the fight began at stage 2, the strengthening guide is not yet marked
    // as done, and the best plane owned can still gain a level.
    return startMaxStage() == kLastOpeningStage && !client::user().isStrengthenGuide &&
           client::user().planeLevel(client::userBusiness().getOwnBestPlaneId()) < kMaxPlaneLevel;
}

void AccountPopUpUI::reveal()
{
    // The banner's cue and many later calls from cycle() all arrive here. Without this test the
    // board would unfold again and the offer open again in each frame.
    if (m_board->isVisible())
        return;
    m_board->setVisible(true);
    m_rows->setVisible(true);
    unfold(m_board);
    if (m_hangarButton)
        m_hangarButton->setVisible(true);
    // The offer needs a start stage above 2 and the guide one of exactly 2, so the two never meet
    // on one result.
    if (startMaxStage() > kLastOpeningStage && client::gifts().isShowDiscountGiftInFightResult()) {
        if (auto* offer = DiscountGiftPopUpUI::createWithAttribute(this, DiscountGiftPopUpUI::kContextResult))
            offer->show(IUIConst::kPopUpDiscountGift);
    }
}

void AccountPopUpUI::cycle(float)
{
    m_banner->cycle();
    // A damaged banner never gives its cue, and there would be no way on.
    if (!m_banner->isPlaying() || m_banner->getAnimationId() == kBannerIdle)
        reveal();
    if (m_guide)
        m_guide->cycle();
}

void AccountPopUpUI::animationDidFinish(AnimationElement*)
{
    // The idle animation is started without looping, and its own end leads back here, which keeps
    // it going.
    m_banner->startAnimation(kBannerIdle, false);
    // Later rounds of the idle animation also pass here; the visibility test keeps them from
    // setting off a hand that already shows.
    if (m_guide && !m_guide->isVisible()) {
        m_guideDimmer->setVisible(true);
        m_guide->point();
    }
}

bool AccountPopUpUI::handleEvent(XTouchEvent* event)
{
    if (!PopupUILayer::handleEvent(event))
        return false;
    // While there is a guide the touch goes to the hangar button alone, so the continue button
    // cannot be used to get past it.
    return m_guide ? m_hangarButton->handleEvent(event) : m_buttons->handleEvent(event);
}

void AccountPopUpUI::actionPerformed(XActionEvent* event)
{
    // A second press that arrives after close() must not change the game state twice.
    if (isClosed())
        return;
    close();
    // Continue leads on when the fight began at stage 2 or lower and the stage just won is 0 or 1.
    // After stage 2 or a later one it leaves the battle just as the hangar button does.
    if (event->getSource() == m_continueButton && startMaxStage() <= kLastOpeningStage &&
        client::fight().stageIndex < kLastOpeningStage)
        goOn();
    else
        leaveBattle();
}

void AccountPopUpUI::goOn()
{
    FightBusiness& fight = client::fight();
    // The cast gives null if the popup was opened by something other than the battle; the offers
    // are then passed over and the next stage loads.
    auto* battle = dynamic_cast<GS_Game*>(getDelegate());
    // An offer leads on by itself.
    if (fight.stageIndex == kStageBeforeOffers && battle && battle->checkGift())
        return;
    // Set before loading, because the next result reads it: after stage 1 it becomes 2, which
    // brings the hangar button and perhaps the guide.
    fight.startMaxStage = fight.stageIndex + 1;
    GS_Game::loadStage(fight.stageIndex + 1);
}

void AccountPopUpUI::leaveBattle()
{
    // The ending needs the last stage to be won in a fight that also began with it as the furthest
    // stage, by a player not yet marked as having finished the game. Otherwise the way leads to
    // the hangar.
    const bool hasWonTheGame = client::fight().stageIndex == kLastStageIndex &&
                               startMaxStage() == kLastStageIndex && !client::user().isGamePass;
    SceneManager::getInstance()->replaceGameState(hasWonTheGame ? kStateEnding : kStateHangar);
}
