/*
 * Turns the elapsed fraction into a number of characters and gives the label that much of the
 * text, touching it only when the number changes.
 */
#include "ui/actions/XTypeWriting.h"

#include "ui/text/Utf8.h"
#include "ui/text/XStyledLabel.h"

void XTypeWriting::start()
{
    m_styled = dynamic_cast<XStyledLabel*>(target()) != nullptr;
    m_characterCount = m_styled ? XStyledLabel::getPureUtf8StringSize(m_text) : Utf8StringSize(m_text);
    m_shownCount = 0;
    if (auto* label = dynamic_cast<XLabel*>(target()))
        label->setString("");
}

void XTypeWriting::update(float fraction)
{
    // With 10 characters, a fraction of 0.26 rounds to 3.
    const int count = static_cast<int>(std::round(fraction * m_characterCount));
    auto* label = dynamic_cast<XLabel*>(target());
    if (!label || count == m_shownCount)
        return;
    m_shownCount = count;
    if (m_styled)
        setXStyledLabelString(count);
    else
        label->setString(Utf8SubStr(m_text, 0, count));
}

void XTypeWriting::setXStyledLabelString(int count)
{
    std::string shown = Utf8SubStr(m_text, 0, count);
    // The first cut counts the characters of tags too and may hold too few visible ones, so whole
    // characters are appended until there are enough or the text ends.
    while (shown.size() < m_text.size() && XStyledLabel::getPureUtf8StringSize(shown) < count)
        shown += Utf8FirstCharacter(std::string_view(m_text).substr(shown.size()));
    static_cast<XStyledLabel*>(target())->setString(shown);
}
