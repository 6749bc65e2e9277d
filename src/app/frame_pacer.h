#pragma once

#include "engine/core/clock.h"
#include "engine/core/component.h"

namespace varlo::app {

inline constexpr Duration kFrameDuration = std::chrono::ceil<Duration>(std::chrono::duration<double>{kFrameTime});

/// Keeps the game at sixty frames to each second of a clock, however fast or slow the display is.
class FramePacer {
public:
    explicit FramePacer(const Clock& clock) : clock_(clock), next_(clock.elapsed()) {}

    /// How many frames to run now. After a long stall the game carries on instead of catching up.
    int framesDue();
    Duration untilNextFrame() const { return next_ - clock_.elapsed(); }

private:
    const Clock& clock_;
    Duration next_;
};

}  // namespace varlo::app
