#pragma once

#include "engine/core/Object.h"

// The build switch that sends purchases and the exit through the host.
class SDKConfig : public engine::Object {
public:
    static SDKConfig* getInstance();
    static void destoryInstance();

    bool init();
    bool isOpenZtLibSdk() const { return m_openZtLibSdk; }

private:
    bool m_openZtLibSdk = false;
};
