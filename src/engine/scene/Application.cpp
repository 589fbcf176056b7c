/*
 * Keeps the pointer behind current() and passes life-cycle changes to the program's hooks,
 * dropping repeats by means of m_inBackground.
 */
#include "engine/scene/Application.h"

#include "engine/scene/Input.h"

namespace engine {

namespace {

Application* theApplication = nullptr;

} // namespace

Application::Application()
{
    theApplication = this;
}

Application::~Application()
{
    theApplication = nullptr;
}

Application* Application::current()
{
    return theApplication;
}

void Application::enterBackground()
{
    if (std::exchange(m_inBackground, true))
        return;
    // Listeners hear of the cancelled touches before the program's onBackground() runs.
    Input::instance().cancelTouches();
    onBackground();
}

void Application::enterForeground()
{
    if (std::exchange(m_inBackground, false))
        onForeground();
}

} // namespace engine
