#pragma once

#include <string>

// What the host says about the game and its publisher; each text is empty when it gives none.
// Reached as ZtLibCpp::about.
class ZtAbout {
public:
    static std::string getGameName();
    static std::string getCompanyName();
    static std::string getDisClainmer();
    static std::string getGameType();
    static std::string getGameVersionName();
    static std::string getServiceCallNumber();
    static std::string getServiceMail();
    // The kind of distribution channel; 0 when the host names none.
    static int getChannelPayType();

    // No screen uses these.
    static bool canDrawDesignTeam();
    static std::string a_bGetGameInfo();
    static int a_getHelpLenght();
    static int a_getHelpLenght_free();
};
