#pragma once

#include "bake/sounds/Waveform.h"

#include <string>
#include <vector>

namespace bake {

class Digest;
class Value;

// The recipe of a sound effect: a few voices of a small synthesiser, mixed, and an echo.
// Times are seconds and frequencies hertz.
class Effect {
public:
    // Throws at a field that is wrong.
    explicit Effect(const Value& recipe);

    void addTo(Digest& digest) const;
    Waveform render() const;

private:
    enum class Wave { Sine, Triangle, Square, Saw, Bell, Noise };

    // A value that moves from one figure to the other, by equal ratios, over the length of a note.
    struct Glide {
        double from;
        double to;
        double at(double fraction) const;
    };

    struct Voice {
        Wave wave;
        std::vector<Glide> notes; // a pitch of 0 is a rest
        Glide lowPass;
        double start;
        double step;
        double length;
        double attack;
        double gain;
        double vibrato;
    };

    static Voice readVoice(const Value& voice);
    static void playNote(const Voice& voice, Glide pitch, double start, std::vector<float>& mix);
    void addEcho(std::vector<float>& mix) const;

    std::vector<Voice> m_voices;
    double m_echo;
    double m_level;
};

} // namespace bake
