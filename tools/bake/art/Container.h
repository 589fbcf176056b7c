#pragma once

#include "bake/svg/Image.h"

namespace bake {

// Pictures as the game ships them: a PNG or JPEG file, encoded here, inside the game's own container.
bool isPicturePath(std::string_view path);
// "a.png" is stored as "a.p", "a.jpg" as "a.j".
std::string containerPath(const std::string& picturePath);

Bytes encodePng(const Image& image);
// The picture, in the format that its path names, inside the game's container.
Bytes storePicture(const std::string& picturePath, const Image& image);
// The container of a picture file: its body without the format's fixed head and tail, in reversed blocks.
Bytes wrapPicture(std::string_view picturePath, std::string_view file, int blockSize);

} // namespace bake
