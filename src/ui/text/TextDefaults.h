#pragma once

// What every kind of label shares: the default font, the stroke modes and the anchor flags that place
// a block of text around its node's origin.

inline constexpr const char* kDefaultFontName = "STHeitiJ-Medium";

enum kStrokeMode : int { kStrokeNone = 0, kStrokeOutline = 1, kStrokeShadow = 2 };

// One horizontal and one vertical flag are combined. Left and top win over the others, and are also
// what no flag at all means.
constexpr int kAlignHCenter = 1;
constexpr int kAlignLeft = 2;
constexpr int kAlignRight = 4;
constexpr int kAlignVCenter = 8;
constexpr int kAlignTop = 16;
constexpr int kAlignBottom = 32;
constexpr int kAlignTopLeft = kAlignTop | kAlignLeft;
constexpr int kAlignCenter = kAlignHCenter | kAlignVCenter;

// The share of a block's width that lies left of the origin.
constexpr float anchorShareLeft(int flags)
{
    if (flags & kAlignLeft)
        return 0;
    if (flags & kAlignHCenter)
        return 0.5f;
    return flags & kAlignRight ? 1 : 0;
}

// The share of a block's height that lies above the origin.
constexpr float anchorShareAbove(int flags)
{
    if (flags & kAlignTop)
        return 0;
    if (flags & kAlignVCenter)
        return 0.5f;
    return flags & kAlignBottom ? 1 : 0;
}
