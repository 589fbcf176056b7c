/*
 * Raises and lowers the veil around a scene and hands touches to its button group; fadeAway() is
 * the way out, ending in the subclass's overCallBack().
 */
#include "screens/cutscenes/CutScene.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/ColorLayer.h"
#include "ui/Layout.h"

using namespace engine;

namespace {

constexpr Color kFirstVeil{0, 0, 0, 204};
constexpr std::uint8_t kLastVeilOpacity = 198;
constexpr float kLiftSeconds = 0.2f;
constexpr float kFallSeconds = 1.0f;

} // namespace

bool CutScene::init()
{
    if (!GSLayer::init())
        return false;
    m_buttons = XButtonGroup::create(this);
    m_veil = layout::add(this, ColorLayer::create(kFirstVeil), {}, kVeilZ);
    m_veil->runAction(act::fadeTo(kLiftSeconds, 0));
    return true;
}

bool CutScene::handleEvent(XTouchEvent* event)
{
    m_buttons->handleEvent(event);
    return false;
}

void CutScene::fadeAway()
{
    if (std::exchange(m_fading, true))
        return;
    // A tap within the first 0.2 seconds finds the lift still running, and both fades would then
    // set the opacity at once.
    m_veil->stopAllActions();
    m_veil->runAction(
        act::sequence({act::fadeTo(kFallSeconds, kLastVeilOpacity), act::call([this] { overCallBack(); })}));
}
