/*
 * Wraps each frame of the game driver in a stopwatch and keeps the result if a fight was running.
 * Before the frame it decides whether to draw and notes the thread's read count; afterwards it
 * waits for GL, takes the time and compares the reads. The figures on reads and memory come from
 * the kernel's /proc files.
 */
#include "bench/TimedDriver.h"

#include "app/SceneManager.h"
#include "battle/scene/GS_Game.h"
#include "engine/gfx/Renderer.h"
#include "engine/scene/Director.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <fstream>

using namespace engine;

namespace {

// The number after the label in one of the kernel's lists.
long long kernelFigure(const char* file, const std::string& label)
{
    std::ifstream list(file);
    long long figure = 0;
    // Stops just behind the label. If the file or the label is missing, the stream has failed and
    // the figure stays 0.
    for (std::string word; list >> word && word != label;) {
    }
    list >> figure;
    return figure;
}

// Asking takes one read itself.
long long readsSoFar()
{
    return kernelFigure("/proc/thread-self/io", "syscr:");
}

bool isFighting()
{
    const GS_Game* battle = SceneManager::getInstance()->getBattle();
    return battle && battle->getState() == kBattleStateFight;
}

} // namespace

void TimedDriver::runFrame()
{
    // The first test also keeps the modulo from dividing by 0.
    const bool drawn = m_drawEvery > 0 && frame() % m_drawEvery == 0;
    // Asked before the frame runs, so the frame that ends a fight is still counted and the one
    // that starts it is not.
    const bool fighting = isFighting();
    Director::instance().setDrawing(drawn);
    const long long reads = readsSoFar();
    const double start = millisecondsNow();
    GameDriver::runFrame();
    if (drawn)
        glFinish();
    const double ms = millisecondsNow() - start;
    if (fighting)
        m_frames.push_back(
            {ms, drawn, drawn ? Renderer::instance().drawCalls() : 0, readsSoFar() > reads + 1});
}

double millisecondsNow()
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

double percentile(std::vector<double> values, double share)
{
    std::ranges::sort(values);
    // The index is rounded down: of five values a share of 0.5 takes the third, and of four values
    // 0.9 gives 2.7 and takes the third as well.
    return values.empty() ? 0 : values[static_cast<size_t>(share * (values.size() - 1))];
}

double residentMegabytes()
{
    return kernelFigure("/proc/self/status", "VmRSS:") / 1024.0;
}
