#pragma once

#include <string_view>
#include <vector>

#include "engine/core/resources.h"

namespace varlo::audio {

/// One decaying tone or band of noise. In an instrument, its frequencies are multiples of the note's.
struct Partial {
    bool noise = false;
    float at = 0;  ///< Seconds after the note begins.
    float hz = 1;
    float toHz = 1;  ///< Where the frequency glides to, getting most of the way in `glide` seconds.
    float glide = 0.1f;
    float attack = 0.002f;
    float decay = 0.1f;  ///< Seconds to fall to about a third.
    float gain = 1;
    float sharpness = 1;  ///< Of the noise's band.
    float wobble = 0;     ///< The depth of a vibrato, as a share of the frequency.
    float wobbleHz = 5;
};

struct Note {
    size_t instrument = 0;
    float at = 0;
    float seconds = 0;  ///< How long it is held.
    float hz = 1;
    float gain = 1;
    float pan = 0;  ///< -1 left to 1 right.
};

struct Instrument {
    std::vector<Partial> partials;
    float release = 0.08f;  ///< The decay once a note is let go.
};

/// An effect or a tune, as described under assets/audio; docs/sound.md gives the format.
struct Sound {
    static Sound load(const Resources& resources, std::string_view clip);

    float seconds = 0;
    float reverb = 0;
    float peak = 0.9f;
    std::vector<Instrument> instruments;
    std::vector<Note> notes;
};

}  // namespace varlo::audio
