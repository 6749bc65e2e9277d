/*
 * Compares each frame's acceleration with an average that follows it slowly, so that steady
 * gravity cancels out and a sudden change stands out.
 */
#include "game/shell/bug_report/shake_detector.h"

#include "engine/device/input.h"

namespace varlo::shell {

void ShakeDetector::start() {
    // Seeded with a real reading, or the first frames would take gravity itself for a jolt.
    lowPassValue_ = service<device::Input>().acceleration();
}

void ShakeDetector::update() {
    constexpr float kLowPassKernelWidthInSeconds = 1;
    constexpr float kLowPassFilterFactor = kFrameTime / kLowPassKernelWidthInSeconds;
    constexpr float kShakeDetectionThreshold = 2;  // times gravity
    const Vec3 acceleration = service<device::Input>().acceleration();
    lowPassValue_ = lerp(lowPassValue_, acceleration, kLowPassFilterFactor);
    if (lengthSquared(acceleration - lowPassValue_) >= kShakeDetectionThreshold * kShakeDetectionThreshold) onShake_();
}

}  // namespace varlo::shell
