#pragma once

#include "engine/core/game_object.h"

namespace varlo::match {

/// Eases a ball towards the poses that the simulating device sends.
class SmoothFollow final : public Component {
public:
    Vec3 targetPos{0};
    Quat targetRot;
    Vec3 curVel{0};

private:
    void update() override {
        constexpr float kSmoothTime = 0.05f;
        object().setPosition(smoothDamp(object().position(), targetPos, curVel, kSmoothTime, deltaTime()));
        object().setRotation(targetRot);
    }
};

}  // namespace varlo::match
