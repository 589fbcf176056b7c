#pragma once

// What every kind of label shares: the default font, the stroke modes and the anchor flags that place
// a block of text around its node's origin.

inline constexpr const char* kDefaultFontName = "STHeitiJ-Medium";

enum kStrokeMode : int { kStrokeNone = 0, kStrokeOutline = 1, kStrokeShadow = 2 };

// One horizontal and one vertical flag are combined. Left and top win over the others, and are also
// what no flag at all means.
constexpr int kAnchorHCenter = 1;
constexpr int kAnchorLeft = 2;
constexpr int kAnchorRight = 4;
constexpr int kAnchorVCenter = 8;
constexpr int kAnchorTop = 16;
constexpr int kAnchorBottom = 32;
constexpr int kAnchorTopLeft = kAnchorTop | kAnchorLeft;
constexpr int kAnchorCenter = kAnchorHCenter | kAnchorVCenter;

// The share of a block's width that lies left of the origin.
constexpr float anchorShareLeft(int flags)
{
    if (flags & kAnchorLeft)
        return 0;
    if (flags & kAnchorHCenter)
        return 0.5f;
    return flags & kAnchorRight ? 1 : 0;
}

// The share of a block's height that lies above the origin.
constexpr float anchorShareAbove(int flags)
{
    if (flags & kAnchorTop)
        return 0;
    if (flags & kAnchorVCenter)
        return 0.5f;
    return flags & kAnchorBottom ? 1 : 0;
}
