#pragma once

#include <algorithm>

// Tallies of what happened to the plane in one fight. They decide nothing.
struct PlaneStatistics {
    // How often something happened, and the sum and the extremes of its size.
    struct Tally {
        void add(int size)
        {
            least = count == 0 ? size : std::min(least, size);
            most = std::max(most, size);
            sum += size;
            ++count;
        }

        int count = 0;
        long long sum = 0;
        int least = 0;
        int most = 0;
    };

    // A tally of stretches of time, in frames.
    struct Spans {
        void begin(int frame)
        {
            if (since < 0)
                since = frame;
        }
        void end(int frame)
        {
            if (since >= 0)
                lengths.add(frame - since);
            since = -1;
        }

        Tally lengths;
        int since = -1;
    };

    int frame = 0;
    Tally hits;
    Tally heals;
    Spans invincibility;
    Spans shields;
    int revives = 0;
    int pilotShields = 0;
};
