/*
 * Runs animation players against a small handwritten file and checks their frame order, callbacks,
 * boxes and pixels. Each test's fixture writes that file and two 20 by 20 sheets; play() then puts
 * a player in the scene and run() steps it by hand. Expected frames come from the durations in
 * sampleFile(), and expected pixels from the piece positions there, so a change to the sample
 * moves many results.
 */
#include "anim/AnimationBatchSprite.h"
#include "anim/AnimationElement.h"
#include "bake/core/ByteWriter.h"
#include "engine/gfx/TextureCache.h"
#include "services/Common.h"
#include "support/GlFixture.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

// The values of these three enums are positions in what sampleFile() writes, so the two must be
// kept in the same order.
enum Sheet { kQuadrants, kYellowSheet };
enum Frame { kPlainFrame, kTurnedFrame, kLayeredFrame };
enum Animation { kCycle, kCues, kTurned, kLayered, kBroken, kEmpty };

constexpr Color kYellow{255, 255, 0};
const TextureNames kSheets{"quadrants.png", "yellow.png"};

void writeShorts(bake::ByteWriter& out, std::initializer_list<int> values)
{
    for (const int value : values)
        out.writeShort(value);
}

void writeFrame(bake::ByteWriter& out, const std::vector<FrameRect>& pieces)
{
    out.writeShort(pieces.size());
    for (const FrameRect& piece : pieces) {
        writeShorts(out, {piece.imageFileIndex, piece.rectIndex, piece.x, piece.y, piece.rotation});
        out.writeBool(piece.flipX);
        out.writeFloat(piece.scaleX);
        out.writeFloat(piece.scaleY);
        out.writeBool(false);
        out.writeFloat(piece.alpha);
    }
    // Two boxes as x, y, width and height, the attack box first. The file's y runs downwards: 20
    // and a height of 40 are read back as a bottom edge of -60.
    writeShorts(out, {10, 20, 30, 40, -5, -5, 10, 10});
}

void writeAnimation(bake::ByteWriter& out, const std::vector<AnimationFrame>& frames)
{
    writeShorts(out, {0, static_cast<int>(frames.size())});
    for (const AnimationFrame& frame : frames) {
        writeShorts(out, {frame.frameIndex, frame.duration});
        // A fixed 18 bytes lie between the duration and the attack flag; any other length would
        // shift everything read after them.
        out.writeBytes(std::string(18, '\0'));
        out.writeBool(frame.attackFrame);
    }
}

// Spelled out here, not made by the baker, so that the reader is held to the format itself.
bake::ByteWriter sampleFile(int version = 100)
{
    bake::ByteWriter out;
    for (const int word : {version, 0, 0})
        out.writeInt(word);
    out.writeShort(2);
    for (const std::string& name : kSheets) {
        out.writeText(name);
        out.writeBool(true);
        writeShorts(out, {1, 0, 0, 20, 20});
    }
    out.writeShort(3);
    // Only the first piece can be drawn. The second names a sheet beyond the two in the file, and
    // the third a rectangle before the first.
    writeFrame(out, {{}, {.imageFileIndex = 7}, {.rectIndex = -1}});
    writeFrame(out, {{.x = 10, .y = -10, .rotation = 90, .flipX = true, .scaleX = 2}});
    writeFrame(out, {{}, {.imageFileIndex = kYellowSheet, .x = 10}, {.x = 20}});
    out.writeShort(6);
    writeAnimation(out, {{0, 1}, {1, 0}, {2, 2}});
    writeAnimation(out, {{0, 1, true}, {1, 1}, {2, 1, true}});
    writeAnimation(out, {{kTurnedFrame, 1}});
    writeAnimation(out, {{kLayeredFrame, 1}});
    // Neither 99 nor -1 is among the three frames.
    writeAnimation(out, {{99, 0}, {-1, 0}});
    writeAnimation(out, {});
    return out;
}

class Animations : public GlFixture, public AnimationDelegate {
protected:
    void SetUp() override
    {
        GlFixture::SetUp();
        writeDeflated("a.am", sampleFile().bytes());
        writePicture(kSheets[kQuadrants], quadrants());
        writePicture(kSheets[kYellowSheet], Image(20, 20, kYellow));
    }

    template <class Player = AnimationElement>
    Player* play(int animation, Point position = {50, 50}, const TextureNames& names = kSheets)
    {
        Player* player = add(Player::create("a.am", names), position);
        player->startAnimation(animation);
        return player;
    }

    // The frame showing before each of so many steps.
    static std::vector<int> run(AnimationPlayer* player, int frames)
    {
        std::vector<int> shown;
        for (int i = 0; i < frames; ++i) {
            shown.push_back(player->getFrameId());
            player->cycle();
        }
        return shown;
    }

    void animationDidFinish(AnimationElement* element) override
    {
        ++m_finishes;
        if (m_onFinish)
            m_onFinish(element);
    }

