/*
 * Builds resource paths and a pool key from a record's animation name and image list: folder "a/"
 * with images "x,y" gives "a/x.png" and "a/y.png".
 */
#include "gamedata/records/AnimationSource.h"

#include "gamedata/tables/RowFields.h"
#include "services/io/BinaryReadUtil.h"

void AnimationSource::setAnimation(std::string_view folder, std::string name, std::string_view imageList)
{
    animName = std::move(name);
    imageNames = row::pieces(imageList, ',');
    animFile = std::string(folder) + animName + ".am";
    imageFiles.clear();
    for (const std::string& image : imageNames)
        imageFiles.push_back(std::string(folder) + image + ".png");
    keyText = animName + ";" + std::string(imageList);
}

void AnimationSource::readAnimation(BinaryReadUtil* reader, std::string_view folder)
{
    // Read into a local first, because C++ does not fix the order in which two arguments are
    // evaluated.
    std::string name = reader->readUtf();
    setAnimation(folder, std::move(name), reader->readUtf());
}
