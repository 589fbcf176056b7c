/*
 * Brings the game up, ticks it, and saves and pauses or resumes it around a stay in the
 * background. enterGame() comes first, and only its success schedules update(). From then on each
 * tick runs the scene manager's game cycle and then polls the alerts.
 */
#include "app/LifeCycleManager.h"

#include "app/SceneManager.h"
#include "battle/scene/GS_Game.h"
#include "engine/scene/Director.h"
#include "gamedata/business/GiftBusiness.h"
#include "gamedata/client/Client.h"
#include "gamedata/client/HeronData.h"
#include "gamedata/profile/UserBusiness.h"
#include "platform/SDKConfig.h"
#include "platform/ZtMenu.h"
#include "services/Common.h"
#include "services/graphics/ParticleSystemManager.h"
#include "services/graphics/ShaderManager.h"
#include "services/graphics/TextureManager.h"
#include "services/sound/NSound.h"
#include "services/util/DateTimeUtil.h"
#include "ui/popups/PopupUIManager.h"

using namespace engine;

namespace {

// Before the button groups and scroll views, which update at 0.
constexpr int kGameTickPriority = -999;

LifeCycleManager* instance = nullptr;

} // namespace

LifeCycleManager* LifeCycleManager::getInstance()
{
    if (!instance)
        instance = new LifeCycleManager;
    return instance;
}

void LifeCycleManager::destoryInstance()
{
    if (!instance)
        return;
    // The scheduler must forget the object before its release, or it could go on calling update()
    // on a destroyed one.
    Scheduler::instance().unscheduleAll(instance);
    // The pointer is cleared before the release, so code run by the destructor cannot get the
    // dying object from getInstance().
    std::exchange(instance, nullptr)->release();
}

bool LifeCycleManager::enterGame()
{
    Common::init();
    // Tested after Common::init() and before any manager or scene is set up, so a refused start
    // leaves no scene running and no tick scheduled.
    if (!HeronData::sharedData()->unusableTable().empty())
        return false;
    ShaderManager::getInstance()->loadShader();
    ParticleSystemManager::getInstance();
    TextureManager::getInstance();
    PopupUIManager::getInstance();
    Director::instance().runWithScene(SceneManager::getInstance()->gameScene());
    // Scheduled last, so no tick comes before the managers and the first scene are in place.
    Scheduler::instance().scheduleUpdate(this, kGameTickPriority);
    return true;
}

void LifeCycleManager::update(float dt)
{
    SceneManager::getInstance()->gameCycle(dt);
    m_alerts.poll();
}

void LifeCycleManager::pauseGame()
{
    // The first half of a pair: resumeGame() stores the matching resume time.
    client::gifts().setPauseTime(DateTimeUtil::getNowSystemTime());
    // Progress is saved at once, as the system may end a background process without another call.
    client::userBusiness().saveUserDataGamePause();
    // Only a running battle gets the pause popup; on other screens there is no battle and saving
    // is enough.
    if (GS_Game* battle = SceneManager::getInstance()->getBattle())
        battle->openPausePopUpUI();
}

void LifeCycleManager::resumeGame()
{
    GiftBusiness& gifts = client::gifts();
    gifts.setResumeTime(DateTimeUtil::getNowSystemTime());
    // Has to follow setResumeTime(), so that the wait is worked out from the times of this pause
    // and not an earlier one.
    gifts.calcWaitTime();
}

void LifeCycleManager::offerExit()
{
    if (!SDKConfig::getInstance()->isOpenZtLibSdk())
        return;
    client::userBusiness().saveUserDataGamePause();
    ZtMenu::ExitAction();
}

void LifeCycleManager::exitGame()
{
    // Saving and silencing the music come before the managers are destroyed, and the director ends
    // last.
    client::userBusiness().saveUserDataGamePause();
    client::sound().pauseBackgroundMusic();
    ShaderManager::destoryInstance();
    ParticleSystemManager::destoryInstance();
    TextureManager::destoryInstance();
    PopupUIManager::destoryInstance();
    SceneManager::destoryInstance();
    Director::instance().end();
}