    int m_finishes = 0;
    std::function<void(AnimationElement*)> m_onFinish;
};

} // namespace

TEST_F(Animations, TheFileIsSharedAndAnswersBoxesAndLookupTimes)
{
    AnimationFile* file = AnimationFile::addAnimationFile("a.am");
    EXPECT_EQ(AnimationFile::addAnimationFile("a.am"), file);
    EXPECT_EQ(file->frameOfID(0)->attackBox, Rect(10, -60, 30, 40));
    EXPECT_EQ(file->getAnimationTime(kCycle), 3);
    EXPECT_EQ(file->getAnimationTime(kEmpty + 1), -1);
    // The limits fit 2 * (duration + 1) for each entry: durations 1, 0 and 2 give 4, 2 and 6, so
    // the entries start at 0, 4 and 6, and 12 is past the end. The total of 3 above is the plain
    // sum of the durations.
    for (const auto& [time, index] : {std::pair(3, 0), {4, 1}, {6, 2}, {11, 2}, {12, -1}})
        EXPECT_EQ(file->animationOfID(kCycle)->getAnimationFrameIndexAtTime(time), index) << time;
}

TEST_F(Animations, MissingForeignAndTruncatedFilesAreSurvived)
{
    EXPECT_FALSE(AnimationElement::create("absent.am", kSheets));
    writeDeflated("new.am", sampleFile(101).bytes());
    writeFile("garbage.am", "not deflated");
    for (const char* path : {"new.am", "garbage.am"})
        EXPECT_TRUE(AnimationFile::create(path)->getFrameSet().empty());

    const auto whole = sampleFile().bytes();
    // Cuts the sample at every length, from nothing to one byte short, so the reader meets the end
    // of its data inside each field. Coming through the loop and the render is the whole check.
    for (size_t length = 0; length < whole.size(); ++length) {
        bake::ByteWriter cut;
        cut.writeBytes(std::string(whole.begin(), whole.begin() + length));
        writeDeflated("cut.am", cut.bytes());
        AnimationElement* player = add(AnimationElement::create(AnimationFile::create("cut.am"), kSheets));
        player->startAnimation(kCycle, true, 5);
        run(player, 8);
    }
    render();
}

TEST_F(Animations, ATickLastsTwoFramesOrOneAndEveryFrameShows)
{
    // Durations 1, 0 and 2 show for 2, 1 and 4 frames, as a duration of 0 still gets one frame.
    // With low CPU on, they show for 1, 1 and 2.
    EXPECT_THAT(run(play(kCycle), 9), ElementsAre(0, 0, 1, 2, 2, 2, 2, 0, 0));
    Common::setLowCpu(true);
    EXPECT_THAT(run(play<AnimationBatchSprite>(kCycle), 6), ElementsAre(0, 1, 2, 2, 0, 1));
}

TEST_F(Animations, AttackFramesCallBackExceptOnTheWrapAndHaveNoAttackBox)
{
    AnimationElement* player = AnimationElement::create("a.am", kSheets);
    std::vector<int> counts;
    player->setAttackFrameCallback(
        CallbackStruct::create([&](Node*) { counts.push_back(player->getAttackFrameCount()); }));
    player->startAnimation(kCues);
    // Frame 0 is an attack frame, where only attackRectOnly() answers. Two steps later frame 1 is
    // showing, and the box comes back at half scale.
    EXPECT_FALSE(player->attackRect());
    EXPECT_TRUE(player->attackRectOnly());
    run(player, 2);
    EXPECT_EQ(player->attackRect(0.5f), Rect(5, -30, 15, 20));
    run(player, 9);
    // The calls are 1 from startAnimation() on frame 0, 2 on reaching frame 2, and 1 on frame 2 of
    // the second round. The wrap to frame 0 makes no call but starts the count again.
    EXPECT_THAT(counts, ElementsAre(1, 2, 1));
}

TEST_F(Animations, TheEndIsToldOnceAndKeepsOrDropsTheLastFrame)
{
    AnimationElement* player = play(kEmpty);
    player->setDelegate(this);
    run(player, 20);
    player->startAnimation(kCycle, false);
    // One round takes 2 + 1 + 4 = 7 steps, so after 6 the end is still to come.
    run(player, 6);
    EXPECT_EQ(m_finishes, 0);
    run(player, 20);
    EXPECT_EQ(m_finishes, 1);
    EXPECT_TRUE(player->bodyRect());
    EXPECT_GT(render(), 0);

    player->startAnimation(kCycle, false, false);
    run(player, 20);
    EXPECT_FALSE(player->bodyRect());
    EXPECT_EQ(render(), 0);

    m_onFinish = [](AnimationElement* element) { element->startAnimation(kCycle); };
    player->startAnimation(kTurned, false, false);
    // The single frame lasts two steps. The delegate then starts the cycle from inside the finish
    // call, and its frame 0 follows without a gap.
    EXPECT_THAT(run(player, 5), ElementsAre(1, 1, 0, 0, 1));
}

