/*
 * Converts between world, viewport and screen points and builds the view and projection matrices.
 * The point conversions share `halfView` and go through viewport space, so screen points take the
 * camera's part of the screen into account. Cameras enrol in the shared `Stage` when they awake,
 * which is where `main` looks for them.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "engine/core/world.h"
#include "engine/device/input.h"
#include "engine/render/stage.h"

namespace varlo::render {
namespace {

/// Half the width and height that the camera sees at `depth`.
Vec2 halfView(const Camera& camera, float depth) {
    // An orthographic view ignores depth. In perspective, 60 degrees at depth 10 gives 10 *
    // tan(30°), about 5.77.
    const float height =
        camera.orthographic ? camera.orthographicSize : depth * std::tan(camera.fieldOfView * kDegToRad / 2);
    return {height * camera.aspect(), height};
}

}  // namespace

Camera* Camera::main(const World& world) {
    for (Camera* camera : world.context().shared<Stage>().cameras.live())
        if (camera->object().tag() == kMainTag) return camera;
    return nullptr;
}

void Camera::awake() {
    context().shared<Stage>().cameras.enrol(*this);
}

float Camera::aspect() const {
    const Vec2 size = target ? target->size() : service<device::Screen>().size() * (viewportMax - viewportMin);
    return size.y > 0 ? size.x / size.y : 1;
}

Mat4 Camera::viewMatrix() const {
    return glm::inverse(composeMatrix(object().position(), object().rotation()));
}

Mat4 Camera::projectionMatrix() const {
    if (!orthographic) return glm::perspectiveLH_NO(fieldOfView * kDegToRad, aspect(), nearClip, farClip);
    const Vec2 half = halfView(*this, 1);
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Vec3 Camera::worldToViewport(const Vec3& point) const {
    constexpr float kLeastDepth = 1e-6f;
    const Vec3 seen = glm::conjugate(object().rotation()) * (point - object().position());
    // Avoids dividing by zero in the camera's plane; the returned z is still the true depth.
    const float depth = std::abs(seen.z) < kLeastDepth ? kLeastDepth : seen.z;
    return {Vec2{seen} / halfView(*this, depth) * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::worldToScreen(const Vec3& point) const {
    const Vec3 seen = worldToViewport(point);
    return {(viewportMin + Vec2{seen} * (viewportMax - viewportMin)) * service<device::Screen>().size(), seen.z};
}

Vec3 Camera::viewportToWorld(const Vec3& point) const {
    const Vec3 seen{(Vec2{point} * 2.0f - 1.0f) * halfView(*this, point.z), point.z};
    return object().position() + object().rotation() * seen;
}

Vec3 Camera::screenToWorld(const Vec3& point) const {
    const Vec2 onScreen = Vec2{point} / service<device::Screen>().size();
    // Undoes `worldToScreen`: with a viewport from 0.5 to 1 on a screen 1600 wide, pixel 1200 is
    // 0.75 of the screen and 0.5 of the viewport.
    return viewportToWorld({(onScreen - viewportMin) / (viewportMax - viewportMin), point.z});
}

Ray Camera::screenRay(const Vec2& point) const {
    constexpr float kFarEnoughForPrecision = 100;
    const Vec3 start = screenToWorld({point, nearClip});
    // Two points far apart give a steadier direction, as rounding weighs heavily on a short
    // difference.
    return {start, normalized(screenToWorld({point, nearClip + kFarEnoughForPrecision}) - start)};
}

}  // namespace varlo::render
