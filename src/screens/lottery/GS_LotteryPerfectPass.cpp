/*
 * Leads the player through the lottery's views over one shared LotteryDraws. A button in a view
 * arrives as a command in onLotteryCommand(), which asks for draws, swaps views or leaves. A free
 * draw shows its result at once, while a paid one is made by the payment's callback and shown when
 * the payment event reaches eventCallback(). Both paths meet in showResult(), which clears what
 * lies on top, refreshes the board and puts up the new result. The board stays below the result
 * and the leave layer throughout.
 */
#include "screens/lottery/GS_LotteryPerfectPass.h"

#include "app/Utilities.h"
#include "engine/actions/Actions.h"
#include "gamedata/client/Client.h"
#include "gamedata/client/HeronData.h"
#include "gamedata/profile/IPersistenceConst.h"
#include "gamedata/profile/UserEntity.h"
#include "platform/PlayerLogUtil.h"
#include "platform/ZtLibSDKUtil.h"
#include "platform/ZtPayEvent.h"
#include "screens/lottery/LotteryBoard.h"
#include "screens/lottery/LotteryFiveResult.h"
#include "screens/lottery/LotteryLeaveLayer.h"
#include "screens/lottery/LotteryOnceResult.h"
#include "screens/shop/BuySecondPopUpUi.h"
#include "screens/shop/CongratulationsToObtain.h"
#include "screens/shop/ShopRoutes.h"
#include "services/sound/NSound.h"
#include "services/storage/UserDefaultUtil.h"
#include "services/util/XTool.h"
#include "ui/Layout.h"
#include "ui/popups/UIEvent.h"

using namespace engine;

namespace {

constexpr std::uint8_t kDimOpacity = 180;
// In effect until the next touch.
constexpr float kTipSeconds = 300;

void announce(kSound sound, const char* tip)
{
    client::sound().playEffect(sound);
    Utilities::getInstance()->showTipDialog(tip, kTipSeconds);
}

void announceFirstShard()
{
    announce(kSoundLotteryFirstShard, "抽到上古碎片！收集五枚可以组成价值29元的“上古战神”，继续加油！");
}

void announceAllShards()
{
    announce(kSoundLotteryPlane, "恭喜获得五枚碎片，上古战神组合完成，继续游戏吧！");
}

void dismiss(LotteryView*& view)
{
    // The member is null before the view goes, so frontView() cannot return a removed one.
    if (view)
        std::exchange(view, nullptr)->removeFromParent();
}

void dismiss(Ref<PopupUILayer>& popUp)
{
    // The local reference keeps the pop-up alive until close() returns, though the member is
    // already empty.
    if (const Ref<PopupUILayer> closing = std::exchange(popUp, nullptr))
        closing->close();
}

} // namespace

bool GS_LotteryPerfectPass::init(PopupUIDelegate* opener)
{
    // Comes first because the board reads the draws. An empty list ends here too, before the music
    // changes or the profile records the lottery as offered.
    m_draws = LotteryDraws::create(HeronData::sharedData()->lottery());
    if (!m_draws || !initDimmed(opener, kDimOpacity))
        return false;
    observe("GS_LotteryPerfectPass");
    client::sound().preloadBackgroundMusic(kMusicMenu);
    client::sound().playBackgroundMusic(kMusicMenu);
    client::user().isLottery = true;
    UserDefaultUtil::getInstance()->saveData(IPersistenceConst::USER_IS_LOTTERY, true);
    m_board = layout::add(this, LotteryBoard::create(this, *m_draws), {});
    return true;
}

void GS_LotteryPerfectPass::cycle(float dt)
{
    // Covered views keep running; only touches are limited to the one in front.
    for (PopupUILayer* popUp : {m_confirmPopUp.get(), m_planeRewardPopUp.get()}) {
        if (popUp)
            popUp->cycle(dt);
    }
    m_board->cycle(dt);
    for (LotteryView* view : {m_result, m_leaveLayer}) {
        if (view)
            view->cycle(dt);
    }
}

PopupUILayer* GS_LotteryPerfectPass::frontPopUp() const
{
    return m_planeRewardPopUp ? m_planeRewardPopUp : m_confirmPopUp;
}

LotteryView* GS_LotteryPerfectPass::frontView() const
{
    // From the top down: leave layer, result, board. The board is the fallback, so there is a view
    // to return as soon as init() has succeeded.
    if (m_leaveLayer)
        return m_leaveLayer;
    return m_result ? m_result : m_board;
}

