#pragma once

// The figures that the news banner and the rules behind it share.
struct IMarqueeConst {
    // The seconds that one line of news takes to cross the banner.
    static constexpr int MARQUEE_PLAY_TIME = 8;
    // The count-limited pack's stock in a new profile.
    static constexpr int LIMIT_COUNT_GIFT_DEFAULT_COUNT = 47;
};
