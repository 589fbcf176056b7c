/*
 * Builds a yes/no board from the shared panel pieces and hides it at the end of init(). From then
 * on setOpen() switches visibility and buttons together, so the two cannot drift apart.
 */
#include "battle/scene/panels/QuitPanel.h"

#include "battle/scene/panels/PanelLook.h"

using namespace panelLook;

namespace {

constexpr float kBoardHeight = 90;
constexpr float kQuestionHeight = 110;
constexpr float kButtonsHeight = -18;

} // namespace

bool QuitPanel::init(Handler yes, Handler no)
{
    addBackdrop(this);
    addBoard(this, kBoardHeight);
    addQuestion(this, "真的要结束当前游戏?", centered(kQuestionHeight));
    XButton* yesButton = yellowButton(kYesCaption);
    XButton* noButton = blueButton(kNoCaption);
    // The button is made before it is placed, because rightOfPair() works out the position from
    // the button itself.
    addButton(this, yesButton, rightOfPair(yesButton, kButtonsHeight), std::move(yes));
    addButton(this, noButton, leftOfPair(noButton, kButtonsHeight), std::move(no));
    setOpen(false);
    return true;
}

void QuitPanel::setOpen(bool open)
{
    setVisible(open);
    setButtonsOn(open);
}
