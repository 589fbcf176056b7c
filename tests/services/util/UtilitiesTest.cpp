/*
 * Checks the free-standing helpers: random draws, geometry, text handling, dates, logging and
 * screenshots. Most tests are tables of inputs and results that settle the edges, such as empty or
 * malformed text, swapped bounds and values out of range. Random state, time zone, clock and log
 * sink are global to the process, so a test sets the ones it depends on first.
 */
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/gfx/Image.h"
#include "engine/io/Files.h"
#include "engine/nodes/ColorLayer.h"
#include "services/util/DateTimeUtil.h"
#include "services/util/FreeFunctions.h"
#include "services/util/StringUtil.h"
#include "services/util/XTool.h"
#include "support/GameFixture.h"

#include <gmock/gmock.h>
#include <set>

using namespace engine;
using testing::ElementsAre;

namespace {

TEST(Random, IsTheSequenceOfLrand48AndNobodyElseCanDisturbIt)
{
    srand48(1750000000);
    const long expected[] = {lrand48(), lrand48()};
    XTool::seedRandom(1750000000);
    EXPECT_EQ(XTool::nextRandom(), expected[0]);
    // Advances the C library's generator. The next value must still be the second expected one, as
    // XTool keeps a state of its own.
    lrand48();
    EXPECT_EQ(XTool::nextRandom(), expected[1]);
}

TEST(Random, BoundsAndWeightsHold)
{
    std::set<int> drawn;
    for (int seed = 0; seed < 2000; ++seed) {
        // Seeding again before each draw gives all the functions the same underlying number, so
        // their results can be compared with percent.
        const auto afterSeeding = [seed](auto draw) { return XTool::seedRandom(seed), draw(); };
        const int percent = afterSeeding(XTool::getRndPercent);
        ASSERT_EQ(afterSeeding([] { return XTool::isPercentBool(0.3f); }), percent < 30) << percent;
        ASSERT_EQ(afterSeeding([] {
                      return XTool::getRndIndexInPercents(std::array{50, 30, 20});
                  }),
                  (percent >= 50) + (percent >= 80));
        // The bounds come in the wrong order on purpose, and both ends can be drawn.
        drawn.insert(XTool::getNextRnd(3, 1));
    }
    EXPECT_THAT(drawn, ElementsAre(1, 2, 3));
    EXPECT_EQ(XTool::getRndIndexInPercents({}), -1);
    // The width of this range does not fit in a long long, so a plain subtraction of the bounds
    // would overflow.
    EXPECT_LT(randomSection(LLONG_MIN, LLONG_MAX, 0), 0);
}

TEST(Geometry, DirectionsAndOverlaps)
{
    // The line angle runs counterclockwise from the right. The rotation is 270 minus it, brought
    // into 0 to 360: for 1,1 that is 270 - 45 = 225. Two equal points have no direction and give
    // 90 for both.
    const struct {
        float x, y, line, rotation;
    } cases[] = {{0, 0, 90, 90},   {1, 0, 0, 270},    {1, 1, 45, 225}, {0, 1, 90, 180},  {-1, 1, 135, 135},
                 {-1, 0, 180, 90}, {-1, -1, 225, 45}, {0, -1, -90, 0}, {1, -1, -45, 315}};
    for (const auto& c : cases) {
        EXPECT_NEAR(XTool::getLineDegrees(0, 0, c.x, c.y), c.line, 1e-3) << c.x << "," << c.y;
        EXPECT_NEAR(XTool::getRotateDegrees(0, 0, c.x, c.y), c.rotation, 1e-3) << c.x << "," << c.y;
    }
    EXPECT_EQ(XTool::getBezier(0, 1, 3, 8, 0.25f), 0.96875f);
    // Edges that touch count as an overlap of width 0; a gap, as in the next case, gives no
    // rectangle.
    EXPECT_EQ(XTool::getRectIntersected(0, 0, 10, 10, 10, 7, 5, 5), Rect(10, 7, 0, 3));
    EXPECT_FALSE(XTool::getRectIntersected(0, 0, 10, 10, 0, 10.5f, 5, 5));
}

TEST(Texts, SplittingAndNumbers)
{
    EXPECT_THAT(StringUtil::split("1||3|", "|"), ElementsAre("1", "", "3", ""));
    EXPECT_THAT(StringUtil::split("", "|"), ElementsAre(""));
    // Here each character of the second argument separates, and empty pieces are dropped, unlike
    // in StringUtil::split().
    EXPECT_THAT(XTool::split(";1,,2;", ",;"), ElementsAre("1", "2"));
    // Reading stops at the first character that does not belong to the number. No digits give 0,
    // and too large a value is clamped.
    EXPECT_THAT(StringUtil::toInts({" +12.7x", "-3", "x", "99999999999"}), ElementsAre(12, -3, 0, INT_MAX));
    EXPECT_THAT(StringUtil::toFloats({" -.5,", "nan", ""}), ElementsAre(-0.5f, 0, 0));
    EXPECT_EQ(hexToInt("fF"), 255);
    // A character that is no hex digit still takes up a place, with the value 0: 1 * 16 + 0.
    EXPECT_EQ(hexToInt("1g"), 16);
    EXPECT_EQ(XTool::hexStringToInt("0x1f"), 31u);
}

TEST(Texts, Formatting)
{
    // The replacement contains the pattern, so a search that went over its own output again would
    // not end.
    std::string doubled = "a-a";
    StringUtil::str_replace(doubled, "a", "aa");
    const std::pair<std::string, std::string> cases[] = {
        {doubled, "aa-aa"},
        {StringUtil::formatFloat(14.0, 0), "14"},
        {StringUtil::formatFloat(2.336, 0), "2.34"},
        {StringUtil::int2String(-12), " - 12"},
        {StringUtil::addColorAndRimTag("x", "f00", "000"), "<c=f00><r=000>x</r></c>"},
        {XTool::trim("  a b "), "a b"},
        {XTool::getUtf8SubString("a苍鹭b", 1, 2), "苍鹭"},
        {XTool::getUtf8SubString("a苍鹭b", 2, -1), "鹭b"},
        {XTool::replaceString("Bad, so bad", "bad|x*"), "*, so *"},
        {XTool::replaceString("kept", "("), "kept"},
        {dateStringWithInterval(25 * 3600 + 61), "01:01:01"},
        {convertFileLengthToString(1536), "1.5K"},
        {stringValueFromNumber(123456), "12万"},
    };
    // Worth noting among the cases: a pattern that can match nothing, like x*, adds no stars
    // between letters, an invalid pattern leaves the text alone, and whole days drop out of the 25
    // hours.
    for (const auto& [made, expected] : cases)
        EXPECT_EQ(made, expected);
}

TEST(Texts, CodePointsSurviveAndBrokenSequencesAreDropped)
{
    // One character each of one, two, three and four bytes.
    const std::string text = "aé鹭🚀";
    EXPECT_THAT(StringUtil::s2wcv(text), ElementsAre(L'a', L'é', L'鹭', L'🚀'));
    EXPECT_EQ(StringUtil::wcv2s(StringUtil::s2wcv(text)), text);
    EXPECT_THAT(StringUtil::s2wcv("\x80z\xe9\xb9"), ElementsAre(L'z'));
    // Four bytes carry 21 bits, and this value needs 22. Nothing is written, so the null buffer is
    // not touched.
    EXPECT_EQ(StringUtil::UniCharToUTF8(0x200000, nullptr), 0);
    EXPECT_THAT(StringUtil::wcSub(StringUtil::s2wcv(text), 3, 9), ElementsAre(L'🚀'));
}

TEST(Calendar, DatesAndLogStampsAreLocalAndComeFromTheClock)
{
    // The sign in a POSIX zone is reversed: this is eight hours ahead of UTC, so 16:15 on the 30th
    // is already 00:15 on the 31st.
    setenv("TZ", "CST-8", true);
    tzset();
    Clock::simulate(1769789700'000); // 30 January 2026, 16:15 UTC
    EXPECT_EQ(DateTimeUtil::getCurDateNumber(), 20260131);
    EXPECT_EQ(XTool::getCurTime(), "2026-1-31 0:15:0");
    EXPECT_EQ(XTool::convertStringToTimestamp("2026-01-31\n", " 00:15:00"), 1769789700);

    std::string logged;
    setLogSink([&](const std::string& line) { logged = line; });
    XTool::logError("%d%%", 5);
    // The sink refers to a local variable and must be gone before the test returns.
    setLogSink({});
    EXPECT_EQ(logged, "2026/01/31 00:15:00 \tError: 5%");
}

using Screenshot = SceneFixture;

TEST_F(Screenshot, IsAJpegOfTheNodeInTheWritableFolder)
{
    const std::string path = XTool::doScreenshotAndBackPath(ColorLayer::create(Color{200, 0, 0}), 0, 1);
    EXPECT_EQ(path, Files::writableFolder() + "screenshot0.jpg");
    const Image picture = Image::decode(Files::read(path).value_or(Bytes()));
    // A failed read or decode stops here, before a pixel is asked for. JPEG is lossy, hence the
    // tolerance in the next check.
    ASSERT_EQ(picture.width(), 480);
    EXPECT_NEAR(picture.at(240, 400).r, 200, 5);
}

} // namespace
