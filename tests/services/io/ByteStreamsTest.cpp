/*
 * Pins the binary format shared by the readers, the writer and the table files: big-endian
 * numbers, and texts preceded by a two-byte length. Input is spelled in hex, and the resource
 * tests store it compressed in a scratch folder before opening it as the game would. Much of the
 * checking is about short or malformed input, where the position after a refused read matters as
 * much as the value returned.
 */
#include "services/io/BinaryReadUtil.h"
#include "services/io/StreamReader.h"
#include "services/io/StreamWriter.h"
#include "services/io/TableFile.h"
#include "support/Scratch.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class ResourceReader : public testing::Test {
protected:
    void SetUp() override { Files::setResourceRoot(root.path()); }

    BinaryReadUtil* open(std::string_view spelled)
    {
        root.writeCompressed("file", spell(spelled));
        return BinaryReadUtil::create("file");
    }

    ScratchFolder root;
};

TEST_F(ResourceReader, ReadsBigEndianFieldsAndNothingPastTheEnd)
{
    // Counted before the reader exists, so that equality after close() shows the reader is gone
    // without waiting for the pool. Draining the pool afterwards must then cope with that.
    const int objects = Object::liveCount();
    BinaryReadUtil* reader = open("00000064 3f800000 fffe 80 80 00000100 0003616263 010203");
    EXPECT_EQ(reader->readInt(), 100);
    EXPECT_EQ(reader->readFloat(), 1.0f);
    EXPECT_EQ(reader->readShort(), -2);
    EXPECT_EQ(reader->readByte(), -128);
    EXPECT_TRUE(reader->readBool());
    EXPECT_EQ(reader->readLong(), 256);
    // Not empty, to show that readUtf() appends to the text it is given.
    std::string text = ">";
    EXPECT_TRUE(reader->readUtf(text));
    EXPECT_EQ(text, ">abc");
    // Three bytes are left and an int needs four: the result is 0 and nothing is consumed, so the
    // short that follows still finds 0102.
    EXPECT_EQ(reader->readInt(), 0);
    EXPECT_EQ(reader->readShort(), 0x0102);
    reader->close();
    EXPECT_EQ(Object::liveCount(), objects);
    Object::drainPool();
}

TEST_F(ResourceReader, ATextTooLongOrOfNegativeLengthConsumesOnlyItsLength)
{
    // The first claims five bytes where two follow, the second has a length of -1.
    for (const char* spelled : {"0005 6162", "ffff 6162"}) {
        BinaryReadUtil* reader = open(spelled);
        std::string text;
        EXPECT_FALSE(reader->readUtf(text));
        EXPECT_EQ(text, "");
        reader->readBytes(nullptr, -1);
        EXPECT_EQ(reader->remaining(), 2);
    }
}

TEST_F(ResourceReader, AMissingFileGivesNoReaderAndAnUncompressedOneAnEmptyReader)
{
    EXPECT_EQ(BinaryReadUtil::create("absent"), nullptr);
    root.write("plain", "not compressed");
    EXPECT_EQ(BinaryReadUtil::create("plain")->remaining(), 0);
}

TEST_F(ResourceReader, ATableIsRefusedWhenItCannotHoldItsRows)
{
    const struct {
        int claimed;
        bool isWhole;
        // The body holds two rows of four bytes. A claim of 6 is not turned down at once: the
        // third row is still offered, finds nothing to read, and ends the table. INT_MAX and -1
        // are refused before the first row.
        int rowsRead;
    } cases[] = {{2, true, 2}, {0, true, 0}, {6, false, 3}, {INT_MAX, false, 0}, {-1, false, 0}};
    for (const auto& c : cases) {
        root.writeTable("table", c.claimed, "00000001 00000002");
        int rows = 0;
        EXPECT_EQ(readTableFile("table", [&](BinaryReadUtil* reader, int) { ++rows, reader->readInt(); }),
                  c.isWhole)
            << c.claimed;
        EXPECT_EQ(rows, c.rowsRead) << c.claimed;
    }
}

TEST(ByteStreams, TheWriterGrowsAndSpellsWhatTheReaderReads)
{
    StreamWriter* writer = StreamWriter::create(2);
    writer->writeInt(256);
    EXPECT_EQ(writer->capacity(), 4);
    writer->writeShort(-2);
    writer->writeInt64((1LL << 32) + 2);
    writer->writeFloat(1);
    // A long takes four bytes here, unlike the eight of writeInt64().
    writer->writeLong(-1);
    writer->writeUtf("");
    const std::string expected = spell("00000100 fffe 0000000100000002 3f800000 ffffffff 0000");
    EXPECT_EQ(std::string(writer->getData(), writer->getData() + writer->getDataSize()), expected);

    // A text of three bytes with a zero in the middle. The result stops at the zero, but all three
    // are consumed, or the 07 would not be read next.
    const std::string bytes = expected + spell("0003 610062 07");
    StreamReader* reader = StreamReader::create(bytes.data(), int(bytes.size()));
    EXPECT_TRUE(reader->skip(6));
    EXPECT_EQ(reader->readInt64(), (1LL << 32) + 2);
    EXPECT_FALSE(reader->skip(-1));
    reader->setPosition(int(expected.size()));
    EXPECT_EQ(reader->readUtf(), "a");
    EXPECT_EQ(reader->readByte(), 7);
}

} // namespace
