/*
 * Bakes small drawings and animation tables into a movie file and checks the positions, timing and
 * bytes that come out. The fixture writes the sources, runs the bake and hands back the finished
 * movie, whose frames hold quads that point into rectangles of a sheet. Tests then read these
 * numbers directly, or work out from quad and sheet where a marked pixel would land on the screen.
 */
#include "support/BakeFixture.h"

#include <cmath>
#include <numbers>
#include <zlib.h>

using namespace bake;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The size goes in as the room in the buffer and comes back as the inflated length, so a stream of
// more than 1024 bytes fails the check. The high half of each byte is written first.
std::string inflatedHex(const Bytes& stream)
{
    unsigned char bytes[1024];
    uLongf size = sizeof bytes;
    EXPECT_EQ(uncompress(bytes, &size, reinterpret_cast<const Bytef*>(stream.data()), stream.size()), Z_OK);
    std::string hex;
    for (size_t i = 0; i < size; ++i)
        hex += {"0123456789abcdef"[bytes[i] >> 4], "0123456789abcdef"[bytes[i] & 15]};
    return hex;
}

class AnimationBaking : public BakeFixture {
protected:
    // The pieces are "red", a square of 20 about the origin with one green pixel at (3, -6), and "blue".
    AmFile build(const std::string& animations)
    {
        writeSvg("art/shared/pieces.svg",
                 R"(<g id='red'><rect x='-10' y='-10' width='20' height='20' fill='#f00'/>
            <rect x='3' y='-6' width='1' height='1' fill='#0f0'/></g>
            <rect id='blue' canvas='0 0 8 8' width='8' height='8' fill='#00f'/>)");
        // The text lands inside the am table, so a test can also set fields of the whole file,
        // such as body, ahead of its animations.
        write("art/a.toml", "[[am]]\nfile = 'a.am'\nsheets = ['s.png']\n" + animations);
        run();
        EXPECT_THAT(plan->errors(), IsEmpty());
        return art->movies.at("a.am").build();
    }

    // Where a player would draw the middle of the green pixel.
    Point greenSpot(const AmFile& file, const AmFile::Quad& quad) const
    {
        const Image sheet = image("s.png");
        const int index =
            static_cast<int>(std::ranges::find(sheet.pixels, 0xFF00FF00) - sheet.pixels.begin());
        // The spot is first measured from the corner of its rectangle, then mirrored, scaled,
        // turned and moved. The order matters: turning before an uneven scale, or moving before
        // the turn, would land elsewhere.
        const AmFile::Rect& rect = file.imageFiles[quad.imageFile].rects[quad.rect];
        const double across = index % sheet.width + 0.5 - rect.x;
        const double x = quad.scaleX * (quad.flipped ? rect.width - across : across);
        const double y = quad.scaleY * (index / sheet.width + 0.5 - rect.y);
        const double angle = quad.rotation * std::numbers::pi / 180;
        return {quad.x + x * std::cos(angle) - y * std::sin(angle),
                quad.y + x * std::sin(angle) + y * std::cos(angle)};
    }
};

} // namespace

TEST(AmFileBytes, FollowTheFormat)
{
    AmFile file;
    file.imageFiles = {{"s", {{1, 2, 3, 4}}}};
    file.frames = {{{{0, 7, -5, 6, 90, true, 1, 2, 0.5}}, {9, 10, 11, 12}, {13, 14, 15, 16}}};
    file.animations = {{{8, 3, true}}};
    // Numbers are written with the high byte first: -5 becomes fffb, 90 becomes 005a and the scale
    // 2 becomes the float 40000000. Lists and the name have their length in front, and the event
    // flag is the closing 01.
    EXPECT_EQ(inflatedHex(file.encode()), "000000640000000000000000"
                                          "00010001730100010001000200030004"
                                          "0001000100000007fffb0006005a013f80000040000000003f000000"
                                          "0009000a000b000c000d000e000f0010"
                                          "000100000001000800030000" +
                                              std::string(32, '0') + "01");
}

TEST_F(AnimationBaking, KeepsThePivotOfASpinSteady)
{
    const AmFile file =
        build("animations.spin = { length = 50, layers = [{ piece = 'red', pivot = [3.5, -5.5], "
              "x = 20, rotate = [0, 360], mirror = true }] }");
    ASSERT_EQ(file.frames.size(), 50u);
    std::vector<double> errors;
    for (const AmFile::Frame& frame : file.frames) {
        for (const AmFile::Quad& quad : frame.quads) {
            const Point spot = greenSpot(file, quad);
            // The pivot is the middle of the green pixel, so a turn must leave it at 3.5 + 20 =
            // 23.5 across and -5.5 down. The mirrored copy has it at -23.5.
            errors.push_back(std::hypot(spot.x - (quad.flipped ? -23.5 : 23.5), spot.y + 5.5));
        }
    }
    // Plain rounding of the corner has a median error of 0.4.
    std::ranges::sort(errors);
    EXPECT_LT(errors[errors.size() / 2], 0.25);
    // Corners are whole numbers, so each axis can be off by 0.5, and the worst distance is the
    // root of 0.5, about 0.707.
    EXPECT_LT(errors.back(), 0.71);
}

