#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/sound.h"

namespace varlo::audio {

inline constexpr int kSampleRate = 32000;

/// Left and right by turns.
using Samples = std::vector<int16_t>;

/// The loudest sample is the sound's `peak`, so nothing clips. Safe on any thread.
Samples synthesise(const Sound& sound);

}  // namespace varlo::audio
