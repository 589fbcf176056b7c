/*
 * Writes test resources in the game's own formats. The writers resolve a path against the resource
 * root and create its folders first, so that root must be set beforehand.
 */
#include "support/MadeUpFiles.h"

#include "bake/core/ByteWriter.h"
#include "engine/io/Files.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;

namespace {

std::string prepareResource(const std::string& path)
{
    const std::string fullPath = Files::fullPath(path);
    std::filesystem::create_directories(std::filesystem::path(fullPath).parent_path());
    return fullPath;
}

// Turns y downward, so the top edge becomes the origin: {-4, 0, 8, 16} becomes {-4, -16, 8, 16}.
// Fractions are cut off.
bake::AmFile::Rect downward(Rect rect)
{
    return {int(rect.x), int(-rect.maxY()), int(rect.width), int(rect.height)};
}

} // namespace

void writeFile(const std::string& path, std::string_view content)
{
    // A failure is recorded for the test but returns only from this function; the caller goes on.
    ASSERT_TRUE(Files::write(prepareResource(path), content.data(), content.size()));
}

void writeDeflated(const std::string& path, std::string_view content)
{
    bake::ByteWriter out;
    out.writeBytes(std::string(content));
    writeFile(path, out.deflated());
}

void writePicture(const std::string& path, const Image& image)
{
    ASSERT_TRUE(image.savePng(prepareResource(path)));
}

void writeTable(const std::string& path, const std::vector<bake::Cells>& rows)
{
    bake::TableWriter table;
    for (const bake::Cells& row : rows)
        table.add(row);
    writeFile(path, table.file("table"));
}

bake::AmFile oneFrameFile(Rect picture, Rect attackBox, Rect bodyBox)
{
    const bake::AmFile::Rect place = downward(picture);
    bake::AmFile file;
    file.imageFiles.push_back({"sheet", {{0, 0, place.width, place.height}}});
    file.frames.push_back({{{.x = place.x, .y = place.y}}, downward(attackBox), downward(bodyBox)});
    return file;
}
