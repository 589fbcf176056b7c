/*
 * Puts each question to the host by method name and returns the answer without storing it, so
 * every call goes to Java again. A host that cannot be reached gives an empty text, 0 or false.
 */
#include "platform/ZtAbout.h"

#include "platform/ZtLibCpp.h"

#include <cstdlib>

std::string ZtAbout::getGameName()
{
    return ZtLibCpp::askText("aboutGameName");
}

std::string ZtAbout::getCompanyName()
{
    return ZtLibCpp::askText("aboutCompanyName");
}

std::string ZtAbout::getDisClainmer()
{
    return ZtLibCpp::askText("aboutDisClainmer");
}

std::string ZtAbout::getGameType()
{
    return ZtLibCpp::askText("aboutGameType");
}

std::string ZtAbout::getGameVersionName()
{
    return ZtLibCpp::askText("aboutGameVersionName");
}

std::string ZtAbout::getServiceCallNumber()
{
    return ZtLibCpp::askText("aboutServiceCallNumber");
}

std::string ZtAbout::getServiceMail()
{
    return ZtLibCpp::askText("aboutServiceMail");
}

int ZtAbout::getChannelPayType()
{
    // The host answers in text: "2" gives 2, while an empty or non-numeric answer gives 0 from
    // atoi.
    return std::atoi(ZtLibCpp::askText("getPayType").c_str());
}

bool ZtAbout::canDrawDesignTeam()
{
    return ZtLibCpp::call<bool>("aboutCanDrawDesignTeam").value_or(false);
}

std::string ZtAbout::a_bGetGameInfo()
{
    return ZtLibCpp::askText("bGetGameInfo");
}

int ZtAbout::a_getHelpLenght()
{
    return ZtLibCpp::call<int>("getHelpLenght").value_or(0);
}

int ZtAbout::a_getHelpLenght_free()
{
    return ZtLibCpp::call<int>("getHelpLenght_free").value_or(0);
}
