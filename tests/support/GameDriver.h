#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>
#include <string>
#include <vector>

// Runs the real game in this process as the desktop host would: the same library, Java classes and
// resources, but with no window, a simulated clock and a scripted payment service. The game can be
// started once in a process. Positions are design points from the bottom left.
class GameDriver {
public:
    struct Options {
        // Empty: a temporary folder, and so a fresh profile.
        std::string saves;
        // Empty: the baked resources of this build.
        std::string resources;
        int width = 480;
        int height = 854;
        bool slowDevice = false;
        int64_t epochSeconds = 1'750'000'000;
        bool draw = true;
    };
    enum class Payments { Accept, Decline, Hold };
    struct Pixel {
        int r = 0;
        int g = 0;
        int b = 0;
    };

    GameDriver() = default;
    GameDriver(const GameDriver&) = delete;
    GameDriver& operator=(const GameDriver&) = delete;
    virtual ~GameDriver();

    // Starts the host: Java, GL, resources and saves. The result is empty, or says what went wrong.
    std::string openHost(const Options& options);
    // Starts the game on the open host; the launch screen is current afterwards. The result is as above.
    std::string launch();

    void step(int frames = 1);
    // Steps until the condition holds; false when it still does not after `frames` frames.
    template <class Condition>
    bool stepUntil(Condition holds, int frames = 600)
    {
        for (; frames > 0 && !holds(); --frames)
            step();
        return holds();
    }
    int frame() const { return m_frame; }
    void moveClock(double seconds);

    // These run no frame.
    void touchDown(engine::Point point);
    void touchMove(engine::Point point);
    void touchUp(engine::Point point);
    void pressBack();
    void pressMenu();
    void enterBackground();
    void enterForeground();
    void newSurface();
    // Down, a frame, up, a frame: a button has reported when this returns.
    void tap(engine::Point point);

    // What the host says of the device from now on.
    void setDevice(int megabytes, int kilohertz, int cores);
    // How the host answers payments from now on, from a thread of its own. It starts out declining.
    void setPayments(Payments answer);
    Payments payments() const { return m_payments; }
    // Lets the held payment succeed; false when there is none.
    bool releasePayment();
    // Has the host's thread deliver this answer, asked for or not.
    void answerPayment(int result, int payPoint);
    // What the game asked of the host since the last call: "pay 3", "event 6 3|2", "exit", "alert TITLE
    // TEXT".
    std::vector<std::string> takeHostCalls();

    // Both draw the scene as it stands, without running a frame.
    bool shot(const std::string& pngFile);
    Pixel pixel(engine::Point point);

protected:
    virtual void runFrame();

private:
    Options m_options;
    std::string m_temporarySaves;
    Payments m_payments = Payments::Decline;
    bool m_open = false;
    int m_frame = 0;
};
