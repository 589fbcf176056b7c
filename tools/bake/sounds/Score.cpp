/*
 * Renders a score in ABC notation to a waveform that loops. The text goes through abc2midi and
 * then fluidsynth by way of scratch files, and the raw floats are read back. The length of the
 * loop is worked out from the score's own "%loop " and "Q:1/4=" lines, and checks the result
 * before it is folded.
 */
#include "bake/sounds/Score.h"

#include <cstring>

namespace bake {

namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
constexpr int kBeatsPerBar = 4;
// Leaves room for the effects of a loud fight on top.
constexpr double kMusicPeak = 0.55;
// The synthesiser lets the last notes ring for less than this.
constexpr double kLongestTailSeconds = 15;

int numberAfter(const std::string& abc, const std::string& label, const Origin& origin)
{
    const size_t found = abc.find("\n" + label);
    // The newline in the search ties the label to the start of a line, and to one after the first.
    // A missing number reads as 0 and is refused like a missing label.
    const int number = found == std::string::npos ? 0 : std::atoi(abc.c_str() + found + 1 + label.size());
    if (number <= 0)
        throw Error(origin, "a line must start with \"" + label + "\" and a number");
    return number;
}

// The converter reports a bar of the wrong length and the like, but goes on.
void refuseComplaints(const std::string& printed, const Origin& origin)
{
    const std::string marker = " in line-char ";
    const size_t found = printed.find(marker);
    if (found == std::string::npos)
        return;
    const std::string complaint = printed.substr(found + marker.size());
    const size_t reason = complaint.find(": ") + 2;
    throw Error({origin.file, std::atoi(complaint.c_str())},
                complaint.substr(reason, complaint.find('\n') - reason));
}

} // namespace

Waveform renderScore(const std::string& abc, const Origin& origin)
{
    // Eight bars at 120 beats a minute last 60 * 4 * 8 / 120 = 16 seconds.
    const double loopSeconds =
        60.0 * kBeatsPerBar * numberAfter(abc, "%loop ", origin) / numberAfter(abc, "Q:1/4=", origin);
    const Scratch scratch;
    writeFile(scratch.path("score.abc"), abc);
    refuseComplaints(scratch.run({"abc2midi", scratch.path("score.abc"), "-o", scratch.path("score.mid")}),
                     origin);
    scratch.run({"fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-r",
                 std::to_string(Waveform::kRate), "-T", "raw", "-O", "float", "-F", scratch.path("score.raw"),
                 kSoundFont, scratch.path("score.mid")});

    const Bytes raw = readFile(scratch.path("score.raw"));
    Waveform music{2, std::vector<float>(raw.size() / sizeof(float))};
    std::memcpy(music.samples.data(), raw.data(), music.samples.size() * sizeof(float));
    if (music.seconds() < loopSeconds || music.seconds() > loopSeconds + kLongestTailSeconds)
        throw Error(origin, "the score plays for " + std::to_string(music.seconds()) +
                                " s, but its loop is " + std::to_string(loopSeconds) + " s");
    music.foldIntoLoop(loopSeconds);
    // Comes after the fold, so the peak holds for the samples that are returned.
    music.normalise(kMusicPeak);
    return music;
}

} // namespace bake
