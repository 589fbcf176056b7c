/*
 * Checks the calls between the game and its Java host, which go through JNI: error and thread
 * handling, text conversion and measuring, file services and analytics events. The HostBridge
 * tests run on HostFixture, and takeHostCalls hands out the calls recorded since it was last
 * asked. The first test uses no fixture, because it needs the host to be absent.
 */
#include "engine/gfx/Font.h"
#include "engine/io/Files.h"
#include "gamedata/client/HeronData.h"
#include "gamedata/profile/UserEntity.h"
#include "platform/PlatformFunction.h"
#include "platform/PlayerLogUtil.h"
#include "platform/ZtLibCpp.h"
#include "support/GameFixture.h"

#include <gmock/gmock.h>

#include <thread>

using namespace engine;
using testing::ElementsAre;
using HostBridge = HostFixture;

TEST(WithoutAHost, EveryCallGivesItsDefault)
{
    EXPECT_EQ(ZtAbout::getGameName(), "");
    EXPECT_EQ(ZtAbout::getChannelPayType(), 0);
    EXPECT_FALSE(ZtMenu::isShowMoreGameButton());
    EXPECT_TRUE(ZtPay::isPayUiNeedsConfirm());
    ZtMenu::ExitAction();
    ZtCommunity::uploadData({{"a", "b"}});

    PlatformFunction device;
    // The numeric defaults are not alike: total memory gives -1, the memory left gives 0.
    EXPECT_EQ(device.getTotalMemory(), -1);
    EXPECT_EQ(device.getLeftMemory(), 0);
    EXPECT_EQ(device.getCpuData(), nullptr);
    EXPECT_EQ(device.getTextWidth("字", "", 20), 0);
}

TEST_F(HostBridge, AMissingMethodDoesNotSpoilTheNextCall)
{
    // In JNI a failed method lookup leaves an exception pending, and most calls are not allowed
    // until it is cleared. The name below only arrives if the first call cleaned up.
    EXPECT_FALSE(ZtLibCpp::call<int>("noSuchMethod", 1));
    EXPECT_EQ(ZtAbout::getGameName(), "苍鹭");
}

TEST_F(HostBridge, ANewThreadIsAttachedByItsFirstCall)
{
    // A JNI environment belongs to one thread, so this thread cannot borrow that of the main
    // thread. It has to detach before it ends.
    std::thread([] {
        EXPECT_EQ(ZtAbout::getGameName(), "苍鹭");
        PlatformFunction().detachCurrentThread();
    }).join();
}

TEST_F(HostBridge, TextsTravelBothWaysEvenWhenCutShort)
{
    struct : ZtUserRecordCB {
        void onDownloadSuccess(const std::string&) override { ADD_FAILURE(); }
        void onDownloadFailed(const std::string& text) override { reason = text; }
        std::string reason;
    } download;
    // E5 AD is the start of a three-byte character that is cut off. The pair becomes one
    // replacement character, and the '!' behind it survives. The reason is checked at once, so the
    // callback has to run within the call.
    ZtLibCpp::commnuity.downloadData("存档\xE5\xAD!", &download);
    EXPECT_EQ(download.reason, "no network: 存档\uFFFD!");

    JNIEnv* env = ZtLibCpp::getJNIEnv();
    const jobject map = ZtCommunity::getTreeMap({{"b", "二"}, {"a", "1"}}, env);
    const jmethodID toString = env->GetMethodID(env->GetObjectClass(map), "toString", "()Ljava/lang/String;");
    const jobject text = env->CallObjectMethod(map, toString);
    ASSERT_FALSE(env->ExceptionCheck());
    // A TreeMap sorts by key, so a comes before b although it was put in second.
    EXPECT_EQ(ZtLibCpp::jstring2string(static_cast<jstring>(text)), "{a=1, b=二}");
}

TEST_F(HostBridge, TextIsMeasuredByTheFontThatDrawsIt)
{
    PlatformFunction device;
    const Size drawn = Font::measure("1字E", 20);
    EXPECT_GT(drawn.width, 20);
    // The font name is ignored; the result is that of the font used for drawing.
    EXPECT_EQ(device.getTextWidth("1字E", "any", 20), drawn.width);
    EXPECT_EQ(device.getTextHeight("1字E", "any", 20), drawn.height);
    EXPECT_EQ(device.getTextWidth(nullptr, "any", 20), 0);
}

TEST_F(HostBridge, FileServicesWorkOnThisMachine)
{
    PlatformFunction device;
    const std::string folder = Files::writableFolder() + "相册";
    const std::string first = folder + "/a";
    const std::string second = folder + "/b";
    device.createDirForFile(first.c_str());
    ASSERT_TRUE(Files::write(first, "abc", 3));
    // The space in front of the target path is trimmed, as the returned path shows.
    EXPECT_EQ(device.copyGameScreenPic(first.c_str(), (" " + second).c_str()), second);
    device.deleteFile(first.c_str());
    EXPECT_EQ(device.list(folder.c_str()), "b");
    EXPECT_STREQ(device.getFileMD5(second.c_str()), "900150983cd24fb0d6963f7d28e17f72");

    const char gif[] = "GIF89a\1\0\1\0\x80\0\0\xff\xff\xff\0\0\0,\0\0\0\0\1\0\1\0\0\2\2D\1\0;";
    // The picture contains zero bytes, so its length comes from sizeof, less one for the
    // terminating zero.
    ASSERT_TRUE(Files::write(first + ".gif", gif, sizeof gif - 1));
    EXPECT_TRUE(device.converGifToJpg((first + ".gif").c_str()));
    EXPECT_TRUE(Files::exists(first + ".jpg"));

    // The folder still holds files, which must go with it.
    device.removeDir(folder.c_str());
    EXPECT_FALSE(Files::exists(second));
}

TEST_F(HostBridge, AnalyticsCountFromTheFirstStart)
{
    UserEntity* user = HeronData::sharedData()->userEntity();
    EXPECT_THAT(takeHostCalls(), ElementsAre("event 10 fast device|480x854"));

    PlayerLogUtil* log = PlayerLogUtil::getInstance();
    moveClock(150);
    log->submitPayDatetime(3);
    log->submitPassStage4Datetime();
    user->curActivateMaxStage = kLastStageIndex;
    log->submitGiftInfo(PlayerLogUtil::kGiftLimitTime);
    user->isGamePass = true;
    log->submitGiftInfo(PlayerLogUtil::kGiftLimitTime);
    // 150 appears unchanged in event 5 and as 150 / 60 = 2, cut to a whole number, in event 6. The
    // last stage index is 11, and a passed game counts one further, 12.
    EXPECT_THAT(takeHostCalls(), ElementsAre("event 6 3|2", "event 5 150", "event 9 1|11", "event 9 1|12"));
}
