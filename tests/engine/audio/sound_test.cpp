/*
 * Synthesises sound files into 16-bit samples and judges them by measurement: loudness over a
 * stretch, the highest peak, and the pitch found by counting waves. The samples of two channels
 * alternate, so a second of sound holds twice kSampleRate values.
 */
#include <gmock/gmock.h>

#include "engine/audio/synthesiser.h"

namespace varlo::audio {
namespace {

// The root mean square of the samples in [from, to), as a share of full scale: a steady half of
// INT16_MAX gives 0.5. An empty range gives NaN, which fails whatever bound it is compared with.
double loudness(const Samples& samples, size_t from, size_t to) {
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += std::pow(samples[i] / double{INT16_MAX}, 2);
    return std::sqrt(sum / (to - from));
}

TEST(Sound, EveryEffectIsHeardAndHasDiedAwayBeforeItEnds) {
    const Resources resources;
    // The loop below would pass on an empty list, so the count is checked first.
    ASSERT_EQ(resources.list("audio/effects").size(), 10);
    for (const std::string& name : resources.list("audio/effects")) {
        const Samples samples = synthesise(Sound::load(resources, "effects/" + name));
        const size_t fifth = samples.size() / 5;
        EXPECT_GT(loudness(samples, 0, fifth), 0.05) << name;
        // The tail starts at four fifths and runs to the very end, so it also takes in what the
        // division by 5 left over.
        EXPECT_LT(loudness(samples, 4 * fifth, samples.size()), 0.02) << name;
        // A sample at INT16_MAX would suggest a wave cut off at the top.
        EXPECT_LT(std::ranges::max(samples), INT16_MAX) << name;
    }
}

TEST(Sound, EveryTuneLastsAMinuteWithoutAGap) {
    const Resources resources;
    ASSERT_GE(resources.list("audio/music").size(), 3);
    for (const std::string& name : resources.list("audio/music")) {
        const Samples samples = synthesise(Sound::load(resources, "music/" + name));
        constexpr size_t kSecond = size_t{2} * kSampleRate;
        ASSERT_GE(samples.size(), 60 * kSecond) << name;
        // Seconds are measured one by one, because an average over the whole tune would hide a
        // silent one.
        for (size_t second = 0; second < 60; ++second)
            EXPECT_GT(loudness(samples, second * kSecond, (second + 1) * kSecond), 0.03) << name << " at " << second;
    }
}

TEST(Sound, NotesSoundAtTheirPitch) {
    const Sound tune = Sound::load(Resources{}, "music/lemonade");
    EXPECT_FLOAT_EQ(tune.notes.at(0).hz, 440);
    // Three semitones above 440: 440 times 2 to the power 3/12 is 523.25.
    EXPECT_NEAR(tune.notes.at(1).hz, 523.25f, 0.01f);

    const Samples tone =
        synthesise({.seconds = 1, .instruments = {{.partials = {{.decay = 9}}}}, .notes = {{.seconds = 1, .hz = 440}}});
    int rises = 0;
    // Looks at one channel only, hence the steps of 2. A wave rises through zero once in each
    // cycle, so one second counts its hertz, give or take one cut off at the ends.
    for (size_t i = 2; i < tone.size(); i += 2) rises += tone[i - 2] <= 0 && tone[i] > 0;
    EXPECT_NEAR(rises, 440, 1);
}

}  // namespace
}  // namespace varlo::audio