bool GS_LotteryPerfectPass::handleEvent(XTouchEvent* event)
{
    if (isClosed())
        return false;
    if (PopupUILayer* popUp = frontPopUp())
        popUp->handleEvent(event);
    else
        frontView()->handleEvent(event);
    // Reported as handled whatever the view did with it; only a closed lottery returns false.
    return true;
}

void GS_LotteryPerfectPass::onLotteryCommand(LotteryView* view, LotteryCommand command)
{
    // A press is reported a frame late, when a payment or another press may have covered its view.
    if (frontPopUp() || view != frontView())
        return;
    switch (command) {
    case LotteryCommand::DrawOnce:
        // The result goes even if no draw follows. It may be the very view that sent the command,
        // so view must not be used after this point.
        dismiss(m_result);
        askForOneDraw();
        break;
    // Leaves an open result in place; showResult() replaces it once the batch is there.
    case LotteryCommand::DrawFive: askForFiveDraws(); break;
    case LotteryCommand::Leave: openCloseLayer(); break;
    case LotteryCommand::CloseResult:
        dismiss(m_result);
        // Winning the plane turns closing the result into leaving; otherwise the board is in front
        // again.
        if (m_draws->isPlaneWon()) {
            answerLeaveLayer(kChoseToLeave);
            leave();
        }
        break;
    case LotteryCommand::TakePlane: leave(); break;
    case LotteryCommand::Continue:
        answerLeaveLayer(kChoseToContinue);
        askForOneDraw();
        break;
    case LotteryCommand::Refuse:
        answerLeaveLayer(kChoseToLeave);
        leave();
        break;
    case LotteryCommand::CloseLeaveLayer: answerLeaveLayer(kChoseToClose); break;
    }
}

void GS_LotteryPerfectPass::askForOneDraw()
{
    // A free draw needs no confirmation. When the list has run out, nothing happens on either
    // path.
    if (m_draws->freeDraws() > 0)
        clickTheLotteryBtn();
    else if (m_draws->canDraw(1))
        openConfirmation(UIEvent::EVENT_TYPE_LOTTERY_ONCE);
}

void GS_LotteryPerfectPass::askForFiveDraws()
{
    if (m_draws->canDraw(LotteryDraws::kBatchSize))
        openConfirmation(UIEvent::EVENT_TYPE_LOTTERY_FIVE);
}

void GS_LotteryPerfectPass::openConfirmation(int type)
{
    m_confirmPopUp = BuySecondPopUpUi::createWithAttribute(this, type);
    m_confirmPopUp->show(IUIConst::kPopUpLotteryConfirm);
}

void GS_LotteryPerfectPass::clickTheLotteryBtn()
{
    if (!m_draws->canDraw(1))
        return;
    if (m_draws->freeDraws() > 0) {
        m_draws->onceLottery();
        openLotteryRewardOnce();
    } else {
        // The callback holds the draws and not this pop-up, so it can still grant the prize after
        // the lottery has closed.
        ZtLibSDKUtil::getInstance()->pay(kPayLotteryOnce, [draws = m_draws] { draws->onceLottery(); });
    }
}

void GS_LotteryPerfectPass::clickTheLotteryFiveBtn()
{
    if (!m_draws->canDraw(LotteryDraws::kBatchSize))
        return;
    if (m_draws->freeDraws() > 0) {
        m_draws->fiveLottery();
        openLotteryRewardFive();
    } else {
        // As with a single draw, no result is opened here: onPaid() does that when the event
        // arrives.
        ZtLibSDKUtil::getInstance()->pay(kPayLotteryFiveTimes, [draws = m_draws] { draws->fiveLottery(); });
    }
}

void GS_LotteryPerfectPass::eventCallback(Object* event)
{
    // Payments and pop-up answers share this one entry and are told apart by class; other events
    // are dropped.
    if (const auto* payment = dynamic_cast<ZtPayEvent*>(event))
        onPaid(payment->getType());
    else if (const auto* answer = dynamic_cast<UIEvent*>(event))
        onPopUpAnswered(answer->getType());
}

