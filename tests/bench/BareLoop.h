#pragma once

#include "engine/gfx/Quad.h"

#include <vector>

namespace engine {
class Texture;
}

// The yardstick for drawing: the median milliseconds that GL alone needs for a frame of these quads, given in
// design points, from one texture, in one call, with its vertices ready. It leaves GL unfit for the game.
double bareFrameMs(const std::vector<engine::Quad>& quads, engine::Texture& texture, int frames);
