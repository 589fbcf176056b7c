#pragma once

#include "battle/entities/EntityDelegates.h"
#include "battle/entities/player/WeaponBullet.h"
#include "gamedata/records/player/WeaponBulletData.h"
#include "support/GlFixture.h"

#include <gmock/gmock.h>

#include <vector>

namespace engine {
void PrintTo(const Point& point, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);
} // namespace engine

MATCHER_P2(IsAt, x, y, "")
{
    return (arg - engine::Point(x, y)).length() < 0.05f;
}

// A 480 x 800 view with stand-in animations and no shipped table, for the player's side of a battle.
// It collects the shots that are fired.
class PlayerFixture : public GlFixture, public PlaneAttackPointDelegate {
protected:
    // Every stand-in animation lasts this many frames on a fast device.
    static constexpr int kAnimationFrames = 4;

    void SetUp() override;
    void addWeaponBullet(WeaponBullet* shot) override;

    // 24 animations of two ticks, all showing the same white square of 20 points, centred on x and standing
    // on y. The second tick of animation 9 is an attack frame.
    static void writeAnimation(const std::string& pathWithoutExtension, engine::Rect attackBox,
                               engine::Rect bodyBox);
    // The animation ids of the visible players of that file at or below the node, in drawing order.
    static std::vector<int> showing(engine::Node* node, const std::string& file);

    // A shot of speed 10 and attack 100 that does not pierce, from a gun that fires on every frame.
    static WeaponBulletData* shotRecord(int pattern = 0, std::vector<int> params = {});

    template <class Entity>
    static void run(const Entity& entity, int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
            entity->cycle(0);
    }
    // Steps the entity until the condition holds, and returns the number of steps.
    template <class Entity, class Condition>
    static int framesUntil(const Entity& entity, Condition holds)
    {
        constexpr int kPatience = 2000;
        int frames = 0;
        for (; frames < kPatience && !holds(); ++frames)
            entity->cycle(0);
        return frames;
    }
    template <class Entity>
    static engine::Point placeOf(const Entity& entity)
    {
        return {entity->getPosX(), entity->getPosY()};
    }

    std::vector<engine::Ref<WeaponBullet>> m_shots;
};