// The payment has made its draws already.
void GS_LotteryPerfectPass::onPaid(int type)
{
    // A payment whose draw was refused, because the list had too few rows left, leaves the outcome
    // empty. There is no result to show then, and the payment is not logged here either.
    if (m_draws->outcome().rows.empty())
        return;
    if (type == ZtPayEvent::EVENT_TYPE_LOTTERY_ONCE_SUCCESS) {
        openLotteryRewardOnce();
        PlayerLogUtil::getInstance()->submitPayDatetime(kPayLotteryOnce);
    } else if (type == ZtPayEvent::EVENT_TYPE_LOTTERY_FIVE_TIMES_SUCCESS) {
        openLotteryRewardFive();
        PlayerLogUtil::getInstance()->submitPayDatetime(kPayLotteryFiveTimes);
    }
}

void GS_LotteryPerfectPass::onPopUpAnswered(int type)
{
    if (type == UIEvent::EVENT_TYPE_LOTTERY_ONCE || type == UIEvent::EVENT_TYPE_LOTTERY_FIVE) {
        dismiss(m_confirmPopUp);
    } else if (type == UIEvent::EVENT_TYPE_LOTTERY_GET_PLANE4 ||
               type == UIEvent::EVENT_TYPE_LOTTERY_GET_PLANE5) {
        dismiss(m_planeRewardPopUp);
        // Whichever plane was shown: one batch may bring both.
        if (m_draws->isPlaneWon())
            leave();
    }
}

void GS_LotteryPerfectPass::openLotteryRewardOnce()
{
    showResult(LotteryOnceResult::create(this, *m_draws));
}

void GS_LotteryPerfectPass::openLotteryRewardFive()
{
    showResult(LotteryFiveResult::create(this, *m_draws));
    // The plane's pop-up waits for the rows to be revealed. The delay runs on the result view and
    // not on this pop-up, so it belongs to that batch.
    if (m_draws->outcome().wonPlane != 0) {
        m_result->runAction(act::sequence({act::delay(LotteryFiveResult::kRevealSeconds),
                                           act::call([this] { fiveLotteryGetPlaneCallBack(); })}));
    }
}

void GS_LotteryPerfectPass::showResult(LotteryView* result)
{
    dismiss(m_confirmPopUp);
    // While the host takes its time, the player may have gone anywhere in the lottery.
    dismiss(m_leaveLayer);
    dismiss(m_result);
    m_board->refresh(*m_draws);
    m_result = layout::add(this, result, {});

    // Due only after a single draw: fiveLottery() leaves the flag false, so a batch never brings
    // this tip.
    if (m_draws->outcome().isFirstShardTipDue)
        announceFirstShard();
    if (m_draws->outcome().completesShards)
        announceAllShards();
}

void GS_LotteryPerfectPass::fiveLotteryGetPlaneCallBack()
{
    // The outcome names one plane even if the batch brought two: the last one granted.
    const int plane = m_draws->outcome().wonPlane;
    // The event names count one higher than the items: kItemPlane3 goes with GET_PLANE4, the other
    // plane with GET_PLANE5.
    const int type = plane == kItemPlane3 ? UIEvent::EVENT_TYPE_LOTTERY_GET_PLANE4
                                          : UIEvent::EVENT_TYPE_LOTTERY_GET_PLANE5;
    m_planeRewardPopUp = CongratulationsToObtain::create(this, type, {{plane, 0}});
    m_planeRewardPopUp->show(IUIConst::kPopUpReward);
    if (m_draws->shardCount() == LotteryDraws::kShardsInPlane)
        announceAllShards();
}

void GS_LotteryPerfectPass::openCloseLayer()
{
    // answerLeaveLayer() measures from here: opened at 1000 and answered at 1007, the layer is
    // reported with 7 seconds.
    m_leaveLayerOpenTime = XTool::getSysTime();
    m_leaveLayer = layout::add(this, LotteryLeaveLayer::create(this, *m_draws), {});
}

void GS_LotteryPerfectPass::answerLeaveLayer(LeaveChoice choice)
{
    // Leaving with the plane is reported as an answer too, though nothing was asked.
    const long long seconds = m_leaveLayer ? XTool::getSysTime() - m_leaveLayerOpenTime : 0;
    PlayerLogUtil::getInstance()->submitLotteryCloseViewWiatTime(choice, static_cast<int>(seconds));
    dismiss(m_leaveLayer);
}

void GS_LotteryPerfectPass::leave()
{
    close();
    routes::showStageResult();
}

void GS_LotteryPerfectPass::close()
{
    // They point to their opener.
    dismiss(m_confirmPopUp);
    dismiss(m_planeRewardPopUp);
    ShopPopUp::close();
}
