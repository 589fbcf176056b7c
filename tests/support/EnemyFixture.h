#pragma once

#include "battle/entities/EntityDelegates.h"
#include "battle/entities/enemy/EnemyBullet.h"
#include "gamedata/records/enemy/BulletData.h"
#include "gamedata/records/enemy/EnemyData.h"
#include "gamedata/records/enemy/TrackData.h"
#include "support/GlFixture.h"

#include <map>
#include <vector>

class EnemyPlane;

// A field of 480 x 854 with a target plane and made-up records in place of the game's tables. It stands in
// for the battle scene, and collects the bullets that guns hand over.
class EnemyFixture : public GlFixture, public EnemyAttackPointDelegate {
public:
    void addEnemyBullet(EnemyBullet* bullet) override { m_bullets.push_back(bullet); }
    XPlane* getPlane() override { return m_plane; }

    // Animations of one white frame each, by id and length in ticks. An id that is left out has no frames.
    static void writeAnimations(const std::string& path, const std::map<int, int>& ticksById);
    // Appends a row to the bullet table. Its file has animations 0 to 5, of id + 1 ticks.
    static BulletData* addBulletRow(int shootType = 0, std::vector<float> params = {});
    // 100 hit points and an attack of 50, with the animations given.
    static EnemyData* enemyRow(const std::map<int, int>& ticksById = {{0, 1}});

protected:
    static constexpr float kBulletSpeed = 4;
    // Of every frame of every animation.
    static constexpr engine::Rect kAttackBox{-10, -10, 20, 20};
    static constexpr engine::Rect kBodyBox{-20, -20, 40, 40};

    void SetUp() override;
    void movePlane(engine::Point position);

    // Appends a straight track, travelled at an even pace, to the track table.
    static void addTrackRow(engine::Point travel);
    EnemyPlane* spawn(EnemyData* data, engine::Point position, std::vector<const char*> trackGroups = {});

    // The first animation player found under the node, after passing over `skip` of them.
    static AnimationElement* playerOf(engine::Node* node, int skip = 0);

    template <class Entity>
    void run(Entity* entity, int frames)
    {
        for (; frames > 0; --frames) {
            entity->cycle(0);
            step();
        }
    }
    // How many frames it took for the condition to hold; -1 when it never did.
    template <class Entity, class Condition>
    int runUntil(Entity* entity, Condition holds)
    {
        for (int frame = 1; frame <= 5000; ++frame) {
            run(entity, 1);
            if (holds())
                return frame;
        }
        return -1;
    }

    std::vector<engine::Ref<EnemyBullet>> m_bullets;

private:
    engine::Ref<XPlane> m_plane;
    int m_nextEnemyId = 7;
};
