#pragma once

// What strengthening improves. The number is also that of the attribute's description row and of its icon.
enum Attribute : int {
    kAttributeWingman,
    kAttributeMainWeapon,
    kAttributeMagnet,
    kAttributeRampage,
    kAttributeCount
};
