/*
 * Holds the shorter forms of the switch and the fades: a layer of one colour covers state and
 * overlays, setGameState() runs beneath it, and hideFade() clears it away.
 */
#include "app/SceneManager.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/ColorLayer.h"

using namespace engine;

namespace {

constexpr int kFadeZ = 20;
constexpr float kFadeSeconds = 0.5f;
constexpr float kCoveredSeconds = 0.1f;

} // namespace

void SceneManager::replaceGameState(int id, kReplaceStateType kind)
{
    replaceGameState(id, kind, {}, nullptr);
}

void SceneManager::replaceGameState(int id, const Arguments& arguments)
{
    replaceGameState(id, kReplaceAtOnce, arguments, nullptr);
}

void SceneManager::showFade(Color color, GSLayer* layer)
{
    removeBgScreenClean();
    color.a = 0;
    m_fadeLayer = ColorLayer::create(color);
    m_scene->addChild(m_fadeLayer, kFadeZ);
    // The swap comes 0.6 s after the request, 0.5 s of fading and 0.1 s fully covered; the
    // captured Ref keeps the given layer alive until then.
    m_fadeLayer->runAction(
        act::sequence({act::fadeTo(kFadeSeconds, kOpaque), act::delay(kCoveredSeconds),
                       act::call([this, next = Ref<GSLayer>(layer)] { setGameState(next); })}));
}

void SceneManager::hideFade()
{
    if (!m_fadeLayer) {
        unlockAfter(kLockSeconds);
        return;
    }
    m_fadeLayer->stopAllActions();
    m_fadeLayer->runAction(
        act::sequence({act::fadeTo(kFadeSeconds, 0), act::call([this] { removeBgScreenClean(); })}));
    // Touches stay locked until 0.1 s after the cover has gone.
    unlockAfter(kFadeSeconds + kLockSeconds);
}

void SceneManager::removeBgScreenClean()
{
    m_scene->removeChild(std::exchange(m_fadeLayer, nullptr));
}
