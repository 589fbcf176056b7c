/*
 * Reads the recipe of a sound effect and synthesises it. The constructor checks the recipe and
 * turns each voice into notes, a filter and timings, so that render() can work without checks.
 * render() adds every note into one growing buffer through playNote(), mixes in the echo and then
 * sets the level. addTo() feeds the same figures to a digest.
 */
#include "bake/sounds/Effect.h"

#include "bake/core/Digest.h"
#include "bake/core/Value.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <sstream>

namespace bake {

namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kRate = Waveform::kRate;
constexpr double kOpenFilter = 16000;
constexpr double kLongestSeconds = 10;

// "A4", "F#5" or "Bb3"; "-" is a rest.
double pitchOf(const std::string& note, const Value& where)
{
    if (note == "-")
        return 0;
    // The index in this text is the number of semitones above C, with spaces for the black keys: F
    // is 5 and A is 9. So F#5 is 5 - 9 + 1 + 12 = 9 semitones above A4, about 740 Hz.
    const size_t step = std::string_view("C D EF G A B").find(note.front());
    const std::string accidental = note.size() == 3 ? note.substr(1, 1) : "";
    if (step == std::string_view::npos || note.size() < 2 || note.size() > 3 || !std::isdigit(note.back()) ||
        (note.size() == 3 && accidental != "#" && accidental != "b"))
        where.fail("\"" + note + "\" is not a note such as A4 or F#5");
    const int aboveA4 =
        static_cast<int>(step) - 9 + (accidental == "#") - (accidental == "b") + 12 * (note.back() - '4');
    return 440 * std::exp2(aboveA4 / 12.0);
}

double readSeconds(const Value& table, const char* key, double fallback)
{
    const double seconds = table.number(key, fallback);
    if (seconds < 0 || seconds > kLongestSeconds)
        table[key].fail("must be from 0 to 10 seconds");
    return seconds;
}

} // namespace

// Equal times multiply by equal ratios: from 440 to 880, halfway is about 622. An end of 0 would
// break this, so readVoice() refuses it and render() skips rests.
double Effect::Glide::at(double fraction) const
{
    return from * std::pow(to / from, fraction);
}

Effect::Effect(const Value& recipe)
    : m_echo(readSeconds(recipe, "echo", 0)), m_level(recipe.number("level", 0.5))
{
    for (const Value& voice : recipe["voices"].asList())
        m_voices.push_back(readVoice(voice));
}

Effect::Voice Effect::readVoice(const Value& table)
{
    const auto glide = [&](const char* key, double fallback) -> Glide {
        const Value* value = table.find(key);
        if (!value)
            return {fallback, fallback};
        const std::vector ends = value->isList() ? value->asNumbers(2) : std::vector(2, value->asNumber());
        if (ends[0] <= 0 || ends[1] <= 0)
            value->fail("must be above 0");
        return {ends[0], ends[1]};
    };

    Voice voice{};
    voice.wave =
        static_cast<Wave>(table["wave"].asChoice({"sine", "triangle", "square", "saw", "bell", "noise"}));
    voice.lowPass = glide("lowPass", kOpenFilter);
    voice.start = readSeconds(table, "at", 0);
    voice.length = readSeconds(table, "length", 0.2);
    // By default each note starts as the one before it ends; a shorter step makes them overlap.
    voice.step = readSeconds(table, "step", voice.length);
    voice.attack = readSeconds(table, "attack", 0.003);
    voice.gain = table.number("gain", 1);
    voice.vibrato = table.number("vibrato", 0);
    if (const Value* notes = table.find("notes")) {
        std::istringstream words(notes->asText());
        for (std::string note; words >> note;)
            voice.notes.push_back({pitchOf(note, *notes), pitchOf(note, *notes)});
    } else {
        const Value* times = table.find("times");
        // Without `notes`, the same pitch or glide is repeated, `step` apart.
        voice.notes.assign(times ? times->asInteger(1, 64) : 1, glide("pitch", 440));
    }
    return voice;
}

