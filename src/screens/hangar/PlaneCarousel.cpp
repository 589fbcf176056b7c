/*
 * Lays the planes out on five fixed slots and moves them round when the selection changes. Planes
 * keep their index in m_sprites. Only m_selected changes, and slotOf turns the distance from it
 * into a slot, with slot 0 in front. A turn locks m_bLoopMoveOver until its animation is over.
 */
#include "screens/hangar/PlaneCarousel.h"

#include "engine/actions/Actions.h"
#include "screens/hangar/StrengthenPanel.h"
#include "services/Common.h"
#include "services/util/StringUtil.h"
#include "ui/Layout.h"

using namespace engine;

namespace {

struct Slot {
    // Twice the offset, because position() halves it together with the view's width. In a view 480
    // wide, 300 gives (480 + 300) / 2 = 390, which is 150 right of the middle.
    int doubledX; // from the middle of the view
    int y;        // from a third of its height
    float scale;
    int z;
    std::uint8_t grey;

    Point position() const { return {(Common::viewWidth() + doubledX) / 2, Common::viewHeight() / 3 + y}; }
    Color tint() const { return {grey, grey, grey}; }
};

// Indexed by slotOf: slot 1 is the next plane, on the right, and slot 4 the previous one, on the
// left.
constexpr std::array<Slot, kPlaneCount> kSlots{{
    {0, -12, 0.87f, 3, 255},
    {300, 38, 0.55f, 2, 180},
    {155, 65, 0.35f, 0, 110},
    {-155, 60, 0.35f, 0, 100},
    {-300, 30, 0.55f, 1, 170},
}};
constexpr float kTurnSeconds = 0.3f;
constexpr float kZoomSeconds = 0.1f;

} // namespace

bool PlaneCarousel::init(int selectedPlane)
{
    m_selected = selectedPlane;
    for (int plane = 0; plane < kPlaneCount; ++plane) {
        const Slot& slot = kSlots[slotOf(plane)];
        m_sprites[plane] = layout::addSprite(this, StringUtil::format("gameUI/baseUI/zhuji%d.png", plane + 1),
                                             slot.position(), slot.z);
        m_sprites[plane]->setScale(slot.scale);
        m_sprites[plane]->setColor(slot.tint());
    }
    return true;
}

bool PlaneCarousel::turn(Turn direction)
{
    // The exchange tests the lock and takes it in one step. If a turn is under way the flag was
    // already false and stays so.
    if (!std::exchange(m_bLoopMoveOver, false))
        return false;
    // Adding kPlaneCount - 1 steps back without a negative remainder: from plane 0, (0 + 4) % 5 is
    // 4.
    m_selected = (m_selected + (direction == Turn::Next ? 1 : kPlaneCount - 1)) % kPlaneCount;
    for (int plane = 0; plane < kPlaneCount; ++plane) {
        const Slot& slot = kSlots[slotOf(plane)];
        // The drawing order changes at once, while position, scale and tint take kTurnSeconds to
        // follow.
        m_sprites[plane]->setZOrder(slot.z);
        m_sprites[plane]->runAction(
            act::parallel({act::moveTo(kTurnSeconds, slot.position()), act::scaleTo(kTurnSeconds, slot.scale),
                           act::tintTo(kTurnSeconds, slot.tint())}));
    }
    runAction(act::sequence({act::delay(kTurnSeconds), act::call([this] { m_bLoopMoveOver = true; })}));
    return true;
}

void PlaneCarousel::showAlone(bool alone)
{
    for (int plane = 0; plane < kPlaneCount; ++plane) {
        XSprite* sprite = m_sprites[plane];
        // The way back ends at the front slot's scale, so the selected plane fits its place on the
        // ring again.
        if (plane == m_selected)
            sprite->runAction(act::scaleTo(kZoomSeconds, alone ? 1 : kSlots.front().scale));
        else if (alone)
            sprite->runAction(act::fadeOut(StrengthenPanel::kFadeOutSeconds));
        else
            sprite->runAction(act::fadeIn(StrengthenPanel::kFadeInSeconds));
    }
}
