/*
 * Connects the engine's life-cycle calls to the director, the music and the life-cycle manager.
 * Launch sets up the director and then enters the game; background and foreground mirror each
 * other step by step, so a step added to one usually needs its counterpart in the other.
 */
#include "app/AppDelegate.h"

#include "app/LifeCycleManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "gamedata/client/Client.h"
#include "services/sound/NSound.h"

using namespace engine;

bool AppDelegate::onLaunch()
{
    Director& director = Director::instance();
    // Set before enterGame(), which already runs the first scene.
    director.setView(&View::instance());
    director.setShowsFrameRate(CommonSetting::isDisplayFps());
    director.setFrameInterval(1.0 / 60);
    return LifeCycleManager::getInstance()->enterGame();
}

void AppDelegate::onBackground()
{
    Director::instance().pause();
    Director::instance().stopLoop();
    client::sound().pauseBackgroundMusic();
    LifeCycleManager::getInstance()->pauseGame();
}

void AppDelegate::onForeground()
{
    Director::instance().resume();
    Director::instance().startLoop();
    client::sound().resumeBackgroundMusic();
    LifeCycleManager::getInstance()->resumeGame();
}
