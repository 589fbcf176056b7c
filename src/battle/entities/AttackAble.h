#pragma once

// What getAttackType() answers. An enemy plane answers the number of its record, which need not be one of
// these.
enum kAttackType {
    kAttackTypePlane = 0,
    kAttackTypeWingman = 1,
    kAttackTypeBoss = 2,
    kAttackTypeBlast = 4,
    kAttackTypeTurret = 5,
    kAttackTypeBlastProof = 6,
    kAttackTypeInvulnerable = 7,
};

constexpr char kMainWeapon = 0;
constexpr char kAssistWeapon = 1;
// The attack of the plane and its wingmen: a gun takes its percentage of it, and so deals the table's number.
constexpr int kFullAttack = 100;

// Everything that can aim, be aimed at or hurt. The attack point is where its guns fire from and where
// others aim, in design points, truncated toward zero.
class AttackAble {
public:
    virtual ~AttackAble() = default;

    virtual int getAttackX() = 0;
    virtual int getAttackY() = 0;
    // `weapon` is kMainWeapon or kAssistWeapon, for an entity that has both.
    virtual int getAttack(char weapon) = 0;
    virtual int getAttackType() = 0;
};
