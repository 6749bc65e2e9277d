#include "engine/core/random.h"

namespace varlo {

// SplitMix64. The standard distributions differ from one library to the next, and a seed must repeat a match anywhere.
uint64_t Random::bits() {
    uint64_t mixed = state_ += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return mixed ^ mixed >> 31;
}

int Random::integer(int least, int bound) {
    if (bound <= least) return least;
    const auto span = static_cast<uint64_t>(int64_t{bound} - least);
    return static_cast<int>(least + static_cast<int64_t>(bits() % span));
}

float Random::real(float least, float most) {
    constexpr uint64_t kSteps = (1 << 24) - 1;
    const double t = static_cast<double>(bits() >> 40) / kSteps;
    return static_cast<float>(least + (double{most} - least) * t);
}

}  // namespace varlo
