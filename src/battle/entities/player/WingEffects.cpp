/*
 * Plays the wings that unfold around the hull. build() makes a hidden player and its mirror image
 * for each pair, open() shows them, and the players' finish reports move them on to the hold or
 * back out of sight. Only open() shows a player, so close() on hidden wings stays unseen.
 */
#include "battle/entities/player/WingEffects.h"

#include "anim/AnimationElement.h"

#include <algorithm>

namespace {

struct Pair {
    int opening;
    bool behindHull;
};

constexpr Pair kPairs[] = {{21, true}, {18, true}, {12, false}, {15, false}};
// Counted from a pair's opening animation.
constexpr int kHolding = 1;
constexpr int kClosing = 2;

} // namespace

void WingEffects::build(const AnimationElement* hull, int zBehind, int zInFront)
{
    for (const Pair& pair : kPairs) {
        for (float scaleX : {1.0f, -1.0f}) {
            AnimationElement* player = AnimationElement::create(hull);
            player->setScaleX(scaleX);
            player->setVisible(false);
            player->setDelegate(this);
            hull->getParent()->addChild(player, pair.behindHull ? zBehind : zInFront);
            m_wings.push_back({player, pair.opening});
        }
    }
}

void WingEffects::open()
{
    for (const Wing& wing : m_wings) {
        wing.player->setVisible(true);
        wing.player->startAnimation(wing.opening, false);
    }
}

void WingEffects::close()
{
    for (const Wing& wing : m_wings)
        wing.player->startAnimation(wing.opening + kClosing, false);
}

void WingEffects::cycle()
{
    for (const Wing& wing : m_wings)
        wing.player->cycle();
}

void WingEffects::animationDidFinish(AnimationElement* element)
{
    // The element must be one of the players in m_wings, as the search result is dereferenced at
    // once. For the pair at 12, the end of 12 starts 13, while the end of the closing 14 hides the
    // player.
    const int opening = std::ranges::find(m_wings, element, &Wing::player)->opening;
    if (element->getAnimationId() == opening)
        element->startAnimation(opening + kHolding);
    else
        element->setVisible(false);
}
