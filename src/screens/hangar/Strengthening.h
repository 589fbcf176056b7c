#pragma once

#include <optional>

// The rules of strengthening a plane. They touch only the profile, so a payment can apply them when the
// hangar is long gone.
namespace strengthening {

// From 0 to kMaxPlaneLevel, whatever the profile holds.
int level(int planeId);
// The crystals that the next step costs; none at the top level.
std::optional<int> stepPrice(int planeId);
// How many more the player needs for it.
int missingCrystals(int planeId);

// Raises the level by one and stores it; nothing happens at the top level.
void strengthenPlane(int planeId);
// The same at its price, all in one write. False when there is no step or the player cannot afford it.
bool buyStep(int planeId);
void markGuideSeen();

} // namespace strengthening