TEST_F(AnimationBaking, ALoopStopsShortOfItsLastValueAndASinglePlayReachesIt)
{
    const AmFile file = build(R"(
        animations.loop = { length = 4, layers = [{ name = 'a', piece = 'blue', x = [0, 12] }] }
        animations.single = { from = 'loop', once = true }
        animations.eased = { from = 'single', layers = [{ name = 'a', x = { 1 = 0, 4 = [12, 'in'] } }] }
        animations.carried = { from = 'loop', layers = [{ name = 'a', parent = 'b' }, { name = 'b', scale = 2, x = 1 }] })");
    const auto places = [&](int id) {
        std::vector<int> xs;
        // Each frame counts as often as it lasts, which gives one place per tick even where equal
        // ticks were joined.
        for (const AmFile::TimedFrame& timed : file.animations[id])
            xs.insert(xs.end(), timed.duration, file.frames[timed.frame].quads.at(0).x);
        return xs;
    };
    // The loop divides 12 by its 4 ticks and never shows 12, as the next round begins there. A
    // single play divides by 3 and ends on it.
    EXPECT_THAT(places(0), ElementsAre(0, 3, 6, 9));
    EXPECT_THAT(places(1), ElementsAre(0, 4, 8, 12));
    // The key at 4 falls on the last tick, 3, in a single play. Tick 2 is then halfway from tick
    // 1, and easing in gives 0.5 * 0.5 * 12 = 3.
    EXPECT_THAT(places(2), ElementsAre(0, 0, 3, 12));
    // The parent scales before it moves its child: 2 * 3 + 1 = 7.
    EXPECT_THAT(places(3), ElementsAre(1, 7, 13, 19));
}

TEST_F(AnimationBaking, AnEventIsAFrameOfOneTickAndSkippedIdsAreEmpty)
{
    const AmFile file = build("body = [4, 6]\nanimations.fire = { id = 2, length = 9, events = [3], "
                              "attack = { 7 = [0, 0, 5, 5] }, layers = [{ piece = 'red' }] }");
    std::vector<std::pair<int, bool>> timing;
    for (const AmFile::TimedFrame& timed : file.animations.at(2))
        timing.emplace_back(timed.duration, timed.isEvent);
    // The ticks split into 0 to 2, the event at 3, 4 to 6, and 7 to 8 with the attack box. The
    // first three parts share one stored frame, so the attack box is in frame 1.
    EXPECT_EQ(timing, (decltype(timing){{3, false}, {1, true}, {3, false}, {2, false}}));
    EXPECT_EQ(file.frames.at(0).bodyBox, (AmFile::Rect{-2, -3, 4, 6}));
    EXPECT_EQ(file.frames.at(1).attackBox, (AmFile::Rect{0, 0, 5, 5}));

    const AnimationFileInfo* info = plan->catalogue().findAnimationFile("a.am");
    EXPECT_EQ(info->find("fire"), info->find(2));
    EXPECT_EQ(info->find(1), nullptr);
}

TEST_F(AnimationBaking, AFileFollowsItsSheetWhenAnotherSourceAddsToIt)
{
    const std::string still = "animations.still = { layers = [{ piece = 'blue' }] }";
    build(still);
    write("art/b.toml",
          "[[am]]\nfile = 'b.am'\nsheets = ['s.png']\nanimations.x = { layers = [{ piece = 'red' }] }");
    const AmFile file = build(still);
    // The second source changes the sheet, so the file on disk must have been written again with
    // the new rectangles, though its own source is the same.
    EXPECT_EQ(readFile(resource("a.am")), file.encode());

    // A piece with a canvas has its edge repeated, so that filtering finds no seam and no neighbour.
    const Image sheet = image("s.png");
    const AmFile::Rect rect = file.imageFiles[0].rects.at(0);
    EXPECT_EQ(sheet.at(rect.x - 1, rect.y - 1), 0xFF0000FF);
    EXPECT_EQ(sheet.at(rect.x + rect.width, rect.y + rect.height), 0xFF0000FF);
    // The one pixel less is the green one. An exact count also shows that the red piece, which has
    // no canvas, gets no repeated edge.
    EXPECT_EQ(std::ranges::count(sheet.pixels, 0xFFFF0000), 20 * 20 - 1);
}
