#pragma once

#include <vector>

struct BulletData;

// Where one bullet of a volley starts, relative to the gun, and how it is sent off.
struct VolleyShot {
    enum class Launch { StraightDown, Direction, AtTarget, Velocity, Laser };

    Launch launch = Launch::StraightDown;
    float offsetX = 0;
    float offsetY = 0;
    float direction = 0;
    float speedFactor = 1;
    float vx = 0;
    float vy = 0;
};

// The geometry of a gun's volleys, and what the sweeping and spinning types remember from one to the next.
// An aimed type is its plain twin with every angle counted from the aim. Angles are degrees,
// counter-clockwise from east, so -90 is straight down.
class VolleyPattern {
public:
    // The shots of volley number `volley` of a run; `aim` is the direction from the gun to the target.
    // Empty for an unknown type or too few parameters. The list lasts until the next call.
    const std::vector<VolleyShot>& shape(const BulletData& bullet, int volley, float aim);

private:
    struct Rule;

    // An angle that swings to and fro between two ends.
    struct Swing {
        float from = 0;
        float to = 0;
        float angle = from;
        float target = to;

        void advance(float step);
    };

    static const Rule* ruleFor(const BulletData& bullet);

    void single();
    void aimedSingle();
    void fan();
    void turningFan();
    void alternatingFan();
    void twoSpeedFan();
    void centredFan();
    void sweep();
    void sweepingFan();
    void spinningFan();
    void velocityRamp();
    void cross();
    void row();
    void aimedRow();
    void laser();

    int param(int index) const;
    int angleParam(int index) const;
    void addFan(int count, int first, int last, int turn = 0);
    void addSwings(int step);
    void addDirection(float direction);
    void addVelocity(float vx, float vy);

    const BulletData* m_bullet = nullptr; // only during shape()
    int m_volley = 0;
    float m_aim = 0;
    std::vector<Swing> m_swings;
    std::vector<float> m_spinAngles;
    float m_spin = 0;
    float m_spinChange = 0;
    std::vector<VolleyShot> m_shots;
};
