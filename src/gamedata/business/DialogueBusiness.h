#pragma once

#include "gamedata/records/stage/DialogueInfo.h"

#include <vector>

// Walks the chain of dialogues of one script row. Links are found by dialogue id, so a chain must not
// name a dialogue twice.
class DialogueBusiness {
public:
    static constexpr int kNone = -1;

    void initDialogue(const std::vector<DialogueInfo>& links);
    void nextDialogue();

    bool isFinished() const { return m_isFinished; }
    // Both are kNone after the last link.
    int getCurDialogueId() const { return m_currentId; }
    int getCurTiggerIndex() const;
    int getCurDealyFream() const;

    // Not used by the game.
    int getCurDialogueEnemyType() const;

private:
    std::vector<DialogueInfo>::const_iterator currentLink() const;

    int m_currentId = 0;
    bool m_isFinished = false;
    std::vector<DialogueInfo> m_links;
};