// Must take in every figure that render() depends on, or recipes that sound different could give
// the same digest. The closing word parts the notes of one voice from the figures of the next.
void Effect::addTo(Digest& digest) const
{
    digest.add(m_echo).add(m_level);
    for (const Voice& voice : m_voices) {
        for (double figure : {static_cast<double>(voice.wave), voice.lowPass.from, voice.lowPass.to,
                              voice.start, voice.step, voice.length, voice.attack, voice.gain, voice.vibrato})
            digest.add(figure);
        for (Glide note : voice.notes)
            digest.add(note.from).add(note.to);
        digest.add("voice");
    }
}

Waveform Effect::render() const
{
    Waveform sound;
    for (const Voice& voice : m_voices) {
        for (size_t i = 0; i < voice.notes.size(); ++i) {
            // A rest adds nothing but still takes up its step, since the start is counted by
            // index: with a step of 0.2, the third note begins 0.4 after the voice does.
            if (voice.notes[i].from > 0)
                playNote(voice, voice.notes[i], voice.start + i * voice.step, sound.samples);
        }
    }
    addEcho(sound.samples);
    sound.normalise(m_level);
    return sound;
}

void Effect::playNote(const Voice& voice, Glide pitch, double start, std::vector<float>& mix)
{
    constexpr double kVibratoRate = 7;
    // The partial that makes a struck bar sound like metal.
    constexpr double kBellPartial = 2.76;

    const auto first = static_cast<size_t>(start * kRate);
    const auto count = static_cast<size_t>(voice.length * kRate);
    mix.resize(std::max(mix.size(), first + count));
    // Seeded from the start of the note, so a recipe gives the same noise each time it is
    // rendered.
    std::minstd_rand random(first + 1);
    double turns = 0;
    double filtered[2] = {};
    for (size_t i = 0; i < count; ++i) {
        const double seconds = i / kRate;
        const double fraction = seconds / voice.length;
        // Adds the turns up sample by sample instead of multiplying pitch by time, so the wave
        // doesn't jump while the pitch moves. A vibrato of 0.02 sways the pitch by 2%.
        turns += pitch.at(fraction) * (1 + voice.vibrato * std::sin(kTurn * kVibratoRate * seconds)) / kRate;
        const double phase = turns - std::floor(turns);
        double sample = std::sin(kTurn * turns);
        switch (voice.wave) {
        case Wave::Sine: break;
        case Wave::Triangle: sample = 4 * std::abs(phase - 0.5) - 1; break;
        case Wave::Square: sample = phase < 0.5 ? 0.6 : -0.6; break;
        case Wave::Saw: sample = 1.4 * phase - 0.7; break;
        case Wave::Bell:
            sample += 0.5 * std::sin(kTurn * kBellPartial * turns) * std::exp(-6 * fraction);
            break;
        case Wave::Noise: sample = 4.0 * random() / std::minstd_rand::max() - 2; break;
        }
        const double openness = 1 - std::exp(-kTurn * voice.lowPass.at(fraction) / kRate);
        // Two low-pass filters in a row: each keeps its own state between samples and hands its
        // output to the next.
        for (double& stage : filtered)
            sample = stage += openness * (sample - stage);

        const double fading = 1 - (seconds - voice.attack) / (voice.length - voice.attack);
        // Rises evenly over the attack, then falls by a square: halfway through the fall the level
        // is 0.25. An attack of 0 starts with the fall and so never divides by it.
        const double envelope = seconds < voice.attack ? seconds / voice.attack : fading * fading;
        mix[first + i] += static_cast<float>(sample * envelope * voice.gain);
    }
}

void Effect::addEcho(std::vector<float>& mix) const
{
    constexpr float kFeedback = 0.3f;
    constexpr size_t kAudibleEchoes = 4;
    const auto delay = static_cast<size_t>(m_echo * kRate);
    if (delay == 0)
        return;
    mix.resize(mix.size() + kAudibleEchoes * delay);
    // Runs upward over samples that already hold earlier echoes, so one sound returns at 0.3,
    // 0.09, 0.027 and 0.0081 of its strength. The buffer was lengthened to fit these four.
    for (size_t i = delay; i < mix.size(); ++i)
        mix[i] += kFeedback * mix[i - delay];
}

} // namespace bake
