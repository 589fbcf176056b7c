/*
 * Presents a finished batch: its rows slide in one after another while the buttons wait. init()
 * adds the rows, collects the buttons in m_waitingButtons and disables them all. Unless the plane
 * is won, it also schedules fiveLotteryAmCallBack() for kRevealSeconds later. The draws are read
 * only while the view is built; nothing here draws or grants.
 */
#include "screens/lottery/LotteryFiveResult.h"

#include "engine/actions/Actions.h"
#include "gamedata/client/Client.h"
#include "gamedata/profile/ItemIds.h"
#include "screens/lottery/LotteryDraws.h"
#include "screens/lottery/LotteryFiveCell.h"
#include "screens/shop/RewardLayout.h"
#include "services/Common.h"
#include "services/sound/NSound.h"
#include "ui/Layout.h"
#include "ui/widgets/XButton.h"

#include <optional>

using namespace engine;

namespace {

constexpr std::uint8_t kDimOpacity = 128;
constexpr Point kLeaveOffset{151, 211};

constexpr float kFirstRowAboveMiddle = 160;
constexpr float kRowStartX = 500;
// Takes a row from 500 to its resting place at 25.
constexpr Point kRowSlide{-475, 0};
constexpr float kRowInterval = 0.6f;
constexpr float kSlideSeconds = 0.4f;

} // namespace

bool LotteryFiveResult::init(LotteryViewDelegate* delegate, const LotteryDraws& draws)
{
    if (!initView(delegate, kDimOpacity))
        return false;
    reward::playFanfare(this);
    addRows(draws);
    m_waitingButtons = {addButton(this, XButton::createWithHighlight(picture("choujiang_batton_daiji.png")),
                                  kAnchorBottomLeft, Common::viewCenter() + kLeaveOffset,
                                  LotteryCommand::CloseResult)};
    // With the plane won no draw buttons are added and no callback is scheduled: the opener's
    // plane pop-up leads out instead.
    if (!draws.isPlaneWon()) {
        const DrawButtons next = addDrawButtonsOnBase(draws.freeDraws());
        m_waitingButtons.insert(m_waitingButtons.end(), {next.once, next.five});
        runAction(
            act::sequence({act::delay(kRevealSeconds), act::call([this] { fiveLotteryAmCallBack(); })}));
    }
    // Comes after the list is complete, since it reaches only the buttons already in it.
    enableButtons(false);
    return true;
}

void LotteryFiveResult::addRows(const LotteryDraws& draws)
{
    const LotteryDraws::Outcome& batch = draws.outcome();
    constexpr float kRowHeight = LotteryFiveCell::kSize.height;
    std::optional<float> lastShardArrives;
    for (int i = 0; i < std::ssize(batch.rows); ++i) {
        // The third row, i = 2, has its middle at 160 - 2 * 78 = 4 above the view's centre.
        const float middleY = Common::viewCenter().y + kFirstRowAboveMiddle - i * kRowHeight;
        // The first row sets off after 0.6 seconds; the fifth does so after 3.0 and arrives at
        // 3.4.
        const float wait = (i + 1) * kRowInterval;
        Node* cell = layout::add(this, LotteryFiveCell::create(batch.rows[i], batch.firstDrawNumber + i),
                                 {kRowStartX, middleY - kRowHeight / 2});
        cell->runAction(act::sequence({act::delay(wait), act::moveBy(kSlideSeconds, kRowSlide)}));
        // Later rows overwrite earlier ones, so the sound comes once, with the last shard.
        if (LotteryDraws::holds(batch.rows[i], kItemShard))
            lastShardArrives = wait + kSlideSeconds;
    }
    // shardCount() is the total over all draws: a batch that brings just the player's first shard
    // plays no sound here.
    if (lastShardArrives && draws.shardCount() != 1)
        runAction(act::sequence({act::delay(*lastShardArrives), act::call(fiveLotteryGetChipCallBack)}));
}

void LotteryFiveResult::enableButtons(bool enabled)
{
    for (XButton* button : m_waitingButtons)
        button->setStatus(enabled ? kButtonNormal : kButtonDisabled);
}

void LotteryFiveResult::fiveLotteryGetChipCallBack()
{
    client::sound().playEffect(kSoundLotteryShard);
}
