#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

// A window with an OpenGL ES 2.0 context, current on the thread that opened it; it keeps the renderer told
// of the context. There is one at a time. Sizes are in pixels.
class GlSurface {
public:
    // An offscreen surface needs no display.
    enum class Mode { Window, Offscreen };

    // Null on failure, with the reason in `error`.
    static std::unique_ptr<GlSurface> open(const std::string& title, int width, int height, Mode mode,
                                           std::string& error);
    GlSurface(const GlSurface&) = delete;
    GlSurface& operator=(const GlSurface&) = delete;
    ~GlSurface();

    SDL_Window* window() const { return m_window; }
    int width() const;
    int height() const;

    // Shows the frame without waiting for the monitor.
    void present();
    // Replaces the context by a new, empty one, as a phone does when its surface is re-created.
    bool recreateContext();

private:
    GlSurface() = default;
    bool createContext();
    void destroyContext();

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
};

} // namespace engine
