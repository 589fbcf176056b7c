#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

#include <vector>

class Blast;
class EnemyBullet;
class EnemyLaser;
class EnemyPlane;
class GS_Game;
class ParticleSprite;
class PlaneAttackPoint;
class WeaponBullet;
class WeaponBulletAnim;

namespace engine {
class ParticleBatch;
}

// Everything that flies in a fight, apart from the plane, the boss and the loot, and the passes that step it
// and find out who hits whom. Killing an entity only marks it: it stays listed, and on the fight layer, until
// its own pass next runs. Positions are design points on the fight layer.
class Battlefield {
public:
    template <class T>
    using List = std::vector<engine::Ref<T>>;

    const List<EnemyPlane>& enemies() const { return m_enemies; }
    const List<EnemyBullet>& enemyBullets() const { return m_enemyBullets; }

    // `explode` plays the bullet's destroy group, silently.
    void clearEnemyBullet(bool explode, EnemyBullet* bullet);
    void clearEnemyBullets(bool explode);
    void clearPlaneLasers();

private:
    List<EnemyPlane> m_enemies;
    List<EnemyBullet> m_enemyBullets;
};
