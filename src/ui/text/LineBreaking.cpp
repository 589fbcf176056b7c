/*
 * Cuts text into lines using a width function from the caller. Plain text is split into
 * paragraphs, and those too wide are wrapped character by character. Styled markup is eaten from
 * the front: tags change a stack of styles, while characters gather in m_run until a tag or a
 * line's end turns them into a finished run. A run takes the style on top of the stack, so it has
 * to be ended before that stack changes.
 */
#include "ui/text/LineBreaking.h"

#include "services/util/XTool.h"
#include "ui/text/Utf8.h"

#include <cmath>

namespace {

void wrapInto(std::vector<std::string>& lines, std::string_view text, float maxWidth,
              const TextMeasure& measure)
{
    lines.emplace_back();
    for (float width = 0; !text.empty();) {
        const std::string character(Utf8FirstCharacter(text));
        text.remove_prefix(character.size());
        const float advance = measure(character);
        // The character that does not fit opens the next line. With a maximum of 25 and characters
        // 10 wide, "abcd" becomes "ab" and "cd".
        if (width + advance > maxWidth) {
            lines.emplace_back();
            width = 0;
        }
        lines.back() += character;
        width += advance;
    }
}

class StyledBreaker {
public:
    StyledBreaker(XStyle* defaultStyle, float maxWidth, const TextMeasure& measure)
        : m_styles{defaultStyle}, m_maxWidth(maxWidth), m_measure(measure)
    {
    }

    std::vector<StyledLine> run(std::string_view markup)
    {
        while (!markup.empty()) {
            // Text that only looks like a tag is refused without being consumed, and goes on below
            // as ordinary characters.
            if (takeTag(markup))
                continue;
            const std::string character(Utf8FirstCharacter(markup));
            markup.remove_prefix(character.size());
            if (character == "\n" || overflows(character))
                endLine();
            if (character != "\n")
                m_run += character;
        }
        // No tag or break follows the last run, so it is finished here.
        endRun();
        return std::move(m_lines);
    }

private:
    // Takes a valid tag off the front of the markup and obeys it.
    bool takeTag(std::string_view& markup)
    {
        if (markup.front() != XStyle::STYLE_BEGIN_CHAR || XStyle::getFlagID(markup.substr(1)) < 0)
            return false;
        const size_t end = markup.find(XStyle::STYLE_END_CHAR);
        if (end == std::string_view::npos)
            return false;
        XStyle* style = XStyle::create(markup.substr(1, end - 1));
        if (!style)
            return false;
        markup.remove_prefix(end + 1);
        // An icon tag is swallowed without ending the run, so the text on both sides stays
        // together.
        if (style->getType() == kStyleIcon)
            return true;
        // The text so far belongs to the old style. Below, the default style at the bottom is not
        // popped, so surplus closing tags do no harm and there is a style for every run.
        endRun();
        if (style->getType() == kStyleColor)
            m_styles.push_back(style);
        else if (m_styles.size() > 1)
            m_styles.pop_back();
        return true;
    }

    bool overflows(const std::string& character) const
    {
        // Fractions are dropped before comparing: at a maximum of 100, a width of 100.9 fits and
        // 101 does not.
        return m_maxWidth > 0 &&
               std::trunc(m_lineWidth + m_measure(m_run) + m_measure(character)) > m_maxWidth;
    }

    void endRun()
    {
        if (m_run.empty())
            return;
        // Measured before the run is moved out below.
        if (m_maxWidth > 0)
            m_lineWidth = std::trunc(m_lineWidth + m_measure(m_run));
        m_lines.back().push_back({m_styles.back(), std::exchange(m_run, {})});
    }

    void endLine()
    {
        endRun();
        m_lines.emplace_back();
        m_lineWidth = 0;
    }

    std::vector<XStyle*> m_styles;
    float m_maxWidth;
    const TextMeasure& m_measure;
    std::vector<StyledLine> m_lines{1};
    std::string m_run;
    // Of the line's finished runs, in whole points.
    float m_lineWidth = 0;
};

} // namespace

std::vector<std::string> breakPlainText(const std::string& text, float maxWidth, const TextMeasure& measure)
{
    std::vector<std::string> lines;
    for (const std::string& paragraph : XTool::split(text, "\n")) {
        if (maxWidth <= 0 || measure(paragraph) <= maxWidth)
            lines.push_back(paragraph);
        else
            wrapInto(lines, paragraph, maxWidth, measure);
    }
    return lines;
}

std::vector<StyledLine> breakStyledText(const std::string& markup, XStyle* defaultStyle, float maxWidth,
                                        const TextMeasure& measure)
{
    return StyledBreaker(defaultStyle, maxWidth, measure).run(markup);
}
