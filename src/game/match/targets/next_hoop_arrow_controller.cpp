#include "game/match/targets/next_hoop_arrow_controller.h"

#include "engine/render/mesh_renderer.h"
#include "game/match/control/aim.h"

namespace varlo::match {

void NextHoopArrowController::follow(GameObject& ball, const Color& color) {
    ballTransform = ball;
    object().require<render::MeshRenderer>().material().color = color;
}

// Every frame, as the ball is drawn: at the rate of the physics it would judder against it.
void NextHoopArrowController::lateUpdate() {
    constexpr Vec3 kOffset{0, 0.55f, 0};
    if (!target || !ballTransform) return;
    const Vec3 position = ballTransform->position() + kOffset;
    object().setPosition(position).setEuler(
        {0, angleBetween2DPoints(flat(position), flat(target->position()), 180), 0});
}

}  // namespace varlo::match
