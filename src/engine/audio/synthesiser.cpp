/*
 * Renders a sound to interleaved 16-bit stereo in three passes over one float mix. Each partial of
 * each note's instrument is added to the mix, an optional reverb then runs over the whole of it,
 * and the result is scaled to the wanted peak and faded out. One random generator, seeded the same
 * on each call, feeds the noise partials in turn, so a sound renders alike each time, while
 * reordering its notes or partials changes the noise.
 */
#include "engine/audio/synthesiser.h"

#include <span>

#include "engine/core/random.h"

namespace varlo::audio {
namespace {

constexpr float kSampleTime = 1.0f / kSampleRate;
constexpr float kInaudible = 1e-3f;
// 14,400 Hz, short of the 16,000 Hz at half the sample rate, where a sine would fold back to a
// lower pitch and the tangent in NoiseBand would run off to infinity.
constexpr float kHighestHz = kSampleRate * 0.45f;

size_t samplesIn(float seconds) {
    return static_cast<size_t>(seconds * kSampleRate);
}

// The factor that, applied once per sample, brings a level down to 1/e in `decay` seconds: with
// 0.5, about 0.37 is left after 16,000 samples.
float fallPerSample(float decay) {
    return std::exp(-kSampleTime / decay);
}

/// White noise through a resonant band-pass filter, about as loud whatever the band.
class NoiseBand {
public:
    NoiseBand(float sharpness, Random& random) : damping_(1 / sharpness), random_(random) {}

    float next(float hz) {
        const float tuning = std::tan(kPi * hz * kSampleTime);
        // Solves both integrators for this sample at once, which keeps the filter stable while
        // `hz` glides. `band_` and `low_` are the integrators' stored states, not outputs.
        const float band = (band_ + tuning * (random_.real(-1, 1) - low_)) / (1 + tuning * (tuning + damping_));
        low_ += 2 * tuning * band;
        band_ = 2 * band - band_;
        // The noise power let through grows with tuning / damping, so the root of the inverse
        // evens it out. `hz` must be above 0.
        return band * std::sqrt(damping_ / tuning);
    }

private:
    float damping_;
    Random& random_;
    float band_ = 0;
    float low_ = 0;
};

void mixPartial(const Partial& partial, const Note& note, float release, Random& random, std::span<Vec2> mix) {
    // A sine that starts too high is left out, not lowered to a wrong pitch; noise is merely held
    // at the limit below.
    if (!partial.noise && partial.hz * note.hz > kHighestHz) return;
    // The squares of the two sides add up to 2 wherever the note sits: 1 and 1 in the centre, 0
    // and 1.41 at a pan of 1.
    const Vec2 gain = Vec2{std::sqrt(1 - note.pan), std::sqrt(1 + note.pan)} * partial.gain * note.gain;
    const float heldFall = fallPerSample(partial.decay);
    const float releasedFall = heldFall * fallPerSample(release);
    const float glideFall = fallPerSample(partial.glide);

    NoiseBand noise{partial.sharpness, random};
    float level = 1;
    float glideLeft = partial.hz - partial.toHz;
    float phase = 0;
    const size_t first = samplesIn(note.at + partial.at);
    // `level` leaves out the attack, so a slow start is not taken for the end. A tail that
    // outlasts the mix is cut off.
    for (size_t i = first; i < mix.size() && level > kInaudible; ++i) {
        const float time = (i - first) * kSampleTime;
        // Partial pitches are multiples of the note's: from 2 to 1 on a 440 Hz note glides from
        // 880 Hz to 440 Hz.
        float hz = std::min((partial.toHz + glideLeft) * note.hz, kHighestHz);
        if (partial.wobble > 0) hz *= 1 + partial.wobble * std::sin(2 * kPi * partial.wobbleHz * time);
        // Adding up the phase keeps the wave continuous while the pitch moves; multiplying time by
        // the current pitch would make it jump.
        phase += hz * kSampleTime;
        if (phase >= 1) phase -= 1;
        const float wave = partial.noise ? noise.next(hz) : std::sin(2 * kPi * phase);
        mix[i] += gain * (wave * level * std::min(time / partial.attack, 1.0f));
        level *= time < note.seconds ? heldFall : releasedFall;
        glideLeft = std::abs(glideLeft) < kInaudible ? 0 : glideLeft * glideFall;
    }
}

/// A small room: four delay lines that feed one another and lose their highs.
void addReverb(float amount, std::span<Vec2> mix) {
    constexpr float kFeedback = 0.8f;
    constexpr float kBrightness = 0.45f;
    constexpr float kFloor = 1e-12f;  // keeps a dying echo out of the slow, denormal floats
    // The lengths are primes, for delays of about 35 to 75 ms, so the echoes of different lines
    // seldom coincide.
    std::vector<float> lines[] = {std::vector<float>(1123), std::vector<float>(1531), std::vector<float>(1949),
                                  std::vector<float>(2399)};
    Vec4 echo{0};
    for (size_t i = 0; i < mix.size(); ++i) {
        for (int line = 0; line < 4; ++line)
            echo[line] += (lines[line][i % lines[line].size()] - echo[line]) * kBrightness;
        const float dry = (mix[i].x + mix[i].y) / 2 + kFloor;
        // Taking half the sum from each line preserves energy: 1, 0, 0, 0 becomes 0.5, -0.5, -0.5,
        // -0.5. The feedback below 1 is then what makes the echoes die away.
        const float shared = (echo.x + echo.y + echo.z + echo.w) / 2;
        for (int line = 0; line < 4; ++line)
            lines[line][i % lines[line].size()] = dry + (echo[line] - shared) * kFeedback;
        mix[i] += Vec2{echo.x - echo.z, echo.y - echo.w} * amount;
    }
}

}  // namespace

Samples synthesise(const Sound& sound) {
    constexpr float kFadeOut = 0.03f;
    std::vector<Vec2> mix(samplesIn(sound.seconds));
    Random random{1};
    for (const Note& note : sound.notes) {
        const Instrument& instrument = sound.instruments[note.instrument];
        for (const Partial& partial : instrument.partials) mixPartial(partial, note, instrument.release, random, mix);
    }
    if (sound.reverb > 0) addReverb(sound.reverb, mix);

    // Starting above 0 avoids a division by zero for silence, and keeps a barely audible mix from
    // being blown up to full peak.
    float loudest = kInaudible;
    for (const Vec2& sample : mix) loudest = std::max({loudest, std::abs(sample.x), std::abs(sample.y)});
    Samples samples;
    samples.reserve(mix.size() * 2);
    for (size_t i = 0; i < mix.size(); ++i) {
        // Falls to exactly 0 on the last frame, over the final 960 frames.
        const float fade = std::min((mix.size() - 1 - i) * kSampleTime / kFadeOut, 1.0f);
        const Vec2 sample = mix[i] * (fade * clamp01(sound.peak) / loudest * INT16_MAX);
        samples.insert(samples.end(), {static_cast<int16_t>(sample.x), static_cast<int16_t>(sample.y)});
    }
    return samples;
}

}  // namespace varlo::audio
