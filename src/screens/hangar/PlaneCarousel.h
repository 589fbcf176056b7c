#pragma once

#include "engine/scene/Node.h"
#include "gamedata/profile/ItemIds.h"

#include <array>

class XSprite;

// The five planes on their ring, the selected one in front and the next ones to its right. The node stays at
// its parent's origin.
class PlaneCarousel : public engine::Node {
public:
    enum class Turn { Previous, Next };

    static PlaneCarousel* create(int selectedPlane) { return engine::make<PlaneCarousel>(selectedPlane); }
    bool init(int selectedPlane);

    int getSelectedPlane() const { return m_selected; }
    // False, and nothing happens, while the last turn is still under way.
    bool turn(Turn direction);
    // Brings the selected plane forward and fades the others out, or undoes that.
    void showAlone(bool alone);

    bool getm_bLoopMoveOver() const { return m_bLoopMoveOver; }
    void setm_bLoopMoveOver(bool over) { m_bLoopMoveOver = over; }

private:
    using Node::init;

    int slotOf(int planeId) const { return (planeId - m_selected + kPlaneCount) % kPlaneCount; }

    // Children, by plane id.
    std::array<XSprite*, kPlaneCount> m_sprites{};
    int m_selected = 0;
    bool m_bLoopMoveOver = true;
};
