#pragma once

#include "bake/core/Error.h"
#include "bake/sounds/Waveform.h"

#include <string>

namespace bake {

// Plays a score in ABC notation on the General MIDI synthesiser, as one seamless loop. The score says how
// long that is with a line "%loop 40 bars", of four beats each at the tempo of its "Q:1/4=" line.
Waveform renderScore(const std::string& abc, const Origin& origin);

} // namespace bake
