#include "app/frame_pacer.h"

namespace varlo::app {

int FramePacer::framesDue() {
    constexpr int kMostFrames = 15;
    // A display that refreshes at about our own rate would otherwise get no frame and two frames by turns.
    constexpr Duration kSlack = kFrameDuration / 4;
    const Duration now = clock_.elapsed();
    if (now + kSlack < next_) return 0;
    const auto due = 1 + (now - next_) / kFrameDuration;
    next_ += due * kFrameDuration;
    return static_cast<int>(std::min<long>(due, kMostFrames));
}

}  // namespace varlo::app
