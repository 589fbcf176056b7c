/*
 * Checks labels, digit displays and clipping layers by the nodes they build and the pixels they
 * draw. Made-up strips have known cell sizes, so widths and positions can be worked out by hand,
 * and cellsOf() reads back which cells are shown. The count of live objects tells whether a change
 * reuses the nodes that are there.
 */
#include "engine/nodes/Label.h"
#include "anim/CallbackStruct.h"
#include "engine/gfx/Renderer.h"
#include "engine/nodes/ColorLayer.h"
#include "support/WidgetFixture.h"
#include "ui/text/TimeDisplayer.h"
#include "ui/text/XLabelNumber.h"
#include "ui/text/XStyledLabel.h"
#include "ui/widgets/AtlasNumLabel.h"
#include "ui/widgets/ClipLayer.h"
#include "ui/widgets/ScissorLayer.h"
#include "ui/widgets/ScrollLabel.h"

using namespace engine;

namespace {

constexpr const char* kGiftStrip = "gameUI/giftUI/libaoshuzi.png";

using LabelTest = WidgetFixture;
using NumberTest = WidgetFixture;
using ClipTest = WidgetFixture;

// The cells of the strip that the label's sprites show.
std::string cellsOf(const Node* label)
{
    std::string cells;
    for (const Node* child : label->getChildren()) {
        const Rect& rect = static_cast<const Sprite*>(child)->getTextureRect();
        // The index is the left edge over the width: x 20 in cells of 10 is cell 2. A cell from 10
        // on adds two digits to the result.
        cells += std::to_string(static_cast<int>(rect.x / rect.width));
    }
    return cells;
}

TEST_F(LabelTest, FlagsPlaceTheBlock)
{
    XLabel* label = XLabel::create("苍鹭\n战", {.fontSize = 20, .labelAnchor = kAlignCenter, .lineSpace = 4});
    // The layout counts 22 points a line, so 2 x 22 + 4 gives the height of 48, and the second
    // line lies 26 below the first, at 24 - 26 = -2. What the font needs beyond 22 only shifts the
    // lines.
    const float overhang = Font::lineHeight(20) - 22;
    EXPECT_EQ(label->getHeight(), 48);
    EXPECT_EQ(label->getWidth(), 40);
    EXPECT_EQ(label->getLabels()[0]->getPosition(), Point(-20, 24 + overhang));
    EXPECT_EQ(label->getLabels()[1]->getPosition(), Point(-10, -2 + overhang));

    label->setAnchor(kAlignRight | kAlignBottom);
    EXPECT_EQ(label->getLabels()[0]->getPosition(), Point(-40, 48 + overhang));
}

TEST_F(LabelTest, TheLastAllowedLineEndsInDots)
{
    // 65 points hold three characters of 20, so seven don't fit on two lines and the dots replace
    // the last ones.
    XLabel* label = XLabel::create("一二三四五六七", kDefaultFontName, 20, kAlignTopLeft, 2, 65);
    ASSERT_EQ(label->getLineCount(), 2);
    EXPECT_EQ(label->getLabels()[1]->getString(), "四五...");
}

TEST_F(LabelTest, AnOutlinedLineIsOneDrawCallAndTheSameTextBuildsNothing)
{
    XLabel* label = add(XLabel::create("得分 100", 26, kAlignCenter, kStrokeOutline), {240, 400});
    step();
    EXPECT_EQ(Renderer::instance().drawCalls(), 1);

    const int objects = Object::liveCount();
    label->setStringWithFormat("得分 %d", 100);
    EXPECT_EQ(Object::liveCount(), objects);
}

TEST_F(LabelTest, FadingReachesEveryCopyKeepsTheMarkupColoursAndOutlastsANewText)
{
    XStyledLabel* label = XStyledLabel::create("a", 20);
    label->setOpacity(50);
    label->setString("a<c=ff0000,00ff00,1>b</c>");
    const Label* run = label->getLabels().at(1);
    EXPECT_EQ(run->getOpacity(), 50);

    label->setOpacity(128);
    EXPECT_EQ(run->getColor(), kRed);
    // The eight children are the copies that form the outline, in the second colour of the tag.
    ASSERT_EQ(run->getChildCount(), 8);
    EXPECT_EQ(run->getChildren()[0]->getColor(), kGreen);
    EXPECT_EQ(run->getChildren()[0]->getOpacity(), 128);

    // A colour given as a number carries the opacity in its top byte, which is 0 here.
    label->setColor(0x00ff00u);
    EXPECT_EQ(run->getColor(), kGreen);
    EXPECT_EQ(run->getOpacity(), 0);
}

TEST_F(NumberTest, DigitsFollowTheNumberWithoutNewObjects)
{
    XLabelNumber* label = XLabelNumber::create(9999, picture("digits.png", 100, 16), kAlignCenter, 2);
    const int objects = Object::liveCount();
    label->setNum(1205);
    EXPECT_EQ(Object::liveCount(), objects);
    EXPECT_EQ(cellsOf(label), "1205");
    // Four digits of 10 and three gaps of 2. The second digit starts 12 points after the left edge
    // at -23.
    EXPECT_EQ(label->getWidth(), 46);
    EXPECT_EQ(label->getChildren()[1]->getPosition(), Point(-23 + 12, 8));

    label->setNum(-5);
    EXPECT_EQ(cellsOf(label), "");
    label->setMinDigitCount(3);
    label->setNum(7);
    EXPECT_EQ(cellsOf(label), "007");
}

TEST_F(NumberTest, AClockHandsHiddenUnitsDown)
{
    TimeDisplayer* clock =
        TimeDisplayer::create(picture("digits.png", 100, 16), picture("colon.png", 4, 16), 1);
    // One day, one hour, one minute and one second. With no place for the days, the hours show 25.
    clock->setSecond(90061);
    EXPECT_EQ(cellsOf(clock->getChildren()[1]), "25");
    EXPECT_EQ(clock->getWidth(), 60 + 2 * 6);
    EXPECT_EQ(TimeDisplayer::getTimeString(90061), "25:01:01");
    EXPECT_EQ(TimeDisplayer::getTimeString(-1), "00:00:00");
}

TEST_F(NumberTest, AGlyphStripLeavesUnknownCharactersEmpty)
{
    picture(kGiftStrip, 240, 30);
    AtlasNumLabel* label = AtlasNumLabel::createWithNumberString("1-m", kAtlasGiftNumber);
    EXPECT_EQ(label->getContentSize(), Size(66, 32));
    // These are two sprites, cell 1 and cell 11. The dash gets none but keeps its place, so the m
    // is centred at 2.5 x 22 = 55.
    EXPECT_EQ(cellsOf(label), "111");
    EXPECT_EQ(label->getChildren()[1]->getPosition(), Point(55, 16));
    EXPECT_EQ(AtlasNumLabel::createWithNumber(1, 4), nullptr);
}

TEST_F(NumberTest, ARollingCounterStopsOnItsDigitsAndSaysSoOnce)
{
    picture(kGiftStrip, 240, 30);
    ScrollLabel* counter =
        add(ScrollLabel::createWithAttribute(0.6f, 0.65f, 3, 4, kAtlasGiftNumber, 4, 7, 22));
    int ends = 0;
    counter->setScrollAnimEndCallback(CallbackStruct::create([&](Node*) { ++ends; }));
    step(240);
    EXPECT_EQ(ends, 0);
    step(180);
    EXPECT_EQ(ends, 1);

    const Node* clip = counter->getChildren()[0];
    EXPECT_EQ(clip->getContentSize(), Size(44, 30));
    // Each column has moved by whole cells of 30 points, so no digit is left half in the window.
    EXPECT_NEAR(clip->getChildren()[0]->getPositionY(), -5 * 30, 0.01);
    EXPECT_NEAR(clip->getChildren()[1]->getPositionY(), -2 * 30, 0.01);
}

TEST_F(ClipTest, NestedClipsShowWhatBothAllowAndTheOuterOneIsRestored)
{
    ClipLayer* outer = add(ClipLayer::createWithSize({100, 100}), {100, 100});
    ClipLayer* inner = ClipLayer::createWithSize({100, 100});
    inner->setPosition(50, 50);
    outer->addChild(inner);
    Node* fill = ColorLayer::create(kRed, 400, 400);
    fill->setPosition(-150, -150);
    inner->addChild(fill);
    outer->addChild(ColorLayer::create(kGreen, 400, 10));

    // The two clips overlap from 150 to 200. The green bar is drawn after the inner clip, so its
    // cut at x 200 shows that the outer one holds again.
    EXPECT_EQ(colorAt({175, 175}), kRed);
    EXPECT_EQ(colorAt({125, 175}), kBlack);
    EXPECT_EQ(colorAt({225, 175}), kBlack);
    EXPECT_EQ(colorAt({125, 105}), kGreen);
    EXPECT_EQ(colorAt({225, 105}), kBlack);
}

class LetterboxedClipTest : public WidgetFixture {
protected:
    LetterboxedClipTest()
    {
        options.width = 768;
        options.height = 1024;
    }
};

TEST_F(LetterboxedClipTest, AScissorLayerClipsInDesignPoints)
{
    ScissorLayer* layer = add(ScissorLayer::createWithRect({100, 200, 50, 50}));
    layer->addChild(ColorLayer::create(kRed));
    // The points lie 3 inside or outside an edge, close enough to notice a rectangle that was not
    // scaled to the screen.
    EXPECT_EQ(colorAt({103, 247}), kRed);
    EXPECT_EQ(colorAt({97, 225}), kBlack);
    EXPECT_EQ(colorAt({125, 253}), kBlack);
    layer->setScissorWork(false);
    EXPECT_EQ(colorAt({97, 225}), kRed);
}

} // namespace
