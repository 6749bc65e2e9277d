#pragma once

#include "engine/core/game_object.h"

namespace varlo::match {

/// The arrow over the local ball, whose +x points at the next target.
class NextHoopArrowController final : public Component {
public:
    /// The arrow takes the ball's colour.
    void follow(GameObject& ball, const Color& color);

    Ref<GameObject> target;
    Ref<GameObject> ballTransform;

private:
    void lateUpdate() override;
};

}  // namespace varlo::match
