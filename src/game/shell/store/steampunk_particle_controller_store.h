#pragma once

#include "engine/core/game_object.h"

namespace varlo::shell {

/// Keeps its first child, a particle emitter, in its place on a model that is being turned.
class SteampunkParticleControllerStore final : public Component {
private:
    void start() override { startParticlePosition_ = object().child(0).localPosition(); }
    void update() override {
        const float turn = std::cos(object().localEuler().y * kDegToRad);
        object().child(0).setLocalPosition(startParticlePosition_ * Vec3{turn, 1, 1});
    }

    Vec3 startParticlePosition_{0};
};

}  // namespace varlo::shell
