/*
 * Passes each menu question and action to the host's Java class and keeps nothing between calls.
 * With a host that cannot be reached, labels are empty, questions give false and actions do
 * nothing.
 */
#include "platform/ZtMenu.h"

#include "platform/ZtLibCpp.h"

void ZtMenu::ExitAction()
{
    ZtLibCpp::call("menuExitAction");
}

std::string ZtMenu::MoreGame()
{
    return ZtLibCpp::askText("menuMoreGame");
}

void ZtMenu::MoreGameAction()
{
    ZtLibCpp::call("menuMoreGameAction");
}

bool ZtMenu::isShowMoreGameButton()
{
    // The label doubles as the switch: the button shows only if the host supplies a text, and each
    // call asks again.
    return !MoreGame().empty();
}

bool ZtMenu::IsStartGameNeedsMusic()
{
    return ZtLibCpp::call<bool>("menuIsStartGameNeedsMusic").value_or(false);
}

std::string ZtMenu::CommunityMenu()
{
    return ZtLibCpp::askText("menuCommunityMenu");
}

void ZtMenu::CommunityMenuAction()
{
    ZtLibCpp::call("menuCommunityMenuAction");
}

std::string ZtMenu::Recommend()
{
    return ZtLibCpp::askText("menuRecommend");
}

void ZtMenu::RecommendAction()
{
    ZtLibCpp::call("menuRecommendAction");
}

bool ZtMenu::IsBackToMainMenuNeedsConfirm()
{
    return ZtLibCpp::call<bool>("menuIsBackToMainMenuNeedsConfirm").value_or(false);
}
