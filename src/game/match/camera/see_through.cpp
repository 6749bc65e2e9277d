/*
 * Measures on the ground plane how far the hoop lies along the line from ball to camera and how
 * far beside it, and switches the renderers to match.
 */
#include "game/match/camera/see_through.h"

#include "engine/render/mesh_renderer.h"
#include "game/match/camera/camera_controller.h"
#include "game/match/targets/whicket_completion_controller.h"

namespace varlo::match {

void SeeThrough::lateUpdate() {
    constexpr float kHalfWidth = 2.2f;
    constexpr float kBesideTheBall = 0.8f;
    const Vec2 ball = flat(camera->getTargetPos());
    const Vec2 toEye = flat(camera->object().position()) - ball;
    const Vec2 toHoop = flat(object().position()) - ball;
    // With the camera 8 from the ball, a hoop 5 along and 2 aside turns to its ghost; one 2.5
    // aside stays solid.
    const float along = glm::dot(toHoop, normalized(toEye));
    const bool inTheWay = camera->hitEnabled && along > kBesideTheBall && along < glm::length(toEye) &&
                          glm::distance(toHoop, normalized(toEye) * along) < kHalfWidth;
    solid->setEnabled(!inTheWay);
    ghost->setEnabled(inTheWay);
    for (const auto& marker : object().getInChildren<WhicketCompletionController>()->lowerLoopCompletionObjects)
        marker->require<render::MeshRenderer>().setEnabled(!inTheWay);
}

}  // namespace varlo::match
