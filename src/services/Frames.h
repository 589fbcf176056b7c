#pragma once

// The game moves in whole frames, and its tables are written for 60 of them a second.
// These turn times and table values into what they come to at the device's frame rate.
namespace frames {

// A table's count of frames, truncated: 15 stays 15 on a fast device and becomes 7 on a slow one.
int fromCount(int count);
// Truncated. The interval is a shade above 1/60 s, so whole seconds come out one short: 5 s is 299 frames.
int fromSeconds(double seconds);
int nearestToSeconds(double seconds);
// What a table's speed, in points a frame, is multiplied by: 1 on a fast device and 2 on a slow one.
float stepScale();

} // namespace frames
