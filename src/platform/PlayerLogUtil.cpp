/*
 * Formats each gameplay event as values joined by "|" and sends it at once through report(), which
 * passes it to ZtCommunity::reportEmigrated with its event number. The values come from the
 * arguments, from client::user() and from device queries at the moment of the call. No state is
 * kept between events, so they may be submitted in any order.
 */
#include "platform/PlayerLogUtil.h"

#include "gamedata/client/Client.h"
#include "gamedata/profile/UserEntity.h"
#include "platform/PlatformFunction.h"
#include "platform/ZtCommunity.h"
#include "services/util/DateTimeUtil.h"
#include "services/util/StringUtil.h"
#include "services/util/XTool.h"

namespace {

enum Event {
    kEventDefenseButton = 1,
    kEventDailyGift = 2,
    kEventCutSceneSkipped = 3,
    kEventStageCleared = 4,
    kEventFourthStageReached = 5,
    kEventPurchase = 6,
    kEventLotteryDraw = 8,
    kEventLotteryClosed = 9,
    kEventGiftShown = 9,
    kEventDevice = 10,
};

PlayerLogUtil* instance = nullptr;

void report(Event event, const std::string& text)
{
    ZtCommunity::reportEmigrated(text, event, true);
}

long long secondsSinceFirstStart()
{
    return XTool::getSysTime() - client::user().firstGameDatetime;
}

} // namespace

PlayerLogUtil* PlayerLogUtil::getInstance()
{
    if (!instance)
        instance = new PlayerLogUtil;
    return instance;
}

void PlayerLogUtil::destoryInstance()
{
    // The pointer is cleared before the release, so a later getInstance() builds a new object
    // instead of returning the released one.
    if (instance)
        std::exchange(instance, nullptr)->release();
}

void PlayerLogUtil::submitClickDefenseButton()
{
    report(kEventDefenseButton, "1");
}

void PlayerLogUtil::submitBuyDailyGift()
{
    report(kEventDailyGift, "1");
}

void PlayerLogUtil::submitCGSkip()
{
    report(kEventCutSceneSkipped, "1");
}

void PlayerLogUtil::submitPassStageInfo(int stage, int lives, int bombs, int shields, int plane,
                                        int planeLevel)
{
    // Six values in argument order: stage 3 with 2 lives, 1 bomb, 0 shields and plane 1 at level 4
    // gives "3|2|1|0|1|4".
    report(kEventStageCleared,
           StringUtil::format("%d|%d|%d|%d|%d|%d", stage, lives, bombs, shields, plane, planeLevel));
}

void PlayerLogUtil::submitPassStage4Datetime()
{
    report(kEventFourthStageReached, StringUtil::format("%lld", secondsSinceFirstStart()));
}

void PlayerLogUtil::submitPayDatetime(int payPoint)
{
    // Sent in whole minutes, as the division drops the remainder: 150 seconds after the first
    // start becomes 2.
    report(kEventPurchase, StringUtil::format("%d|%lld", payPoint,
                                              secondsSinceFirstStart() / DateTimeUtil::kSecondsPerMinute));
}

void PlayerLogUtil::submitLotteryTimes(int count)
{
    report(kEventLotteryDraw, StringUtil::format("%d", count));
}

void PlayerLogUtil::submitLotteryCloseViewWiatTime(int how, int seconds)
{
    report(kEventLotteryClosed, StringUtil::format("%d|%d", how, seconds));
}

void PlayerLogUtil::submitGiftInfo(int gift)
{
    const int stage = client::user().curActivateMaxStage;
    // A finished game is sent as kLastStageIndex + 1, which tells it from one that has only
    // reached the last stage.
    const bool finished = stage == kLastStageIndex && client::user().isGamePass;
    report(kEventGiftShown, StringUtil::format("%d|%d", gift, finished ? stage + 1 : stage));
}

void PlayerLogUtil::submitDeviceInfo()
{
    PlatformFunction* device = XTool::getSharedPlatformFunction();
    // Copied before the next query, which would overwrite this text.
    const std::string name = PlatformFunction::orEmpty(device->getDevicePlatform());
    const std::string resolution = PlatformFunction::orEmpty(device->getDeviceResolution());
    report(kEventDevice, name + "|" + resolution);
}
