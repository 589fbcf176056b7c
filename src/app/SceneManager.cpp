/*
 * Switches the game between its states and passes frames, touches and keys on. replaceGameState()
 * locks touches and records the request, then setGameState() removes the old state, creates or
 * takes the new one and adds it to the scene between the two overlay layers. A fade only delays
 * that second step. m_targetId and m_switchKind carry the request from the first step to the
 * second, and a request made during the second waits in m_queuedRequest until it is done.
 */
#include "app/SceneManager.h"

#include "anim/AnimationBatchSprite.h"
#include "anim/AnimationElement.h"
#include "app/GameLayer.h"
#include "app/LifeCycleManager.h"
#include "app/Utilities.h"
#include "battle/scene/GS_Game.h"
#include "defense/DefenseFightScene.h"
#include "engine/actions/Actions.h"
#include "engine/gfx/SpriteFrame.h"
#include "engine/gfx/TextureCache.h"
#include "gamedata/business/FightBusiness.h"
#include "gamedata/client/Client.h"
#include "platform/PlatformFunction.h"
#include "screens/cutscenes/EndCGScene.h"
#include "screens/cutscenes/StartCGScene.h"
#include "screens/hangar/GS_Main.h"
#include "screens/launch/LaunchScene.h"
#include "screens/launch/TestScene.h"
#include "screens/stagemap/GS_SelectLevel.h"
#include "screens/title/MainMenuScene.h"
#include "services/sound/NSound.h"
#include "services/util/XTool.h"
#include "ui/overlays/Marquee.h"

using namespace engine;

namespace {

constexpr int kUnderLayerZ = 4;
constexpr int kStateZ = 5;
constexpr int kUpperLayerZ = 10;
constexpr int kUnlockActionTag = 1;

SceneManager* instance = nullptr;

} // namespace

SceneManager* SceneManager::getInstance()
{
    if (!instance) {
        // Reachable before init(), whose first state may ask for it.
        instance = new SceneManager;
        instance->init();
    }
    return instance;
}

void SceneManager::destoryInstance()
{
    // The pointer is cleared first, so a later getInstance() builds a new manager, while
    // autorelease() lets this one finish a call it may be in.
    if (instance)
        std::exchange(instance, nullptr)->autorelease();
}

bool SceneManager::init()
{
    m_scene = GameLayer::scene();
    m_scene->addChild(Utilities::getInstance()->getLayer(), kUpperLayerZ);
    m_scene->addChild(Utilities::getInstance()->getUnderLayer(), kUnderLayerZ);
    replaceGameState(kStateLaunch);
    // By now the launch state is in the scene and m_switching is false again, so a switch asked
    // for from here starts at once instead of being queued.
    if (auto* launch = dynamic_cast<LaunchScene*>(m_state.get()))
        launch->lanchFinish();
    return true;
}

void SceneManager::replaceGameState(int id, GSLayer* layer)
{
    replaceGameState(id, kReplaceAtOnce, {}, layer);
}

void SceneManager::replaceGameState(int id, kReplaceStateType kind, const Arguments& arguments,
                                    GSLayer* layer)
{
    if (m_switching) {
        // The queue has one place: of several requests made during a switch, the last one wins.
        // The Ref in it keeps a given layer alive meanwhile.
        m_queuedRequest = Request{id, kind, arguments, layer};
        return;
    }
    Utilities::getInstance()->hideTipDailog();
    setReplaceLockTrue();
    m_arguments = arguments;
    m_targetId = id;
    m_switchKind = kind;
    switch (kind) {
    case kReplaceAtOnce:
        if (getBattle())
            Marquee::getInstance()->reset();
        setGameState(layer);
        break;
    case kReplaceThroughBlack: showBlack(layer); break;
    case kReplaceThroughWhite: showWhite(layer); break;
    }
}

void SceneManager::setGameState(GSLayer* layer)
{
    m_switching = true;
    leaveGameState();
    m_state = layer ? layer : setGameStateLayer();
    // leaveGameState() has set the tag to 0, and it stays 0 when nothing was created.
    if (m_state)
        m_currentTag = m_state->getStateTag();
    // Comes after m_state is set, so that a battle prepared in advance and now current is
    // recognised and only let go, not cleaned up.
    if (getBattle())
        releaseTempFightScene();
    playBackgroundMusic(m_state);
    m_scene->addChild(m_state, kStateZ);
    switch (std::exchange(m_switchKind, kReplaceAtOnce)) {
    case kReplaceAtOnce: unlockAfter(kLockSeconds); break;
    case kReplaceThroughBlack: hideBlack(); break;
    case kReplaceThroughWhite: hideWhite(); break;
    }
    m_switching = false;

    // Has to follow the reset of m_switching, or the request would just be queued again. Emptying
    // the queue first leaves it free for a request that the nested switch brings.
    if (const std::optional<Request> next = std::exchange(m_queuedRequest, std::nullopt))
        replaceGameState(next->id, next->kind, next->arguments, next->layer);
}

