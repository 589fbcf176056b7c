/*
 * Feeds markup to the rich text layout and the label built on it, and checks the outcome in two
 * ways. The layout cases turn the parsed lines into one string through describe(), so that
 * elements, colours and line breaks are compared together. The last test puts a real label into
 * the scene and reads pixels back.
 */
#include "engine/core/Log.h"
#include "support/WidgetFixture.h"
#include "ui/text/rich/NRichTextData.h"
#include "ui/text/rich/RichTextLabel.h"

using namespace engine;

namespace {

using RichTextTest = WidgetFixture;

// Lines end in '|'. An element is [content], with the colour and the rim colour where its style sets them.
// Characters are 20 points wide, and so is a square picture.
std::string describe(const std::string& markup, float maxWidth = 0, int maxLines = 0, int maxCharacters = 0)
{
    const auto hex = [](Color c) { return format(" %02x%02x%02x", c.r, c.g, c.b); };
    const NRichTextData* data = NRichTextData::createWithAttribute(kDefaultFontName, 20, maxWidth, 20,
                                                                   maxLines, maxCharacters, markup);
    std::string result;
    for (const NRichTextData::Line& line : data->getLines()) {
        for (const auto& [style, content] : line) {
            // A rim style carries both colours, so it counts as coloured too and prints its text
            // colour before its rim colour.
            const bool rim = style.type == NRichTextStyle::TYPE_STYLE_RIM;
            const bool colored = rim || style.type == NRichTextStyle::TYPE_STYLE_COLOR;
            result +=
                "[" + content + (colored ? hex(style.color) : "") + (rim ? hex(style.rimColor) : "") + "]";
        }
        result += '|';
    }
    return result;
}

TEST_F(RichTextTest, Markup)
{
    picture("a/b.png", 10, 10);
    const std::pair<const char*, const char*> cases[] = {
        {"", "|"},
        {"a<c= 54FF5c >3</c>b\\nd", "[a][3 54ff5c][b]|[d]|"},
        {"&lt;c=ff000&gt;a", "[a 000000]|"},
        {"<c=ff0000>a</c><c=ff0000>b<x>d</c></c>", "[ab ff0000][d]|"},
        {"<c=ff0000><color=0000ff>a", "[a ff0000 0000ff]|"},
        {"a<i=a\\b.png>b<i=gone.png>d", "[a][a/b.png][bd]|"},
        {"a<c=ff\xe4", "[a<c=ff\xe4]|"},
    };
    for (const auto& [markup, expected] : cases)
        EXPECT_EQ(describe(markup), expected) << markup;
}

TEST_F(RichTextTest, Limits)
{
    picture("b.png", 10, 10);
    // Three items of 20 points make 60 and a fourth would make 80, which is over 65, so each line
    // breaks after the third. Pictures count towards the width like characters.
    EXPECT_EQ(describe("一<i=b.png>二三四五<i=b.png>", 65), "[一][b.png][二]|[三四五]|[b.png]|");
    // The seventh character would need a third line and is dropped without dots, unlike the cut by
    // character count below.
    EXPECT_EQ(describe("一二三四五六七", 65, 2), "[一二三]|[四五六]|");
    EXPECT_EQ(describe("一二三四", 0, 0, 2), "[一二...]|");
}

TEST_F(RichTextTest, TheLabelIsUprightAndSurvivesANewSurface)
{
    picture("b.png", 10, 10);
    RichTextLabel* label = RichTextLabel::createWithAttribute("<i=b.png>奖", kDefaultFontName, 22, 680, 35);
    label->setAnchorPoint(kAnchorBottomLeft);
    add(label, {100, 100});
    EXPECT_EQ(label->getContentSize(), Size(4 + 42 + 22 + 8, 35));
    // The second pass reads the same pixels after the surface was replaced, which shows that the
    // label's content was drawn again.
    for (int surface = 0; surface < 2; ++surface) {
        EXPECT_EQ(colorAt({125, 128}), kRed);
        EXPECT_EQ(colorAt({125, 107}), kGreen);
        newSurface();
    }
}

} // namespace
