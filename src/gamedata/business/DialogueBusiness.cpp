/*
 * Steps through a copied list of dialogues, holding its place as a dialogue id that is looked up
 * afresh whenever the current link is needed.
 */
#include "gamedata/business/DialogueBusiness.h"

#include <algorithm>

void DialogueBusiness::initDialogue(const std::vector<DialogueInfo>& links)
{
    m_links = links;
    m_isFinished = links.empty();
    if (!m_isFinished)
        m_currentId = links.front().dialogueId;
}

void DialogueBusiness::nextDialogue()
{
    auto link = currentLink();
    if (link == m_links.end())
        return;
    // The step comes before the comparison, so the next line reads the new link. With ids 5 and 9,
    // the first call moves to 9 and the second to kNone; a third returns early, provided that no
    // link has the id -1.
    m_isFinished = ++link == m_links.end();
    m_currentId = m_isFinished ? kNone : link->dialogueId;
}

int DialogueBusiness::getCurTiggerIndex() const
{
    const auto link = currentLink();
    return link == m_links.end() ? kNone : link->triggerIndex;
}

int DialogueBusiness::getCurDealyFream() const
{
    const auto link = currentLink();
    return link == m_links.end() ? 0 : link->delayFrames;
}

int DialogueBusiness::getCurDialogueEnemyType() const
{
    const auto link =
        std::ranges::find(m_links.rbegin(), m_links.rend(), m_currentId, &DialogueInfo::dialogueId);
    return link == m_links.rend() ? 0 : link->enemyType;
}

std::vector<DialogueInfo>::const_iterator DialogueBusiness::currentLink() const
{
    return std::ranges::find(m_links, m_currentId, &DialogueInfo::dialogueId);
}
