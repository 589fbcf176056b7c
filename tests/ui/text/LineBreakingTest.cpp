/*
 * Checks how text is cut into lines, with a made-up measure of 30 points a character so that
 * widths can be counted. describe() writes styled lines as one string, which shows the breaks and
 * the styles of a case at once. A width of 0 turns wrapping off.
 */
#include "ui/text/LineBreaking.h"

#include "engine/core/Log.h"
#include "ui/text/Utf8.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

float thirtyEach(const std::string& text)
{
    return 30.0f * Utf8StringSize(text);
}

// Lines end in '|'; a run that is not in the default style is written [text RRGGBB RRGGBB mode].
std::string describe(const std::string& markup, float maxWidth = 0)
{
    XStyle* plain = XStyle::create(kStyleColor, {1, 2, 3}, {4, 5, 6}, kStrokeOutline);
    const auto hex = [](Color c) { return format("%02x%02x%02x", c.r, c.g, c.b); };
    std::string result;
    for (const StyledLine& line : breakStyledText(markup, plain, maxWidth, thirtyEach)) {
        for (const auto& [style, text] : line) {
            // Compared by address: text outside the tags has to come back with the very style
            // object that was passed in.
            result += style == plain
                          ? text
                          : format("[%s %s %s %d]", text.c_str(), hex(style->getFontColor()).c_str(),
                                   hex(style->getStrokeColor()).c_str(), style->getStrokeMode());
        }
        result += '|';
    }
    return result;
}

TEST(LineBreaking, PlainText)
{
    using Lines = std::vector<std::string>;
    EXPECT_EQ(breakPlainText("", 100, thirtyEach), Lines());
    // Empty lines vanish here, while styled text keeps them.
    EXPECT_EQ(breakPlainText("ab\n\ncdefg\n", 0, thirtyEach), (Lines{"ab", "cdefg"}));
    EXPECT_EQ(breakPlainText("一二三a五六七", 100, thirtyEach), (Lines{"一二三", "a五六", "七"}));
    // Even the first character is too wide, so a break comes before it and leaves an empty line.
    EXPECT_EQ(breakPlainText("ab", 20, thirtyEach), (Lines{"", "a", "b"}));
}

TEST(LineBreaking, StyledMarkup)
{
    // A font colour left out is white, and one that can't be read is black. A closing tag returns
    // to the style around it, and a surplus one is ignored.
    const std::pair<const char*, const char*> cases[] = {
        {"", "|"},
        {"a\n\nb\n", "a||b||"},
        {"a<c=FF0000>红</c>b", "a[红 ff0000 000000 0]b|"},
        {"<c=0x00ff00,123456,2>a", "[a 00ff00 123456 2]|"},
        {"<c=,,1>a<c=#ff0000>b</c>c", "[a ffffff 000000 1][b 000000 000000 0][c ffffff 000000 1]|"},
        {"</c></c>a<i=3>b", "ab|"},
        {"<C=ff0000>a", "<C=ff0000>a|"},
        {"1<2<c=ff", "1<2<c=ff|"},
        {"\x80\xe4<", "\x80\xe4<|"},
    };
    for (const auto& [markup, expected] : cases)
        EXPECT_EQ(describe(markup), expected) << markup;
}

TEST(LineBreaking, AStyleIsCarriedOverAWrap)
{
    // 90 points hold three characters, so the red run is split after its second.
    EXPECT_EQ(describe("一<c=ff0000>二三四</c>五六七", 90),
              "一[二三 ff0000 000000 0]|[四 ff0000 000000 0]五六|七|");
}

TEST(LineBreaking, AFaultyTagIsLoggedAndShownAsWritten)
{
    const std::pair<std::string, std::string> cases[] = {
        {"<c=1,2,3,F>", "[XStyle]  color length error! c=1,2,3,f"},
        {"<c>", "color without '='! c"},
        {"<i>", "icon without '='! i"},
        {"</>", "end length error! /"},
        {"</x>", "end flag error! /x"},
    };
    std::string logged;
    setLogSink([&](const std::string& line) { logged = line; });
    for (const auto& [markup, error] : cases) {
        // The tag is shown with its capital F, though the log has it in lower case.
        EXPECT_EQ(describe(markup), markup + "|");
        EXPECT_TRUE(logged.ends_with(error)) << logged;
    }
    // The sink refers to a local string, so it must not outlast the test.
    setLogSink({});
}

} // namespace
