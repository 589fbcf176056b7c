#pragma once

#include "battle/entities/Flight.h"
#include "battle/entities/player/LaserBeam.h"
#include "engine/core/Object.h"

#include <optional>
#include <vector>

class AttackAble;
class WeaponBullet;
class WeaponBulletAnim;
struct WeaponBulletData;

// All that a WeaponBullet is told or counts between being fired and dying, apart from its nodes, so that one
// assignment makes a pooled shot new again.
struct WeaponBulletState {
    // A homing shot's target before it has one, and after the scene has given up finding it one.
    static constexpr int kNoTarget = -1;
    static constexpr int kGivenUp = -2;

    // After `frames` of flight the shot turns into the blast group, whose explosions, `delay` frames later,
    // each fire one burst of that weapon-bullet row.
    struct DivideData {
        int frames = -1;
        int blastGroup = -1;
        int delay = -1;
        int weaponBulletId = -1;
    };

    engine::Ref<WeaponBulletData> m_record;
    int m_shotIndex = 0;
    bool m_mirror = false;
    bool m_dead = false;

    engine::Point m_pos;
    // A unit vector; m_direction is the same in whole degrees.
    engine::Point m_heading;
    int m_direction = 0;
    float m_gunRotation = 0;
    float m_speed = 0;
    int m_moveCounter = 0;
    int m_accelCounter = 0;
    // Counts from -1, and not while the shot waits or hovers.
    int m_flightFrames = -1;
    bool m_waiting = false;
    int m_waitFrames = 0;

    bool m_hovering = false;
    int m_hoverFrames = 0;
    engine::Point m_hoverStart;
    engine::Point m_hoverWay;

    bool m_onCurve = false;
    bool m_homing = false;
    flight::Curve m_curve;
    float m_curveTime = 0;
    float m_curveStep = 0;
    int m_enemyId = kNoTarget;
    bool m_aim = false;
    bool m_aimDone = false;
    engine::Ref<WeaponBullet> m_father;

    int m_attack = 0;
    int m_hits = 0;
    bool m_slowed = false;
    int m_damageCounter = 0;
    int m_trailCounter = -1;
    // Held, so that a later target cannot be born at the address of one of them.
    std::vector<engine::Ref<engine::Object>> m_targetsHit;
    bool m_divides = false;
    DivideData m_divide;

    std::optional<LaserBeam> m_beam;
    float m_laserHeight = 0;
    int m_laserHurtDelay = -1;
    int m_laserHurtCounter = 0;
    engine::Ref<WeaponBulletAnim> m_blastEffect;
    AttackAble* m_shooter = nullptr;
    engine::Ref<engine::Object> m_shooterHold;
};
