/*
 * Asks the host for the text on each call; it is empty without an answer.
 */
#include "platform/ZtHelp.h"

#include "platform/ZtLibCpp.h"

std::string ZtHelp::getNetworkFlowDesc()
{
    return ZtLibCpp::askText("helpNetworkFlowDesc");
}
