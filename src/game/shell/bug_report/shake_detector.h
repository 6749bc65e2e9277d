#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace varlo::shell {

/// Calls `onShake` in every frame in which the device is jolted. A slow tilt is no jolt.
class ShakeDetector final : public Component {
public:
    explicit ShakeDetector(std::function<void()> onShake) : onShake_(std::move(onShake)) {}

private:
    void start() override;
    void update() override;

    std::function<void()> onShake_;
    Vec3 lowPassValue_;
};

}  // namespace varlo::shell
