/*
 * Encodes images as PNG or JPEG and packs them into the game's container. storePicture() picks the
 * encoder by the path's ending and passes the result to wrapPicture(), which strips the parts that
 * are the same in each file of the format and stores the rest in blocks, last block first. The
 * same ending decides how much is stripped, so path and data must agree.
 */
#include "bake/art/Container.h"

#include "bake/core/ByteWriter.h"
#include "bake/svg/Surface.h"

#include <stdexcept>

#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace bake {

namespace {

constexpr int kBlockSize = 1024;
constexpr int kJpegQuality = 94;
constexpr size_t kPngHead = 16;
constexpr size_t kPngTail = 12;
constexpr size_t kJpegMarker = 2;

// What is not opaque comes out over black.
Bytes encodeJpeg(const Image& image)
{
    Bytes rgb;
    // The alpha in the top byte is dropped, and the colours are stored as red, green, blue.
    for (const uint32_t pixel : image.pixels)
        rgb.append({static_cast<char>(pixel >> 16), static_cast<char>(pixel >> 8), static_cast<char>(pixel)});
    Bytes file;
    // The encoder delivers the file in pieces, so the callback appends. It captures nothing,
    // because the library takes a plain function pointer.
    const auto append = [](void* file, void* data, int size) {
        static_cast<Bytes*>(file)->append(static_cast<const char*>(data), size);
    };
    if (!stbi_write_jpg_to_func(append, &file, image.width, image.height, 3, rgb.data(), kJpegQuality))
        throw std::runtime_error("the picture cannot be encoded");
    return file;
}

} // namespace

bool isPicturePath(std::string_view path)
{
    return path.ends_with(".png") || path.ends_with(".jpg");
}

std::string containerPath(const std::string& picturePath)
{
    // Keeps the dot and one letter after it, so the path must contain a dot.
    return picturePath.substr(0, picturePath.rfind('.') + 2);
}

Bytes encodePng(const Image& image)
{
    Bytes file;
    const auto append = [](void* file, const unsigned char* data, unsigned size) {
        static_cast<Bytes*>(file)->append(reinterpret_cast<const char*>(data), size);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(Surface(image).get(), append, &file) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("the picture cannot be encoded");
    return file;
}

Bytes storePicture(const std::string& picturePath, const Image& image)
{
    return wrapPicture(picturePath, picturePath.ends_with(".png") ? encodePng(image) : encodeJpeg(image),
                       kBlockSize);
}

Bytes wrapPicture(std::string_view picturePath, std::string_view file, int blockSize)
{
    const bool isPng = picturePath.ends_with(".png");
    // The file must be at least as long as head and tail together, which is 28 bytes for a PNG.
    file.remove_prefix(isPng ? kPngHead : kJpegMarker);
    file.remove_suffix(isPng ? kPngTail : kJpegMarker);
    ByteWriter writer;
    writer.writeInt(static_cast<int>(file.size()));
    writer.writeShort(blockSize);
    // The block count is rounded up. With 2500 bytes and blocks of 1024 there are 3: the last 452
    // bytes are written first, then 1024 to 2047, then 0 to 1023. Bytes inside a block keep their
    // order.
    for (size_t blocks = (file.size() + blockSize - 1) / blockSize; blocks > 0; --blocks)
        writer.writeBytes(file.substr((blocks - 1) * blockSize, blockSize));
    return writer.bytes();
}

} // namespace bake
