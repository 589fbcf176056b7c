/*
 * Renders small recipes and scores in memory and measures the samples: pitch by counting zero
 * crossings, level by the peak, the loop by its first samples. Faulty input has to throw an Error
 * that names its line.
 */
#include "bake/core/Value.h"
#include "bake/sounds/Effect.h"
#include "bake/sounds/Score.h"

#include <gmock/gmock.h>

#include <algorithm>

using namespace bake;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(SoundBaking, AnEffectHasThePitchLengthAndLevelOfItsRecipe)
{
    const Value recipe =
        Value::parse("level = 0.25\nvoices = [{ wave = 'sine', notes = '- A3', length = 1 }]", "x");
    const Waveform sound = Effect(recipe).render();

    int risingCrossings = 0;
    for (size_t i = 1; i < sound.samples.size(); ++i)
        risingCrossings += sound.samples[i - 1] < 0 && sound.samples[i] >= 0;
    // A3 is 220 Hz and the rest before it is silent, so one of the two seconds sounds and gives
    // about 220 crossings.
    EXPECT_NEAR(risingCrossings, 220, 1);
    EXPECT_NEAR(sound.seconds(), 2, 0.001);
    EXPECT_NEAR(std::ranges::max(sound.samples), 0.25, 0.005);
}

TEST(SoundBaking, WhatRingsOnIsHeardAtTheStartOfTheLoop)
{
    // Two channels, one frame longer than a second: that frame is added to the first, 0.25 + 0.25
    // = 0.5 in both channels.
    Waveform sound{2, std::vector(2 * (Waveform::kRate + 1), 0.25f)};
    sound.foldIntoLoop(1);
    EXPECT_EQ(sound.seconds(), 1);
    EXPECT_THAT(std::vector(sound.samples.begin(), sound.samples.begin() + 3),
                testing::ElementsAre(0.5, 0.5, 0.25));
}

TEST(SoundBaking, MistakesAreRefusedWithTheirLine)
{
    EXPECT_THAT([] { Effect(Value::parse("\nvoices = [{ wave = 'saw', notes = 'H4' }]", "x.toml")); },
                ThrowsMessage<Error>(HasSubstr("x.toml:2: ")));
    EXPECT_THAT(
        [] { renderScore("X:1\n%loop 3 bars\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\nCDEF|\nCDE|CDEF|\n", {"x.abc"}); },
        ThrowsMessage<Error>(HasSubstr("x.abc:8: ")));
}
