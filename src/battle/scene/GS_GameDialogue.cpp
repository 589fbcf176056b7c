/*
 * Passes the battle's dialogue calls on to the conversation, which initUI() makes. A dialogue can
 * begin only in the fight state. The query for a showing dialogue and the arrow's step tolerate a
 * conversation that does not exist yet; the other methods rely on it.
 */
#include "battle/scene/GS_Game.h"

#include "battle/scene/dialogue/Conversation.h"

void GS_Game::showDialogue(const EnemyAction* row, int dialogueId)
{
    // A conversation ends in the fight state, so it must not begin over a panel.
    if (m_state == kBattleStateFight)
        m_conversation->show(row, dialogueId);
}

bool GS_Game::isDialogueShowing() const
{
    return m_conversation && m_conversation->isShowing();
}

void GS_Game::cycleDialogue()
{
    m_conversation->cycle();
}

void GS_Game::cycleGuide()
{
    m_conversation->cycleGuide();
    cyclePanelAnims();
}

void GS_Game::cycleDialogueArrow()
{
    if (m_conversation)
        m_conversation->cycleArrow();
}

bool GS_Game::isMapScrollingInDialogue() const
{
    return m_conversation->isStory();
}

bool GS_Game::handleDialogueTouch(XTouchEvent* event)
{
    return m_conversation->handleEvent(event);
}
