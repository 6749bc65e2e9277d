#pragma once

#include <cstdint>
#include <iterator>

namespace varlo {

/// Seeded draws that are the same on every machine. Not for secrets.
class Random {
public:
    explicit Random(uint64_t seed) : state_(seed) {}

    uint64_t bits();
    /// From `least` up to but excluding `bound`; `least` when that range is empty.
    int integer(int least, int bound);
    /// From `least` to `most`, both included.
    float real(float least, float most);

    /// One element of a range that is not empty.
    template <class Range>
    const auto& pick(const Range& range) {
        return *std::next(std::begin(range), integer(0, static_cast<int>(std::size(range))));
    }

private:
    uint64_t state_;
};

}  // namespace varlo
