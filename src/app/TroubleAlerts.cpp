/*
 * Polls two signs of trouble in the engine and turns the first sight of each into one alert,
 * pausing a battle in progress when saving has failed.
 */
#include "app/TroubleAlerts.h"

#include "app/SceneManager.h"
#include "battle/scene/GS_Game.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "platform/PlatformFunction.h"
#include "services/util/XTool.h"

#include <utility>

using namespace engine;

void TroubleAlerts::poll()
{
    // The exchange runs only once a failure is seen, so the flag stays false until then.
    if (Settings::hasFailedToSave() && !std::exchange(m_hasToldOfSave, true)) {
        XTool::getSharedPlatformFunction()->showAlert("无法保存进度",
                                                      "磁盘已满或存档文件夹不可写，原存档未受影响。");
        // The alert would cover the fight.
        if (GS_Game* battle = SceneManager::getInstance()->getBattle())
            battle->openPausePopUpUI();
    }
    if (!Files::missing().empty() && !std::exchange(m_hasToldOfResource, true))
        XTool::getSharedPlatformFunction()->showAlert("游戏文件缺失或损坏", Files::missing().front());
}
