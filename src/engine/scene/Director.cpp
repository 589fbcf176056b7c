/*
 * Each frame takes a bounded time step, moves the actions, ticks the scheduler, draws the scene
 * and then drains the pool. A pause skips the time-driven part, while a stopped or ended loop
 * skips the whole frame. Changing or ending the scene goes through removeScene(), so the old one
 * exits and cleans up before it is let go.
 */
#include "engine/scene/Director.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/gfx/Renderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/View.h"

#include <algorithm>

namespace engine {

namespace {

// After a stall, actions and timed calls go on from where they were rather than leap ahead.
constexpr double kLongestFrame = 0.1;

} // namespace

Director& Director::instance()
{
    static auto* director = new Director;
    return *director;
}

// The scene must not be null. It enters last, when runningScene() already returns it and the frame
// clock has been reset.
void Director::runWithScene(Scene* scene)
{
    removeScene();
    m_scene = scene;
    m_lastFrameTime.reset();
    m_ended = false;
    scene->onEnter();
}

void Director::runFrame()
{
    if (!isLooping())
        return;
    if (!m_paused) {
        const float dt = takeFrameTime();
        Node::stepAllActions(dt);
        Scheduler::instance().tick(dt);
        if (m_showsFrameRate)
            logFrameRate(dt);
    }
    if (m_drawing)
        drawScene();
    // Comes last, so that objects held for the frame, such as removed nodes, survive the calls and
    // the drawing above.
    Object::drainPool();
    ++m_frameCount;
}

void Director::drawScene()
{
    if (!m_view)
        return;
    Renderer::instance().beginFrame(*m_view);
    if (m_scene)
        m_scene->visit({});
    Renderer::instance().endFrame();
}

// With no earlier frame to measure from, one frame interval is assumed. A gap of 2 s yields 0.1,
// and a clock reading that went backwards yields 0.
float Director::takeFrameTime()
{
    const double now = Clock::steadySeconds();
    const double elapsed = m_lastFrameTime ? now - *m_lastFrameTime : m_frameInterval;
    m_lastFrameTime = now;
    return static_cast<float>(std::clamp(elapsed, 0.0, kLongestFrame));
}

void Director::logFrameRate(float dt)
{
    ++m_rateFrames;
    m_rateSeconds += dt;
    // For example, 61 frames that add up to 1.02 s are logged as 59.8.
    if (m_rateSeconds < 1)
        return;
    logLine("[Director] %.1f frames a second", static_cast<float>(m_rateFrames) / m_rateSeconds);
    m_rateFrames = 0;
    m_rateSeconds = 0;
}

void Director::resume()
{
    m_paused = false;
    m_lastFrameTime.reset();
}

void Director::startLoop()
{
    m_looping = true;
    m_lastFrameTime.reset();
}

void Director::end()
{
    removeScene();
    Scheduler::instance().clear();
    m_ended = true;
}

void Director::removeScene()
{
    if (!m_scene)
        return;
    // The call may come from within the old scene, which must then outlive the release of m_scene
    // below.
    m_scene->holdForFrame();
    m_scene->onExit();
    m_scene->cleanup();
    m_scene = nullptr;
}

} // namespace engine
