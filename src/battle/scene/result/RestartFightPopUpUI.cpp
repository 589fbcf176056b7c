/*
 * Puts a yes/no question on an unfolding board and, on yes, ends the present fight and loads its
 * stage anew. Touches pass through the base popup to the button group, whose presses arrive in
 * actionPerformed(). Any answer closes the popup, and no does nothing more.
 */
#include "battle/scene/result/RestartFightPopUpUI.h"

#include "battle/scene/GS_Game.h"
#include "battle/scene/panels/PanelLook.h"
#include "gamedata/business/FightBusiness.h"
#include "gamedata/client/Client.h"
#include "gamedata/profile/UserBusiness.h"
#include "ui/Layout.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XButtonGroup.h"

using namespace engine;
using namespace panelLook;

namespace {

constexpr float kBoardHeight = 50;
// On the board: from its middle, and from the middle of its top edge.
constexpr Point kQuestionOffset{0, 50};
constexpr Point kYesOffset{100, -265};
constexpr Point kNoOffset{-100, -265};

} // namespace

bool RestartFightPopUpUI::init(PopupUIDelegate* opener)
{
    if (!PopupUILayer::init(opener))
        return false;
    m_buttons = XButtonGroup::create(this);
    addBackdrop(this);
    XSprite* board = addBoard(this, kBoardHeight);
    // On a board 400 wide and 350 high this is (200, 350), which puts yes at (300, 85) and no at
    // (100, 85).
    const Point top(board->getWidth() / 2, board->getHeight());
    m_yesButton = layout::addButton(board, m_buttons, yellowButton(kYesCaption), top + kYesOffset);
    layout::addButton(board, m_buttons, blueButton(kNoCaption), top + kNoOffset);
    addQuestion(board, "是否使用新战机重新开启关卡?", board->getCenter() + kQuestionOffset);
    unfold(board);
    return true;
}

RestartFightPopUpUI::~RestartFightPopUpUI() = default;

bool RestartFightPopUpUI::handleEvent(XTouchEvent* event)
{
    return PopupUILayer::handleEvent(event) && m_buttons->handleEvent(event);
}

void RestartFightPopUpUI::actionPerformed(XActionEvent* event)
{
    if (isClosed())
        return;
    close();
    if (event->getSource() != m_yesButton)
        return;
    FightBusiness& fight = client::fight();
    // Saving comes before resetData(), so that isCleared is read as this fight left it.
    client::userBusiness().saveUserData(fight.isCleared);
    fight.resetData();
    // The index is read after the reset, so resetData() has to leave stageIndex alone for the same
    // stage to start again.
    GS_Game::loadStage(fight.stageIndex);
}
