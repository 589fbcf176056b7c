/*
 * Opens an SDL window with an OpenGL ES 2.0 context and keeps the renderer in step with that
 * context. open() starts SDL's video part, makes the window and then the context; on failure it
 * fills `error`, and the destructor of the half-built surface undoes what was done. The renderer
 * hears of a context just after it is made and just before it is deleted.
 */
#include "engine/gfx/GlSurface.h"

#include "engine/gfx/Renderer.h"

#include <SDL.h>

#include <string_view>

namespace engine {

namespace {

constexpr char kOffscreenDriver[] = "offscreen";

// Without a display SDL falls back on a driver that shows nothing, and the player would wait in vain.
bool fellBackOnNoDisplay()
{
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == kOffscreenDriver || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

void requestEs2()
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

} // namespace

std::unique_ptr<GlSurface> GlSurface::open(const std::string& title, int width, int height, Mode mode,
                                           std::string& error)
{
    // SDL picks its driver during initialisation, so the hint must come first. The override
    // priority makes it win over SDL_VIDEODRIVER in the environment.
    if (mode == Mode::Offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffscreenDriver, SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return nullptr;
    }
    // Made only after the initialisation succeeded, because its destructor quits the video
    // subsystem on the early returns below.
    std::unique_ptr<GlSurface> surface(new GlSurface);
    if (mode == Mode::Window && fellBackOnNoDisplay()) {
        error = "no display: neither X11 nor Wayland answers";
        return nullptr;
    }

    // SDL chooses the window's pixel format from these attributes, so they must be set before the
    // window is created.
    requestEs2();
    const Uint32 flags = mode == Mode::Window ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_HIDDEN;
    surface->m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                         height, flags | SDL_WINDOW_OPENGL);
    if (!surface->m_window || !surface->createContext()) {
        error = std::string("no OpenGL ES 2.0: ") + SDL_GetError();
        return nullptr;
    }
    return surface;
}

GlSurface::~GlSurface()
{
    destroyContext();
    if (m_window)
        SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int GlSurface::width() const
{
    int width = 0;
    SDL_GL_GetDrawableSize(m_window, &width, nullptr);
    return width;
}

int GlSurface::height() const
{
    int height = 0;
    SDL_GL_GetDrawableSize(m_window, nullptr, &height);
    return height;
}

void GlSurface::present()
{
    SDL_GL_SwapWindow(m_window);
}

bool GlSurface::recreateContext()
{
    destroyContext();
    return createContext();
}

bool GlSurface::createContext()
{
    m_context = SDL_GL_CreateContext(m_window);
    if (!m_context)
        return false;
    SDL_GL_SetSwapInterval(0);
    // SDL has made the new context current by now, which the renderer needs: it sets up its vertex
    // arrays at once.
    Renderer::instance().contextCreated();
    return true;
}

void GlSurface::destroyContext()
{
    if (!m_context)
        return;
    Renderer::instance().contextLost();
    SDL_GL_DeleteContext(m_context);
    m_context = nullptr;
}

} // namespace engine
