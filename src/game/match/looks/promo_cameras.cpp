/*
 * Moves cameras for filming. One flies once through a list of points, blending position and angles
 * together leg by leg. The other circles a target for as long as it runs, and swaps the object on
 * show after each full turn.
 */
#include "game/match/looks/promo_cameras.h"

namespace varlo::match {
namespace {

/// Turns the direction evenly and blends the length.
Vec3 sphericalLerp(const Vec3& from, const Vec3& to, float t) {
    const Vec3 axis = glm::cross(normalized(from), normalized(to));
    // Parallel directions give no axis to turn about, so they blend straight. At the end this
    // lands exactly on `to`.
    if (t >= 1 || nearlyEqual(axis, Vec3{0})) return lerp(from, to, t);
    const float degrees = std::atan2(glm::length(axis), glm::dot(normalized(from), normalized(to))) * kRadToDeg;
    // Halfway from (2, 0, 0) to (0, 0, 4) the direction has turned 45 degrees and the length is 3.
    return angleAxis(degrees * t, axis) * normalized(from) * lerp(glm::length(from), glm::length(to), t);
}

}  // namespace

void HomeForVideoCameraController::start() {
    object().setPosition(pointsToGo.at(0)).setLocalEuler(angleAtPoints.at(0));
    run(fly());
}

Routine HomeForVideoCameraController::fly() {
    co_await seconds(1);
    for (size_t next = 1; next < pointsToGo.size(); ++next)
        co_await tween(timeBetweenPoints, [this, next](float t) { blendTowards(next, t); });
}

void HomeForVideoCameraController::blendTowards(size_t next, float t) {
    // The lists run in step: leg `next` goes from entry `next - 1` to entry `next`, and at()
    // throws if a list is too short.
    const auto blend = [&](const std::vector<Vec3>& values) {
        const Vec3& from = values.at(next - 1);
        return sphereLerp.at(next) ? sphericalLerp(from, values.at(next), t) : lerp(from, values.at(next), t);
    };
    object().setPosition(blend(pointsToGo)).setLocalEuler(blend(angleAtPoints));
}

void PanScript::start() {
    const Vec3 centre = targetPosition->position();
    object().setPosition({centre.x + offsetDist, object().position().y, centre.z});
}

void PanScript::update() {
    const float turn = 360 / timePerObj * deltaTime();
    const Vec3 centre = targetPosition->position();
    // Turning the present offset keeps the radius and height that start() set.
    object().setPosition(centre + angleAxis(turn, kUp) * (object().position() - centre));
    object().lookAt({centre.x, object().position().y, centre.z});

    turned_ += turn;
    // After the last object is hidden the index equals the list's size, and the camera circles on
    // with nothing shown.
    if (turned_ < 360 || current_ >= panObjects.size()) return;
    turned_ = 0;
    panObjects[current_]->setActive(false);
    if (++current_ < panObjects.size()) panObjects[current_]->setActive(true);
}

}  // namespace varlo::match
