#pragma once

#include <string>

// Menu entries whose wording and effect belong to the host. Reached as ZtLibCpp::menu.
class ZtMenu {
public:
    // Asks the host to leave the game; it may ask the player first, and may decline.
    static void ExitAction();
    static std::string MoreGame();
    static void MoreGameAction();
    static bool isShowMoreGameButton();
    static bool IsStartGameNeedsMusic();

    // No screen uses these.
    static std::string CommunityMenu();
    static void CommunityMenuAction();
    static std::string Recommend();
    static void RecommendAction();
    static bool IsBackToMainMenuNeedsConfirm();
};
