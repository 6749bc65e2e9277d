#include "game/shell/bug_report/shake_detector.h"

#include "engine/device/input.h"

namespace varlo::shell {

void ShakeDetector::start() {
    lowPassValue_ = service<device::Input>().acceleration();
}

void ShakeDetector::update() {
    constexpr float kLowPassWidth = 1;  // seconds
    constexpr float kThreshold = 2;     // times gravity
    const Vec3 acceleration = service<device::Input>().acceleration();
    lowPassValue_ = lerp(lowPassValue_, acceleration, kFrameTime / kLowPassWidth);
    if (lengthSquared(acceleration - lowPassValue_) >= kThreshold * kThreshold) onShake_();
}

}  // namespace varlo::shell
