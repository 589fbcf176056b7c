#pragma once

#include "engine/core/Geometry.h"

#include <random>

class GameDriver;

// Does at random whatever a player or a host could: taps, mostly on buttons, drags, keys, going to the
// background, a new surface, a changed clock, and every kind of payment answer. Its choices depend only on
// the clock at which it starts.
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

    GameDriver& m_driver;
    std::mt19937 m_random;
    int m_lastFrame = 0;
};
