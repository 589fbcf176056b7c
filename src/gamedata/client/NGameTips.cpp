/*
 * Loads a list of hints and picks one of them at random.
 */
#include "gamedata/client/NGameTips.h"

#include "services/io/BinaryReadUtil.h"
#include "services/io/TableFile.h"
#include "services/util/XTool.h"

NGameTips* NGameTips::create()
{
    auto* tips = engine::pooled<NGameTips>();
    tips->load();
    return tips;
}

void NGameTips::load()
{
    m_tips.clear();
    readTableFile("cfg/tips_tips.xd", [this](BinaryReadUtil* reader, int) {
        NGameTip& tip = m_tips.emplace_back();
        tip.number = reader->readShort();
        tip.text = reader->readUtf();
    });
}

std::string NGameTips::getRandomGameTip() const
{
    // The range ends at the last index, size - 1. The empty list must be caught first, as it would
    // ask for 0 to -1.
    return m_tips.empty() ? "" : m_tips[XTool::getNextRnd(0, static_cast<int>(m_tips.size()) - 1)].text;
}
