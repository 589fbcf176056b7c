#pragma once

enum kTurn : char { kTurnNone = 0, kTurnLeft = 1, kTurnRight = 2 };

// Sideways speed, in points a frame, above which the plane banks.
constexpr int TURN_CHECK_RANGE = 5;

// The plane's tilt, as one of seven tiles from hard left to hard right. It tilts one tile a frame and
// levels out slowly.
class Banking {
public:
    void turnTo(char direction) { m_direction = direction; }
    void cycle();
    // The plane's animation for the current tile.
    int animationId() const;

private:
    static constexpr int kLevelTile = 3;

    char m_direction = kTurnNone;
    int m_tile = kLevelTile;
    int m_framesTilted = 0;
};
