#pragma once

#include <string>
#include <string_view>
#include <vector>

class BinaryReadUtil;

// The animation that a record names, as the table gives it and as the resource paths that a player needs.
struct AnimationSource {
    // `folder` ends with a slash; `imageList` holds names separated by commas.
    void setAnimation(std::string_view folder, std::string name, std::string_view imageList);
    // The same from two texts of a row.
    void readAnimation(BinaryReadUtil* reader, std::string_view folder);

    std::string animName;
    std::vector<std::string> imageNames;
    std::string animFile;                // folder + animName + ".am"
    std::vector<std::string> imageFiles; // folder + each image name + ".png"
    std::string keyText;                 // animName + ";" + the image list: names an object pool
};
