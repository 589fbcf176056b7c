/*
 * Finds a picture in the engine's texture cache, or restores it from its container and adds it
 * there. cacheTexture() maps the path with containerPath() and hands the container's full path to
 * decodeTextureFile(), which reads the file, has decodeTextureData() rebuild the picture's bytes
 * and lets the engine decode them. The manager holds no state of its own, so destroying it drops
 * no texture.
 */
#include "services/graphics/TextureManager.h"

#include "engine/gfx/TextureCache.h"
#include "engine/io/Files.h"
#include "services/digest/CRCUtil.h"
#include "services/io/StreamReader.h"

#include <memory>

using namespace engine;

namespace {

std::unique_ptr<TextureManager> instance;

constexpr int kHeaderSize = 6;

// The bytes that every picture of a kind starts and ends with, which its container leaves out.
struct Wrapping {
    std::span<const uint8_t> head;
    std::span<const uint8_t> tail;
};

constexpr uint8_t kPngHead[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
constexpr uint8_t kPngTail[] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
constexpr uint8_t kJpegHead[] = {0xFF, 0xD8};
constexpr uint8_t kJpegTail[] = {0xFF, 0xD9};

Wrapping wrappingFor(const std::string& extension)
{
    if (extension == "p" || extension == "png")
        return {kPngHead, kPngTail};
    if (extension == "j" || extension == "jpg")
        return {kJpegHead, kJpegTail};
    // An unknown extension gets two empty spans, so the decrypted body stands as the whole
    // picture.
    return {};
}

} // namespace

TextureManager* TextureManager::getInstance()
{
    if (!instance)
        instance = std::make_unique<TextureManager>();
    return instance.get();
}

void TextureManager::destoryInstance()
{
    instance.reset();
}

std::string TextureManager::containerPath(const std::string& path)
{
    // In "ui/a.png" the dot is at 4, so the first 6 characters give "ui/a.p".
    size_t dot = path.find(".png");
    if (dot == std::string::npos)
        dot = path.find(".jpg");
    // A container's extension is the first letter of the picture's.
    return dot == std::string::npos ? "" : path.substr(0, dot + 2);
}

Texture* TextureManager::cacheTexture(const std::string& path)
{
    TextureCache& cache = TextureCache::instance();
    if (Texture* cached = cache.find(path))
        return cached;

    // Some screens name the container itself.
    const std::string container = path.ends_with(".p") || path.ends_with(".j") ? path : containerPath(path);
    // A path that names neither kind has no container and goes to the engine's loader as it is.
    if (container.empty())
        return cache.load(path);
    if (Texture* cached = cache.find(container))
        return cached;
    return Files::exists(container) ? decodeTextureFile(Files::fullPath(container)) : cache.load(path);
}

Texture* TextureManager::decodeTextureFile(const std::string& fullPath)
{
    const size_t dot = fullPath.rfind('.');
    if (dot == std::string::npos || dot + 1 == fullPath.size())
        return nullptr;
    const std::optional<Bytes> file = Files::read(fullPath);
    if (!file)
        return nullptr;
    Texture* texture = Texture::decode(decodeTextureData(*file, fullPath.substr(dot + 1)));
    if (!texture)
        Files::noteMissing(fullPath);
    return TextureCache::instance().add(fullPath, texture);
}

Bytes TextureManager::decodeTextureData(std::span<const uint8_t> data, const std::string& extension)
{
    // This check has to come first: for shorter data the unsigned subtraction of kHeaderSize below
    // would wrap round to a huge number.
    if (data.size() < kHeaderSize)
        return {};
    StreamReader* header = StreamReader::create(data.data(), kHeaderSize);
    const int bodyLength = header->readInt();
    const int blockSize = header->readShort();
    // The header is a 4-byte body length and a 2-byte block size. A body length of 100 needs at
    // least 106 bytes of data; bytes after the body are ignored.
    if (blockSize <= 0 || bodyLength < 0 || static_cast<size_t>(bodyLength) > data.size() - kHeaderSize)
        return {};

    const auto [head, tail] = wrappingFor(extension);
    const Bytes body = CRCUtil::decryptData(data.subspan(kHeaderSize, bodyLength), blockSize);
    Bytes picture(head.begin(), head.end());
    picture.reserve(head.size() + bodyLength + tail.size());
    picture.insert(picture.end(), body.begin(), body.end());
    picture.insert(picture.end(), tail.begin(), tail.end());
    return picture;
}
