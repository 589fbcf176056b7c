#include "platform/SDKConfig.h"

namespace {

SDKConfig* theInstance = nullptr;

} // namespace

SDKConfig* SDKConfig::getInstance()
{
    if (!theInstance) {
        theInstance = new SDKConfig;
        theInstance->init();
    }
    return theInstance;
}

void SDKConfig::destoryInstance()
{
    if (theInstance)
        std::exchange(theInstance, nullptr)->release();
}

bool SDKConfig::init()
{
    m_openZtLibSdk = true;
    return true;
}
