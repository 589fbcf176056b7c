#pragma once

#include <string>

// The host's help texts, which no screen shows. Reached as ZtLibCpp::help.
class ZtHelp {
public:
    static std::string getNetworkFlowDesc();
};
