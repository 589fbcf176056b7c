#pragma once

#include "app/TroubleAlerts.h"
#include "engine/core/Object.h"

// Starts the game's managers in their fixed order, ticks the game once a frame, and keeps the books when
// the game goes to the background and comes back. Everything here runs on the GL thread.
class LifeCycleManager : public engine::Object {
public:
    static LifeCycleManager* getInstance();
    static void destoryInstance();

    // False, with no screen shown, when HeronData found a table unusable.
    bool enterGame();
    void update(float dt);
    void pauseGame();
    void resumeGame();
    // Saves, then hands over to the host's exit flow, which the player may still decline.
    static void offerExit();

    // True from the first showing of the title screen: every later switch asks for the menu music.
    bool isMenuMusicOn() const { return m_menuMusicOn; }
    void setMenuMusicOn() { m_menuMusicOn = true; }

    // Not used by the game, which leaves through the host's exit flow.
    void exitGame();

private:
    bool m_menuMusicOn = false;
    TroubleAlerts m_alerts;
};
