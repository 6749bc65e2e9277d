#pragma once

#include "engine/core/game_object.h"

namespace varlo::match {

/// The hand that hovers over an attack and shows how to place it. It hides when it has finished.
class HandController final : public Component {
public:
    static constexpr Vec3 kRestOffset{0, 2.5f, 0};

    /// Drags away from `attack` in each of the four directions of a camera with that yaw.
    void playHandAnimation(GameObject& attack, float cameraYaw);
    /// Circles it once.
    void playHandRotationAnimation();

    Ref<GameObject> target;
    Vec3 offset = kRestOffset;

private:
    void lateUpdate() override;
    void restart(Routine demonstration);
    Routine drag();
    Routine circle();
};

}  // namespace varlo::match
