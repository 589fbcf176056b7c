/*
 * Checks the reading side of the engine: files with their list of missing names, decompression,
 * and property lists. Each is fed small inputs, good and damaged, and has to report failure
 * through an empty result instead of a wrong value.
 */
#include "engine/io/Files.h"

#include "engine/io/Inflate.h"
#include "engine/io/PropertyList.h"
#include "support/Scratch.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

Bytes bytesOf(const std::string& text)
{
    return {text.begin(), text.end()};
}

TEST(Files, ListsWhatWasAskedForAndNotFoundButNotProbes)
{
    const ScratchFolder root;
    root.write("cfg/empty", "");
    Files::setResourceRoot(root.path());

    // An empty file is a success with no bytes, which differs from the failed reads below.
    EXPECT_EQ(Files::read("cfg/empty"), Bytes());
    EXPECT_FALSE(Files::exists("probed"));
    EXPECT_FALSE(Files::read("cfg/gone"));
    // Asking by full path for a file already listed adds no second entry.
    EXPECT_FALSE(Files::read(Files::fullPath("cfg/gone")));
    // A folder exists but cannot be read as a file, so it is listed as missing.
    EXPECT_FALSE(Files::read("cfg"));
    Files::setNotesMissing(false);
    EXPECT_FALSE(Files::read("unnoted"));
    EXPECT_THAT(Files::missing(), testing::ElementsAre("cfg/gone", "cfg"));
}

TEST(Inflate, TakesBothFramingsAndRefusesDamageAndExcess)
{
    const Bytes zlib = bytesOf(spell("789c 4b4c4a0600 024d0127"));
    const Bytes gzip = bytesOf(spell("1f8b0800000000000003 4b4c4a0600 c2412435 03000000"));
    EXPECT_EQ(inflate(zlib), bytesOf("abc"));
    EXPECT_EQ(inflate(gzip), bytesOf("abc"));
    // Every shortened form of the data must be refused, including those that lack only part of the
    // checksum at the end.
    for (size_t size = 0; size < zlib.size(); ++size)
        EXPECT_FALSE(inflate({zlib.data(), size})) << size;

    const ScratchFolder folder;
    folder.writeCompressed("bomb", std::string(100000, 'x'));
    // The second argument is the largest size allowed: exactly 100,000 bytes pass, and a limit one
    // byte lower fails.
    EXPECT_TRUE(inflate(bytesOf(folder.read("bomb")), 100000));
    EXPECT_FALSE(inflate(bytesOf(folder.read("bomb")), 99999));
}

TEST(PropertyList, ReadsValuesAndNestedDictionaries)
{
    const auto list = PropertyList::parse(R"(<?xml version="1.0"?><plist version="1.0"><dict>
        <key>count</key> <real>12.9</real>   <key>huge</key> <integer>1e30</integer>
        <key>list</key>  <array><key>count</key><integer>1</integer></array>
        <key>frames</key> <dict><key>spark</key><string>{{0,0},{8,8}}</string></dict>
        <key>on</key> <true/>   <key>odd</key> <real>nan</real>   <key>dangling</key></dict></plist>)");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->number("count"), 12.9f);
    // Reading 12.9 as an integer cuts off the fraction, and a number too large for an int becomes
    // INT_MAX.
    EXPECT_EQ(list->integer("count"), 12);
    EXPECT_EQ(list->integer("huge"), INT_MAX);
    EXPECT_EQ(list->integer("on"), 1);
    EXPECT_EQ(list->number("odd"), 0);
    EXPECT_EQ(list->dictionary("frames").text("spark"), "{{0,0},{8,8}}");
    // A dictionary that is absent reads as an empty one, so lookups can be chained without a
    // check.
    EXPECT_EQ(list->dictionary("absent").text("spark"), "");
    EXPECT_FALSE(list->contains("dangling"));

    // The last of these is well formed, but its root is an array and not a dictionary.
    for (const char* broken :
         {"", "\x01\xff garbage", "<plist><dict><key>a</key>", "<plist><array/></plist>"})
        EXPECT_FALSE(PropertyList::parse(broken)) << broken;
}

} // namespace
