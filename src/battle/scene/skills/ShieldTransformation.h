#pragma once

#include "engine/scene/Node.h"

#include <array>

class AnimationElement;
class EnemyBullet;
class GS_Game;

// What a spent shield does: rings spread from where the plane was, and for as long as their animation plays
// the plane cannot be hurt and every enemy bullet turns into crystals. GS_Game::isShowTrans() tells that it
// shows.
class ShieldTransformation : public engine::Node {
public:
    static ShieldTransformation* create(GS_Game* game) { return engine::make<ShieldTransformation>(game); }
    bool init(GS_Game* game);

    void start(engine::Point centre);
    void cycle();

private:
    using Node::init;
    void bulletToCrystal();
    void transCrystal(EnemyBullet* bullet);

    GS_Game* m_game = nullptr;

    // Children. The rings only brighten what lies behind them; the glow carries them over dark space.
    std::array<AnimationElement*, 2> m_rings{};
    AnimationElement* m_glow = nullptr;
};
