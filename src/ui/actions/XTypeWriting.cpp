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
    const int count = static_cast<int>(std::round(fraction * m_characterCount));
    auto* label = dynamic_cast<XLabel*>(target());
    if (!label || count == m_shownCount)
        return;
    m_shownCount = count;
    label->setString(m_styled ? styledBeginning(count) : Utf8SubStr(m_text, 0, count));
}

std::string XTypeWriting::styledBeginning(int count) const
{
    std::string shown = Utf8SubStr(m_text, 0, count);
    while (shown.size() < m_text.size() && XStyledLabel::getPureUtf8StringSize(shown) < count)
        shown += Utf8FirstCharacter(std::string_view(m_text).substr(shown.size()));
    return shown;
}
