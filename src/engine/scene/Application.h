#pragma once

namespace engine {

// What the engine tells the program that stands on it. There is one, made when the first surface is
// ready; the host's life-cycle events reach it through current().
class Application {
public:
    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application();

    // Null before the application is made.
    static Application* current();

    // Returns whether the launch succeeded.
    bool run() { return onLaunch(); }
    // Each does nothing when the application is already there.
    void enterBackground();
    void enterForeground();

protected:
    virtual bool onLaunch() = 0;
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;

private:
    bool m_inBackground = false;
};

} // namespace engine
