/*
 * Creates the switch object on first use and runs init() on it, so that callers of getInstance()
 * find the host route already turned on.
 */
#include "platform/SDKConfig.h"

namespace {

SDKConfig* instance = nullptr;

} // namespace

SDKConfig* SDKConfig::getInstance()
{
    if (!instance) {
        instance = new SDKConfig;
        instance->init();
    }
    return instance;
}

void SDKConfig::destoryInstance()
{
    if (instance)
        std::exchange(instance, nullptr)->release();
}

bool SDKConfig::init()
{
    m_openZtLibSdk = true;
    return true;
}
