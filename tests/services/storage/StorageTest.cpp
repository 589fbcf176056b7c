/*
 * Covers what is kept between runs and the digests that guard it: Base64, encoded settings, the
 * in-memory cache, MD5, block reordering and the preferences file. Expected values are fixed texts
 * where stored data has to stay readable, and round trips elsewhere. The stores are singletons
 * that outlive a test, so each test writes a key before relying on it or asks for one that is
 * absent.
 */
#include "engine/io/Settings.h"
#include "services/digest/CRCUtil.h"
#include "services/digest/ZtMD5.h"
#include "services/storage/DataCache.h"
#include "services/storage/DataPersistence.h"
#include "services/storage/UserDefaultUtil.h"
#include "services/storage/ZtBase64.h"
#include "support/Scratch.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace ztlib;

namespace {

TEST(Base64, FollowsTheStandardWhateverItsAlphabet)
{
    const ZtBase64 standard("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/");
    for (const auto& [plain, encoded] : {std::pair{"", ""},
                                         {"f", "Zg=="},
                                         {"fo", "Zm8="},
                                         {"foobar", "Zm9vYmFy"},
                                         {"\xff\xfe\x80", "//6A"}}) {
        EXPECT_EQ(standard.base64Encode(plain), encoded);
        EXPECT_EQ(standard.base64Decode(encoded), plain);
    }
    // Without its padding the last group is incomplete and is dropped whole.
    EXPECT_EQ(standard.base64Decode("Zm9vYg"), "foo");
    // Padding ends the text, whatever follows it.
    EXPECT_EQ(standard.base64Decode("Zg==Zm9v"), "f");

    // The shared instance has an alphabet of its own, so this checks that its two lookups are
    // inverse to each other instead of naming symbols.
    for (int index = 0; index < 64; ++index)
        EXPECT_EQ(ZtBase64::getInstance()->getCharIndex(ZtBase64::getInstance()->getChar(index)), index);
}

TEST(StoredValues, KeepTheirTextFormsAndEncoding)
{
    UserDefaultUtil* store = UserDefaultUtil::getInstance();
    store->saveData("key", true);
    // Two symbols and two pads carry a single byte, so true is stored as one character.
    EXPECT_EQ(Settings::getString("key"), "kW==") << "saves that exist depend on this";
    store->saveData("key", 0.1f);
    EXPECT_EQ(store->loadData("key"), "0.1");
    store->saveData("key", 1e7);
    EXPECT_EQ(store->loadData("key"), "1e+07");
    EXPECT_EQ(store->loadDoubleData("key"), 1e7);
    store->saveData("key", "12 monkeys");
    EXPECT_EQ(store->loadIntData("key"), 12);
    store->saveData("key", -1234567890123LL);
    EXPECT_EQ(store->loadLongData("key"), -1234567890123LL);
    // The stored number is far below the range of an int and is clamped, not cut to its low bits.
    EXPECT_EQ(store->loadIntData("key"), INT_MIN);
    EXPECT_FALSE(store->loadBoolData("absent"));
}

TEST(DataCache, AGetNeedsTheWidthThatWasSet)
{
    DataCache* cache = DataCache::getInstance();
    cache->setFloat("key", 1);
    unsigned char byte = 9;
    // One byte is asked for where four are stored: the call fails and leaves the 9 alone. An int
    // has the same width as the float, so it gets the float's bits.
    EXPECT_FALSE(cache->getByte("key", byte));
    EXPECT_EQ(byte, 9);
    EXPECT_EQ(cache->intValue("key"), 0x3f800000);

    cache->setByte("key", 1);
    EXPECT_EQ(cache->intValue("key"), 0);
    EXPECT_EQ(cache->byteValue("key"), 1);

    cache->setString("key", "");
    std::string text = "old";
    EXPECT_TRUE(cache->get("key", text));
    EXPECT_EQ(text, "");
    cache->remove("key");
    EXPECT_FALSE(cache->get("key", text));
}

TEST(Digests, MatchTheStandardAndTheBlockOrder)
{
    EXPECT_EQ(ZtMD5::md5(""), "d41d8cd98f00b204e9800998ecf8427e");
    const ScratchFolder folder;
    folder.write("long", std::string(1000000, 'a'));
    EXPECT_EQ(ZtMD5::md5File(folder / "long"), "7707d6ae4e027c70eea2a935c2296f21");
    // An unreadable file gives no digest at all, which tells it from an empty file.
    EXPECT_EQ(ZtMD5::md5File(folder / "absent"), "");

    const Bytes plain{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // Blocks are cut from the front and written in reverse order, each keeping its own byte order:
    // 1-4, 5-8 and the short 9-10 become 9-10, 5-8, 1-4.
    EXPECT_EQ(CRCUtil::encryptData(plain, 4), (Bytes{9, 10, 5, 6, 7, 8, 1, 2, 3, 4}));
    for (int block = -1; block <= 11; ++block)
        EXPECT_EQ(CRCUtil::decryptData(CRCUtil::encryptData(plain, block), block), plain) << block;
    // With no block size, or one that takes in the whole input, there is nothing to reorder.
    for (int block : {0, 10, 11})
        EXPECT_EQ(CRCUtil::encryptData(plain, block), plain) << block;
}

TEST(DataPersistence, LoadsALongLineAgainAndEndsTheProcessOnTampering)
{
    const ScratchFolder folder;
    DataPersistence* file = DataPersistence::getInstance();
    // With "0" the files must already exist, and the folder is still empty. EXPECT_EXIT runs the
    // call in a child process, so the instance here is untouched. With "1" a new file is begun.
    EXPECT_EXIT(file->init(folder.path(), "0"), testing::ExitedWithCode(1), "");

    const std::string longValue(3000, 'v');
    file->init(folder.path(), "1");
    file->saveData("key", longValue);
    EXPECT_EQ(folder.read("zt_prefs_info.zt"), ZtMD5::md5(folder.read("zt_prefs_files.zt")));
    file->init(folder.path(), "0");
    EXPECT_EQ(file->getData("key"), longValue);
    EXPECT_EQ(file->getData("absent"), "");

    // Only the data changes, so it no longer matches the digest stored beside it. The next
    // getData() notices without another init().
    folder.write("zt_prefs_files.zt", "edited:by hand\n");
    EXPECT_EXIT(file->getData("key"), testing::ExitedWithCode(1), "has been modified");
}

} // namespace
