#pragma once

#include "battle/scene/ExplosionGroup.h"
#include "engine/core/Object.h"

#include <vector>

class Blast;
class Boss;
class EnemyBullet;
class EnemyLaser;
class EnemyPlane;
class GS_Game;
class ParticleSprite;
class PlaneAttackPoint;
class WeaponBullet;
class WeaponBulletAnim;
struct BlastGroupData;

namespace engine {
class ParticleBatch;
}

// Everything that flies in a fight, apart from the plane, the boss and the loot, and the passes that step it
// and find out who hits whom; what a hit does is the scene's affair. Killing an entity only marks it: it
// stays listed, and on the fight layer, until its own pass next runs. Positions are design points.
class Battlefield {
public:
    template <class T>
    using List = std::vector<engine::Ref<T>>;

    static constexpr int kClearedShotGroup = 15;
    static constexpr const char* kParticleTexture = "particle/pack/plane.png";

    explicit Battlefield(GS_Game& game) : m_game(game) {}
    void initParticleNode();

    const List<EnemyPlane>& enemies() const { return m_enemies; }
    const List<EnemyBullet>& enemyBullets() const { return m_enemyBullets; }
    const List<EnemyLaser>& enemyLasers() const { return m_enemyLasers; }
    const List<WeaponBullet>& weaponBullets() const { return m_weaponBullets; }
    const List<Blast>& blasts() const { return m_blasts; }
    EnemyPlane* getEnemy(int id) const;

    void addEnemy(EnemyPlane* enemy);
    void addEnemyBullet(EnemyBullet* bullet);
    // A second beam between the same two enemies is dropped.
    void addEnemyLaser(EnemyLaser* laser);
    void addWeaponBullet(WeaponBullet* shot);
    void addParticleSp(int groupIndex, engine::Point at);
    void play(const ExplosionGroup& group);

    // The passes, in the order of a fight frame.
    void cycleEnemyPlane();
    void cycleEnemyLaser();
    void cycleWeaponBulletSet();
    void cycleWeaponBulletAnim();
    void cycleEnemyBulletSet();
    void cycleBlastSet();
    void cycleDivideBullet();
    void cycleParticle();

    // `explode` leaves a silent explosion in the place of each.
    void clearEnemyBullet(bool explode, EnemyBullet* bullet);
    void clearEnemyBullets(bool explode);
    void clearPlaneBullets(bool explode);
    void clearPlaneLasers();
    void clearWingmanLasers();

private:
    template <class T>
    struct Target {
        T* entity;
        engine::Rect box;
    };
    // The gun does not hold the explosion that it fires from.
    struct DivideGun {
        engine::Ref<Blast> owner;
        engine::Ref<PlaneAttackPoint> gun;
    };
    class ShotHits;

    void addBlast(const ExplosionGroup& group, const BlastGroupData& row, engine::Point at, int delay);
    void collectTargets();
    Boss* damageableBoss() const;

    void removeEnemy(EnemyPlane* enemy);
    void cycleEnemy(EnemyPlane& enemy);
    void ram(EnemyPlane& enemy);
    void linkLasers(EnemyPlane& enemy);

    void cycleShot(WeaponBullet& shot);
    void addLaserRoot(WeaponBullet& shot);
    void testShot(WeaponBullet& shot);
    void testShotAgainstEnemies(const WeaponBullet& shot, ShotHits& hits);
    void playShotEffects(WeaponBullet& shot);
    void homeShot(WeaponBullet& shot);
    void aimShot(WeaponBullet& shot);
    EnemyPlane* drawEnemy() const;
    int bankVariant() const;

    void graze(EnemyBullet& bullet, const engine::Rect& bulletBox, const engine::Rect& nearPlane);
    void hitPlane(EnemyBullet& bullet, const engine::Rect& bulletBox);
    void dealBlastDamage(Blast& blast);
    void divide(Blast& blast);

    GS_Game& m_game;
    List<EnemyPlane> m_enemies;
    List<EnemyBullet> m_enemyBullets;
    List<EnemyLaser> m_enemyLasers;
    List<WeaponBullet> m_weaponBullets;
    List<WeaponBulletAnim> m_weaponBulletAnims;
    List<Blast> m_blasts;
    List<ParticleSprite> m_particleSprites;
    std::vector<DivideGun> m_divideGuns;
    // A child of the fight layer.
    engine::ParticleBatch* m_particleBatch = nullptr;

    // What the player's fire can hit, gathered once for a pass. Most enemy bullets cannot be shot, so a dense
    // curtain of them costs a shot nothing.
    std::vector<Target<EnemyBullet>> m_bulletTargets;
    std::vector<Target<EnemyPlane>> m_enemyTargets;
};
