/*
 * Moves the tilt one tile per cycle towards the turn, and back towards level after a hold that
 * grows with the tilt.
 */
#include "battle/entities/player/Banking.h"

#include "battle/entities/player/PlaneAnimations.h"
#include "services/Frames.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int tileSequence[] = {
    ANIMATION_MOVE_LEFT_THIRD, ANIMATION_MOVE_LEFT_TWICE,  ANIMATION_MOVE_LEFT,       ANIMATION_MOVE_NORMAL,
    ANIMATION_MOVE_RIGHT,      ANIMATION_MOVE_RIGHT_TWICE, ANIMATION_MOVE_RIGHT_THIRD};
// How long each tile holds before it relaxes, in frames at 60 a second.
constexpr int turnDelays[] = {12, 9, 6, 0, 6, 9, 12};
constexpr int kLastTile = std::size(tileSequence) - 1;

} // namespace

void Banking::cycle()
{
    if (m_direction == kTurnLeft) {
        // A turn that goes on at the last tile simply stays there.
        m_tile = std::max(m_tile - 1, 0);
    } else if (m_direction == kTurnRight) {
        m_tile = std::min(m_tile + 1, kLastTile);
    } else if (m_tile == kLevelTile) {
        m_framesTilted = 0;
    } else if (++m_framesTilted >= turnDelays[m_tile] / frames::stepScale()) {
        // At a step scale of 1, a plane released at hard right holds 12, 9 and 6 frames, and is
        // level after 27.
        m_tile += m_tile < kLevelTile ? 1 : -1;
        m_framesTilted = 0;
    }
}

int Banking::animationId() const
{
    return tileSequence[m_tile];
}
