/*
 * Serialises an AmFile into the compressed bytes of an .am file. encode() writes a header and then
 * three lists, and writeList() hands each record to the matching write() overload, which may call
 * writeList() again for nested lists. The order and width of the writes are the format, so a field
 * cannot be moved, added or left out without changing what a reader finds after it.
 */
#include "bake/art/AmFile.h"

#include "bake/core/ByteWriter.h"

namespace bake {

namespace {

constexpr int kVersion = 100;
constexpr int kUnusedTimedFrameFloats = 4;

// These must stand before writeList(). Its call to write() sees the overloads declared above it,
// and argument-dependent lookup does not search an unnamed namespace.
void write(ByteWriter& out, const AmFile::Rect& rect);
void write(ByteWriter& out, const AmFile::ImageFile& file);
void write(ByteWriter& out, const AmFile::Quad& quad);
void write(ByteWriter& out, const AmFile::Frame& frame);
void write(ByteWriter& out, const AmFile::TimedFrame& timed);
void write(ByteWriter& out, const std::vector<AmFile::TimedFrame>& animation);

template <typename Record>
void writeList(ByteWriter& out, const std::vector<Record>& records)
{
    // The count comes first and is written even for an empty list, as a zero.
    out.writeShort(static_cast<int>(records.size()));
    for (const Record& record : records)
        write(out, record);
}

void write(ByteWriter& out, const AmFile::Rect& rect)
{
    for (const int field : {rect.x, rect.y, rect.width, rect.height})
        out.writeShort(field);
}

void write(ByteWriter& out, const AmFile::ImageFile& file)
{
    out.writeText(file.name);
    out.writeBool(true); // enabled
    writeList(out, file.rects);
}

void write(ByteWriter& out, const AmFile::Quad& quad)
{
    for (const int field : {quad.imageFile, quad.rect, quad.x, quad.y, quad.rotation})
        out.writeShort(field);
    out.writeBool(quad.flipped);
    out.writeFloat(quad.scaleX);
    out.writeFloat(quad.scaleY);
    out.writeBool(false); // unused
    out.writeFloat(quad.alpha);
}

void write(ByteWriter& out, const AmFile::Frame& frame)
{
    writeList(out, frame.quads);
    write(out, frame.attackBox);
    write(out, frame.bodyBox);
}

void write(ByteWriter& out, const AmFile::TimedFrame& timed)
{
    out.writeShort(timed.frame);
    out.writeShort(timed.duration);
    out.writeBool(false); // unused
    out.writeBool(false); // unused
    for (int i = 0; i < kUnusedTimedFrameFloats; ++i)
        out.writeFloat(0);
    out.writeBool(timed.isEvent);
}

void write(ByteWriter& out, const std::vector<AmFile::TimedFrame>& animation)
{
    // This overload exists for the extra short in front of each animation's count; encode()
    // reaches it because every element of `animations` is itself a vector.
    out.writeShort(0); // unused
    writeList(out, animation);
}

} // namespace

Bytes AmFile::encode() const
{
    ByteWriter out;
    out.writeInt(kVersion);
    out.writeInt(0); // unused
    out.writeInt(0); // unused
    writeList(out, imageFiles);
    writeList(out, frames);
    writeList(out, animations);
    // Header and lists are compressed together, the version number included.
    return out.deflated();
}

} // namespace bake
