#pragma once

#include "engine/core/Geometry.h"
#include "gamedata/records/enemy/TrackData.h"

#include <optional>
#include <vector>

// The flight of one enemy along the track groups of its wave. Tracks are shapes, not places: each is flown
// from wherever the enemy stands when it begins, with the wave's drift and any homing added on top.
class EnemyTrack {
public:
    // What one frame of flight asks of the enemy.
    struct Step {
        std::optional<int> heading;
        bool changeForm = false;
        bool die = false;
    };

    // Starts at `from`, or else at the first track's own first point.
    void start(const Table<TrackGroup>& groups, std::optional<engine::Point> from);
    Step cycleMove(bool sprinting);

    engine::Point position() const { return m_position; }
    int form() const { return m_form; }
    // False while it holds at the end of a track.
    bool isMoving() const { return m_moving; }
    bool isOver() const { return m_over; }

    // Points per 60-fps frame, upward.
    void setYDrift(float drift) { m_yDrift = drift; }
    // Frames of homing on each axis, for the whole flight: negative for none, 0 for one jump onto the target.
    void setHoming(int xFrames, int yFrames);
    void setHomingTarget(engine::Point target) { m_homingTarget = target; }

private:
    struct Homing {
        int framesLeft = -1;
        float perMille = 0; // of the gap, closed each frame

        static Homing lasting(int frames);
        float pull(float gap);
    };
    struct Leg {
        engine::Ref<TrackData> curve;
        float speed = 0;
        float wait = 0;
    };

    void fly(bool sprinting, Step& step);
    void gotoNextTrack(Step& step);
    void beginTrack();
    bool trackOver();
    bool refreshTrackData();

    Table<TrackGroup> m_groups;
    std::size_t m_groupIndex = 0;
    int m_repeatsLeft = 0;
    std::vector<Leg> m_legs;
    std::size_t m_legIndex = 0;
    int m_form = 0;
    bool m_formChanged = false;
    bool m_moving = false;
    bool m_over = false;
    bool m_dieAtEnd = false;

    engine::Point m_position;
    engine::Point m_offset;
    float m_yDrift = 0;
    float m_t = 0;
    int m_framesOnTrack = 0;
    int m_waitFrames = 0;

    Homing m_homingX;
    Homing m_homingY;
    engine::Point m_homingTarget;
    engine::Point m_homingDrift;
};
