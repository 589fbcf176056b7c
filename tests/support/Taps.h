#pragma once

#include "engine/core/Geometry.h"

// Where the buttons lie that the tests of several screens press, in a view of 480 x 854.
namespace taps {

// The hangar and the stage map.
constexpr engine::Point kSortie{240, 50};
constexpr engine::Point kBack{60, 36};

// The fight.
constexpr engine::Point kBombButton{36, 140};
constexpr engine::Point kShieldButton{444, 140};
constexpr engine::Point kOpenSky{240, 400};

// The pause menu, and the shops that it opens.
constexpr engine::Point kResume{240, 359};
constexpr engine::Point kBombEntry{240, 607};
constexpr engine::Point kShieldEntry{240, 532};
constexpr engine::Point kQuitEntry{240, 457};
constexpr engine::Point kShopBuy{240, 369};
constexpr engine::Point kShopClose{422, 601};

constexpr engine::Point kPlaneRewardOk{240, 127};

} // namespace taps