void SceneManager::leaveGameState()
{
    m_previousTag = std::exchange(m_currentTag, 0);
    m_scene->removeChild(m_state);
    m_state = nullptr;
    Utilities::getInstance()->removeCurGameStateBg();
}

GSLayer* SceneManager::setGameStateLayer()
{
    switch (m_targetId) {
    case kStateNone:
        XTool::getSharedPlatformFunction()->showAlert("切换界面错误", "index is null");
        return nullptr;
    case kStateStageMap: return GS_SelectLevel::create();
    case kStateHangar: return GS_Main::create();
    case kStateLaunch: return LaunchScene::create();
    case kStateTitle: return MainMenuScene::create();
    case kStateOpening: return StartCGScene::create();
    case kStateBattle: return createBattle();
    case kStateEnding: return EndCGScene::create();
    case kStateTest: return TestScene::create();
    case kStateDefense: client::fight().initFightData(); return DefenseFightScene::create();
    default: return nullptr;
    }
}

GSLayer* SceneManager::createBattle()
{
    client::fight().initFightData();
    GS_Game* battle = GS_Game::create();
    Marquee::getInstance()->hide();
    Utilities::getInstance()->removeTouchParticleEffect(true);
    return battle;
}

GS_Game* SceneManager::getBattle() const
{
    return dynamic_cast<GS_Game*>(m_state.get());
}

void SceneManager::createTempFightScene()
{
    releaseTempFightScene();
    m_tempFightScene = GS_Game::create();
    m_tempFightScene->loadAllResourcesAndInit();
}

GS_Game* SceneManager::getTempFightScene()
{
    // More than a getter: each call on a prepared battle also calls its startAdvanceBattle().
    if (m_tempFightScene)
        m_tempFightScene->startAdvanceBattle();
    return m_tempFightScene;
}

void SceneManager::releaseTempFightScene()
{
    // Its pending calls would keep an unused one alive for ever.
    if (m_tempFightScene && m_tempFightScene != getBattle())
        m_tempFightScene->cleanup();
    m_tempFightScene = nullptr;
}

void SceneManager::playBackgroundMusic(GSLayer* state)
{
    LifeCycleManager* lifeCycle = LifeCycleManager::getInstance();
    // Reaching the title turns the menu music on. Other states play it only while that flag is
    // set, and nothing here clears it.
    if (state && m_targetId == kStateTitle)
        lifeCycle->setMenuMusicOn();
    if (!lifeCycle->isMenuMusicOn())
        return;
    NSound& sound = client::sound();
    sound.preloadBackgroundMusic(kMusicMenu);
    sound.playBackgroundMusic(kMusicMenu);
}

void SceneManager::setReplaceLockTrue()
{
    m_locked = true;
    // Stops the unlock of an earlier switch: with a second switch 0.05 s after the first, the old
    // timer would lift the new lock 0.05 s too early.
    m_scene->stopActionByTag(kUnlockActionTag);
}

void SceneManager::unlockAfter(float seconds)
{
    Action* unlock = act::sequence({act::delay(seconds), act::call([this] { setReplaceLockFalse(); })});
    m_scene->runAction(unlock)->setTag(kUnlockActionTag);
}

void SceneManager::gameCycle(float dt)
{
    Utilities::getInstance()->cycle(dt);
    if (m_state)
        m_state->cycle(dt);
}

bool SceneManager::handleEvent(XTouchEvent* event)
{
    // During the lock a touch counts as taken, so neither the overlays nor the state see it. Keys
    // are not held back by the lock.
    return m_locked || Utilities::getInstance()->handleEvent(event) ||
           (m_state && m_state->handleEvent(event));
}

bool SceneManager::handleKeyClicked(kKeyCode key)
{
    if (Utilities::getInstance()->handleKeyClicked(key) || (m_state && m_state->handleKeyClicked(key)))
        return true;
    if (key == kKeyBack)
        LifeCycleManager::offerExit();
    return false;
}

void SceneManager::cleanUnusedResrouce()
{
    // The order runs from the animations down to sprite frames and then textures, so that what an
    // earlier cache lets go can be found unused by a later one.
    AnimationElement::removeUnusedFrameNodes();
    AnimationBatchSprite::removeUnusedFrameNodes();
    AnimationFile::removeUnusedAnimationFile();
    SpriteFrameCache::instance().removeUnused();
    TextureCache::instance().removeUnused();
}
