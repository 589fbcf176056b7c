/*
 * Adds the bottom console's frame and two buttons to a parent and returns plain pointers to the
 * buttons. The caller supplies the drawing orders, so each screen can fit the console among its
 * own layers.
 */
#include "screens/hangar/SortieBar.h"

#include "services/Common.h"
#include "ui/Layout.h"
#include "ui/widgets/XButton.h"

using namespace engine;

namespace {

// Negative, so the lowest 35 units of the picture lie below the view's edge.
constexpr float kFrameY = -35;
constexpr Point kBackCorner{4.5f, 8.5f};
constexpr float kSortieY = 50;

} // namespace

SortieBar SortieBar::add(Node* parent, XButtonGroup* buttons, ZOrders z)
{
    const float middle = Common::viewCenter().x;
    layout::addPicture(parent, "gameUI/baseUI/base_image_dijia.png", kAnchorBottom, {middle, kFrameY},
                       z.frame);
    SortieBar bar;
    bar.back =
        layout::addButton(parent, buttons, XButton::createTileButton("gameUI/baseUI/base_batton_fanhui.png"),
                          kBackCorner, z.back);
    // Makes kBackCorner the place of the button's lower left corner.
    bar.back->setAnchorPoint(kAnchorBottomLeft);
    bar.sortie =
        layout::addButton(parent, buttons, XButton::createTileButton("gameUI/baseUI/base_batton_chuji.png"),
                          {middle, kSortieY}, z.sortie);
    return bar;
}
