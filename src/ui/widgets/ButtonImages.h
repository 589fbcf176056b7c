#pragma once

#include <string>
#include <vector>

class XSprite;

// The ways of making a button's three pooled images: normal, pressed and disabled, in that order.
// Each gives the empty list when a picture is missing.
namespace buttonImages {

using List = std::vector<XSprite*>;

constexpr size_t kCount = 3;

// Whether the list can serve a button.
bool isComplete(const List& images);

List same(XSprite* image);
List separate(const std::string& normal, const std::string& pressed, const std::string& disabled);
// The picture, a brightened copy and a dimmed one.
List highlighted(const std::string& path);
// The picture three times, a little smaller when pressed.
List shrinking(const std::string& path);
// The upper and the lower half of a strip, then the picture at `disabled` or else the lower half again.
List strip(const std::string& path, const char* disabled);
// The same, but a lower half that stands for disabled is dimmed.
List dimmedStrip(const std::string& path, const char* disabled);

} // namespace buttonImages
