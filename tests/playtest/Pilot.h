#pragma once

#include "playtest/Lookout.h"

#include <optional>

class GameDriver;
class GS_Game;
class XButton;

// Plays a battle with one finger and no favours: it looks at the fight fifteen times a second, dodges,
// aims, collects, bombs when it sees no way out, and taps through dialogues and guides. In the defense
// battle it turns the plane to its targets instead.
class Pilot {
public:
    struct Record {
        double seconds = 0;
        int hits = 0;
        int bombs = 0;
        int mostBullets = 0;
    };

    explicit Pilot(GameDriver& driver) : m_driver(driver) {}

    // Until the stage is cleared, the revive panel or the data error opens, or the frames are spent.
    Record fly(int frames);

private:
    void fight(GS_Game& game);
    void decide(GS_Game& game);
    void steer(GS_Game& game);
    void aim();
    void tapThrough(GS_Game& game);
    void press(XButton* button);
    void liftFinger();
    void keepRecord(GS_Game& game);

    GameDriver& m_driver;
    Lookout m_lookout;
    // Where the finger is while it is down, and where that should put the plane.
    std::optional<engine::Point> m_finger;
    engine::Point m_planeGoal;
    engine::Point m_velocity;
    int m_lastLookFrame = 0;
    int m_protection = 0;
    Record m_record;
};
