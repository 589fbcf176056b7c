/*
 * Checks the texture container, whose blocks are stored in reverse order, and how the texture
 * manager chooses between a container and a plain picture. The first test restores short strings;
 * the second works with files and the cache.
 */
#include "services/graphics/TextureManager.h"

#include "engine/io/Files.h"
#include "support/GlFixture.h"

using namespace engine;
using namespace std::string_literals;

namespace {

// A container of one block, whose body therefore stands in order.
std::string containerOf(const Bytes& png)
{
    // The container leaves out the first 16 and the last 12 bytes of a PNG, which restoring puts
    // back.
    const std::string body(png.begin() + 16, png.end() - 12);
    return "\0\0"s + char(body.size() >> 8) + char(body.size()) + "\x7F\xFF" + body;
}

std::string restore(const std::string& container, const std::string& extension)
{
    const Bytes picture =
        TextureManager::decodeTextureData(Bytes(container.begin(), container.end()), extension);
    return {picture.begin(), picture.end()};
}

} // namespace

using TextureManagerTest = GlFixture;

TEST(TextureContainer, BlocksArePutBackInOrderAndDamageRestoresNothing)
{
    // Four bytes give the length, 8, and two the block size, 3. The short block comes first, so
    // gh, def, abc turns into abcdefgh.
    EXPECT_EQ(restore("\0\0\0\x08\0\x03ghdefabc"s, "x"), "abcdefgh");
    EXPECT_EQ(restore("\0\0\0\x04\0\x02yzwx"s, "j"), "\xFF\xD8wxyz\xFF\xD9");
    // In turn: no data, a cut header, a block size of 0, one above 0x7FFF, a huge length and a
    // body shorter than its length.
    for (const std::string& damaged : {""s, "\0\0\0"s, "\0\0\0\x02\0\0xy"s, "\0\0\0\x02\xFF\xFFxy"s,
                                       "\xFF\xFF\xFF\xFF\0\x01xy"s, "\0\0\0\x03\0\x01xy"s})
        EXPECT_EQ(restore(damaged, "p"), "");
}

TEST_F(TextureManagerTest, TheContainerWinsOverThePlainFileEvenWhenDamaged)
{
    TextureManager* manager = TextureManager::getInstance();
    writePicture("plain.png", quadrants());
    const std::string container = containerOf(*Files::read("plain.png"));
    for (const char* path : {"ui/a.png", "ui/b.png"})
        writePicture(path, Image(4, 4, kRed));
    writeFile("ui/a.p", container);
    // The header stays valid and the body is long enough, so the failure comes from the picture
    // itself.
    writeFile("ui/b.p", container.substr(0, 6) + std::string(container.size(), 'x'));

    Texture* texture = manager->cacheTexture("ui/a.png");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->getContentSize(), Size(20, 20));
    // Emptying the file shows that the next two calls are answered from the cache, under either
    // name.
    writeFile("ui/a.p", "");
    EXPECT_EQ(manager->cacheTexture("ui/a.png"), texture);
    EXPECT_EQ(manager->cacheTexture("ui/a.p"), texture);

    // The plain picture beside it is good but must not be used instead.
    EXPECT_FALSE(manager->cacheTexture("ui/b.png"));
    EXPECT_TRUE(manager->cacheTexture("plain.png"));
    EXPECT_FALSE(manager->cacheTexture("absent.jpg"));
    EXPECT_EQ(Files::missing(), (std::vector{"ui/b.p"s, "absent.jpg"s}));

    writeFile("named.p", container);
    EXPECT_TRUE(manager->cacheTexture("named.p"));
}
