/*
 * Reads one animation's timed frames from the file and answers which of them is due at a given
 * time. The lookups walk the frames from the start, adding up their ends with lookupEnd, so their
 * cost grows with the index. load appends to the frames and totals, and so expects a fresh record.
 */
#include "anim/AnimationData.h"

#include "services/Common.h"
#include "services/io/BinaryReadUtil.h"

namespace {

AnimationFrame readTimedFrame(BinaryReadUtil& reader)
{
    constexpr int kEditorFlags = 2;
    constexpr int kEditorValues = 4;

    AnimationFrame frame;
    frame.frameIndex = reader.readShort();
    frame.duration = reader.readShort();
    // The editor's fields are read and dropped to bring the reader to the attack flag.
    for (int i = 0; i < kEditorFlags; ++i)
        reader.readBool();
    for (int i = 0; i < kEditorValues; ++i)
        reader.readFloat();
    frame.attackFrame = reader.readBool();
    return frame;
}

// Kept as a whole number in a float, where no file can overflow it.
float lookupEnd(float start, const AnimationFrame& frame)
{
    // At a rate of 2, a frame of duration 3 starting at 0 ends at (3 + 1) * 2 = 8.
    return static_cast<float>(static_cast<long long>(start + (frame.duration + 1) * Common::getFpsRate()));
}

} // namespace

void AnimationData::load(BinaryReadUtil& reader)
{
    reader.readShort();
    // A count of zero or less leaves the animation without frames, which the player refuses to
    // start.
    for (int count = reader.readShort(); count > 0; --count) {
        const AnimationFrame& frame = frames.emplace_back(readTimedFrame(reader));
        totalTime += frame.duration;
        attackFrameCount += frame.attackFrame;
    }
}

int AnimationData::getAnimationFrameIndexAtTime(int time) const
{
    float end = 0;
    for (int index = 0; index < std::ssize(frames); ++index) {
        end = lookupEnd(end, frames[index]);
        // The end is exclusive: for a frame ending at 8, time 7 still finds it and 8 finds the
        // next.
        if (end > time)
            return index;
    }
    return -1;
}

const AnimationFrame* AnimationData::getAnimationFrameAtTime(int time) const
{
    const int index = getAnimationFrameIndexAtTime(time);
    return index < 0 ? nullptr : &frames[index];
}

int AnimationData::getFrameIDAtTime(int time) const
{
    return getFrameIDAtIndex(getAnimationFrameIndexAtTime(time));
}

int AnimationData::getFrameIDAtIndex(int index) const
{
    return index >= 0 && index < std::ssize(frames) ? frames[index].frameIndex : -1;
}

int AnimationData::getAnimationFrameRealTimeUntilIndex(int index) const
{
    float end = 0;
    // The frame at the index is included; a negative index gives 0, and one past the end gives the
    // whole length.
    for (int i = 0; i <= index && i < std::ssize(frames); ++i)
        end = lookupEnd(end, frames[i]);
    return static_cast<int>(end);
}

int AnimationData::getAnimationFrameEditorTimeUntilIndex(int index) const
{
    int time = 0;
    for (int i = 0; i <= index && i < std::ssize(frames); ++i)
        time += frames[i].duration;
    return time;
}
