/*
 * Shows a logo on white and leaves it after a delay that lanchFinish() starts; init() sets no
 * timer itself. The profile's isPlayedCG decides both the length of the delay and whether a fight
 * scene is created before the title state is entered.
 */
#include "screens/launch/LaunchScene.h"

#include "app/SceneManager.h"
#include "engine/nodes/ColorLayer.h"
#include "gamedata/client/Client.h"
#include "gamedata/profile/UserEntity.h"
#include "services/Common.h"
#include "ui/Layout.h"

using namespace engine;

namespace {

constexpr float kLogoSeconds = 2.0f;
constexpr float kFirstRunLogoSeconds = 0.3f;

bool isFirstRun()
{
    return !client::user().isPlayedCG;
}

} // namespace

bool LaunchScene::init()
{
    if (!GSLayer::init())
        return false;
    ColorLayer* paper = layout::add(this, ColorLayer::create(kWhite), {}, 1);
    layout::addSprite(paper, "gameUI/launchUI/logo.jpg", Common::viewCenter(), 1);
    return true;
}

void LaunchScene::lanchFinish()
{
    scheduleOnce(&LaunchScene::launchFinishCallback, isFirstRun() ? kFirstRunLogoSeconds : kLogoSeconds);
}

void LaunchScene::launchFinishCallback()
{
    // Read afresh when the timer fires; the title follows in either case.
    if (isFirstRun())
        SceneManager::getInstance()->createTempFightScene();
    SceneManager::getInstance()->replaceGameState(kStateTitle);
}
