#pragma once

#include "engine/core/Object.h"
#include "playtest/Dodger.h"

#include <optional>
#include <unordered_map>

class GS_Game;

// What a player sees of a fight: where things are, and how they have moved since the last look. It reads
// no table, script or track, so it knows nothing of what is to come. Speeds are points a step of 1/60 s.
class Lookout {
public:
    void look(GS_Game& game, float stepsSinceLastLook);

    const std::vector<Threat>& threats() const { return m_threats; }
    // Where the target most worth shooting at will be when a shot from the plane arrives.
    std::optional<engine::Point> target() const { return m_target; }
    std::optional<engine::Point> loot() const { return m_loot; }

private:
    struct Sighting {
        // Held, so that no newcomer is taken for it.
        engine::Ref<engine::Object> thing;
        engine::Point place;
    };
    using Sightings = std::unordered_map<const engine::Object*, Sighting>;

    engine::Point follow(engine::Object* thing, engine::Point place);
    void watchBullets(GS_Game& game);
    void watchEnemies(GS_Game& game);
    void watchFences(GS_Game& game);
    void watchLoot(GS_Game& game);
    void considerTarget(const engine::Rect& body, engine::Point velocity, float appeal);

    Sightings m_before;
    Sightings m_now;
    float m_steps = 1;
    engine::Point m_plane;
    std::vector<Threat> m_threats;
    std::optional<engine::Point> m_target;
    float m_targetAppeal = 0;
    std::optional<engine::Point> m_loot;
};
