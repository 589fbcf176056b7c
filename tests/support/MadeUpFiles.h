#pragma once

#include "bake/art/AmFile.h"
#include "bake/tables/TableWriter.h"
#include "engine/gfx/Image.h"

#include <string>
#include <string_view>
#include <vector>

// Writers of made-up resources. Paths lie under the current resource root; folders are made as needed.

void writeFile(const std::string& path, std::string_view content);
void writeDeflated(const std::string& path, std::string_view content);
void writePicture(const std::string& path, const engine::Image& image);
void writeTable(const std::string& path, const std::vector<bake::Cells>& rows);

// An .am file of one frame, which shows the top left of its sheet at `picture`, and no animations yet.
// The rectangles are in the player's coordinates, y upward.
bake::AmFile oneFrameFile(engine::Rect picture, engine::Rect attackBox, engine::Rect bodyBox);
