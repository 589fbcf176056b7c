#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

#include <optional>

namespace engine {

class Scene;
class View;

// Runs the frames of the one scene. The host owns the loop and calls runFrame() once per interval; a
// frame moves the actions, ticks the scheduler, draws, and drains the autorelease pool.
class Director {
public:
    static Director& instance();

    void setView(View* view) { m_view = view; }
    // Null until the application has launched.
    View* view() const { return m_view; }

    // The seconds between frames to which the host paces its loop.
    void setFrameInterval(double seconds) { m_frameInterval = seconds; }
    double frameInterval() const { return m_frameInterval; }
    // Writes the frame rate to the log once a second.
    void setShowsFrameRate(bool shows) { m_showsFrameRate = shows; }
    // Without drawing a frame behaves the same, only faster.
    void setDrawing(bool drawing) { m_drawing = drawing; }

    // Puts the scene on the stage at once.
    void runWithScene(Scene* scene);
    Scene* runningScene() const { return m_scene; }

    void runFrame();
    // Draws the scene as it stands, without letting time pass.
    void drawScene();
    int frameCount() const { return m_frameCount; }

    // A paused director draws, but no time passes.
    void pause() { m_paused = true; }
    void resume();
    // While the loop is stopped runFrame() does nothing, and the host may sleep.
    void stopLoop() { m_looping = false; }
    void startLoop();
    bool isLooping() const { return m_looping && !m_ended; }

    // Takes the scene off the stage and unschedules everything, for good. The host then exits.
    void end();
    bool hasEnded() const { return m_ended; }

private:
    float takeFrameTime();
    void logFrameRate(float dt);
    void removeScene();

    View* m_view = nullptr;
    Ref<Scene> m_scene;
    double m_frameInterval = 1.0 / 60;
    std::optional<double> m_lastFrameTime;
    int m_frameCount = 0;
    int m_rateFrames = 0;
    float m_rateSeconds = 0;
    bool m_showsFrameRate = false;
    bool m_drawing = true;
    bool m_paused = false;
    bool m_looping = true;
    bool m_ended = false;
};

} // namespace engine
