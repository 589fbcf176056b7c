#pragma once

#include "bake/core/Files.h"

#include <string>
#include <vector>

namespace bake {

// A stretch of sound. Samples run from -1 to 1, the channels of one moment side by side.
struct Waveform {
    static constexpr int kRate = 44100;

    int channels = 1;
    std::vector<float> samples;

    double seconds() const { return static_cast<double>(samples.size()) / channels / kRate; }
    void normalise(double peak);
    // Cuts the sound to that length and lays what rings on beyond it over the beginning, so that it loops
    // without a gap or a click.
    void foldIntoLoop(double loopSeconds);
    Bytes toOgg() const;
};

// A folder for the files that pass between outside programs, removed with this object.
class Scratch {
public:
    Scratch();
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch();

    std::string path(const std::string& name) const { return m_folder + "/" + name; }
    // Runs a program, without a shell, and returns what it printed. Throws when it fails.
    std::string run(const std::vector<std::string>& command) const;

private:
    std::string m_folder;
};

} // namespace bake