TEST_F(Animations, ACallBackMayStopThePlayerAndABadFrameDrawsNothing)
{
    AnimationElement* player = play(kCues);
    // Set after the start, so the call for frame 0 has already passed and the first one comes with
    // frame 2. The callback stops the player and drops itself while still running; from then on
    // the frame id is -1.
    player->setAttackFrameCallback(CallbackStruct::create([player](Node*) {
        player->stopAnimation();
        player->setAttackFrameCallback(nullptr);
    }));
    EXPECT_THAT(run(player, 6), ElementsAre(0, 0, 1, 1, -1, -1));

    player->startAnimation(kBroken, true, 5);
    run(player, 3);
    run(play<AnimationBatchSprite>(kBroken), 3);
    EXPECT_FALSE(player->bodyRect());
    EXPECT_EQ(render(), 0);
}

TEST_F(Animations, APieceIsScaledAndTurnedAboutItsTopLeftCorner)
{
    play(kTurned);
    render();
    // The pivot is at (60, 60). Scaled to 40 by 20 and turned clockwise, the piece hangs down and
    // to the left, over x 40 to 60 and y 20 to 60. The flip puts the picture's green top right
    // corner at the pivot, and x 61 is just outside.
    EXPECT_TRUE(shows(58, 58, kGreen));
    EXPECT_TRUE(shows(58, 21, kRed));
    EXPECT_TRUE(shows(41, 58, kWhite));
    EXPECT_TRUE(shows(61, 58, kBlack));
}

TEST_F(Animations, OpacityAndFlipApplyToFramesAlreadyShown)
{
    AnimationElement* player = AnimationElement::create("a.am", kSheets);
    add(player, {50, 50})->setOpacity(0);
    player->startAnimation(kCycle);
    render();
    player->setOpacity(128);
    player->setFlipX(true);
    render();
    // No step runs between the two renders, so the changes must reach the frame already showing.
    // Flipped, it covers x 30 to 50 instead of 50 to 70.
    EXPECT_TRUE(shows(45, 45, {128, 0, 0}));
    EXPECT_TRUE(shows(55, 45, kBlack));
}

TEST_F(Animations, PiecesKeepTheirOrderOrAreGroupedAndAMissingSheetKeepsItsSlot)
{
    play(kLayered, {0, 100});
    play<AnimationBatchSprite>(kLayered, {0, 70});
    play(kLayered, {0, 40}, {"absent.png", "yellow.png"});
    render();
    // At x 25 the second piece, yellow, and the third, from the first sheet, overlap. The plain
    // player draws the third last and shows red; the batch player draws by sheet, so yellow ends
    // on top.
    EXPECT_TRUE(shows(25, 95, kRed));
    EXPECT_TRUE(shows(25, 65, kYellow));
    // With the first sheet absent its pieces leave a gap, but index 1 must still mean the yellow
    // sheet.
    EXPECT_TRUE(shows(5, 35, kBlack));
    EXPECT_TRUE(shows(15, 35, kYellow));
}

TEST_F(Animations, BatchPlayersShareBlendAndFrameScaleButNotTheirTint)
{
    auto* first = play<AnimationBatchSprite>(kCycle, {0, 50});
    play<AnimationBatchSprite>(kCycle, {20, 50});
    first->setColor(kGreen);
    first->setOpacity(128);
    first->setAnimationFrameScale(2, 1);
    first->setBlendFuncOverlay();
    render();
    // Both players are 40 wide, so they overlap here: the second's red plus the first's green at
    // half strength.
    EXPECT_TRUE(shows(30, 45, {255, 128, 0}));
    // This point is reached only if the second player is scaled too, and white shows that it did
    // not take the green tint.
    EXPECT_TRUE(shows(55, 35, kWhite));
}

TEST_F(Animations, AThousandPlayersOfOneSheetDrawInOneCall)
{
    for (int i = 0; i < 500; ++i) {
        play(kCycle, {i % 100, 50})->setOpacity(100 + i % 100);
        play<AnimationBatchSprite>(kTurned, {i % 100, 80});
    }
    // Differing opacities, turns and player classes must not split the batch.
    EXPECT_EQ(render(), 1);
}

TEST_F(Animations, AKeysTexturesAreFreedOnlyOnceNoPlayerHoldsThem)
{
    AnimationElement* player = play(kCycle);
    const std::string key = AnimationElement::getKeyString(player);
    EXPECT_EQ(key, "a.am,quadrants.png,yellow.png");
    step();
    // The player is still in the scene, so this request must leave its textures alone.
    AnimationElement::removeResourceForKey(key);
    EXPECT_TRUE(TextureCache::instance().find("yellow.png"));

    player->removeFromParent();
    step();
    AnimationElement::removeResourceForKey(key);
    for (const std::string& name : kSheets)
        EXPECT_FALSE(TextureCache::instance().find(name));
}
