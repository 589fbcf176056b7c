#pragma once

#include "ui/Layout.h"

// What the parts of the hangar's interface layer share: their order and their animation files.
namespace hangar {

enum ZOrder : int {
    kBayZ,
    kPlatformZ,
    kCarouselZ,
    kFrameZ,
    kPanelZ,
    kButtonZ,
    // In a short view a card overlaps the chest.
    kCardZ,
    kSortieZ = 8,
    kGuideDimmerZ = 14,
    kAboveGuideZ,
    kAttributeCardZ = 20,
};

enum InterfaceAnimation : int { kCardFrame = 1, kFirstLevelDisplay = 2, kButtonGlow = 6, kPlatformGlow = 10 };

inline AnimationElement* interfaceAnimation()
{
    return layout::animation("gameUI/baseUI/Jiemian.am", {"gameUI/baseUI/jiemian.png"});
}

// Its animations are numbered by Attribute.
inline AnimationElement* attributeIcon()
{
    return layout::animation("item/item-daoju.am", {"item/item-daoju.png"});
}

} // namespace hangar
