#pragma once

#include "engine/core/world.h"

namespace varlo::content {

/// Keeps a piece of scenery moving, as a function of the world's time.
class Motion final : public Component {
public:
    using Pose = std::function<void(GameObject& object, float time)>;

    explicit Motion(Pose pose) : pose_(std::move(pose)) {}

private:
    void awake() override { update(); }
    void update() override { pose_(object(), static_cast<float>(world().time())); }

    Pose pose_;
};

}  // namespace varlo::content
