#pragma once

#include "engine/core/Geometry.h"

#include <random>
#include <string>

class GameDriver;

// Does at random whatever a player or a host could: taps, mostly on buttons, drags, keys, going to the
// background, a new surface, a changed clock, and every kind of payment answer. Its choices depend only on
// the clock at which it starts. A screen that nothing it does can change for minutes has no way on, and ends
// the run with a Failure.
class Monkey {
public:
    explicit Monkey(GameDriver& driver);

    // Afterwards the finger is up, the game in the foreground, and payments are answered as before.
    void play(int frames);

private:
    int roll(int below) { return static_cast<int>(m_random() % below); }
    // Never past the last frame of the play.
    void step(int frames = 1);
    void tap(engine::Point point);
    engine::Point anywhere();
    engine::Point someButton();
    void drag();
    void leaveAndReturn();
    void changePayments();
    void act();
    // What a way on would change: the game state, the battle's state, the pop-ups and the message box.
    std::string screen() const;
    void checkWayOn();

    GameDriver& m_driver;
    std::mt19937 m_random;
    int m_lastFrame = 0;
    std::string m_screen;
    int m_screenSince = 0;
};
