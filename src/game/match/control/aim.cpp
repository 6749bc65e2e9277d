/*
 * Turns finger positions and orbit angles into a pull, a mallet pose and a ball's velocity,
 * without keeping any state.
 */
#include "game/match/control/aim.h"

namespace varlo::match {

std::optional<float> pullFor(float grabY, float fingerY) {
    if (grabY <= 0 || fingerY > grabY) return std::nullopt;
    // A grab at 500 reaches full pull 450 lower; a finger at 275 gives 0.5.
    return std::min((grabY - fingerY) / (kFullPull * grabY), 1.0f);
}

Vec3 backswingOffset(float orbit, float pull) {
    return Vec3{std::cos(orbit), 0.5f, std::sin(orbit)} * (kMaxMalletMovement * pull);
}

Vec3 backswingEuler(float orbit, float pull) {
    return {0, -orbit * kRadToDeg, 90 * pull};
}

Vec3 strikeVelocity(float malletYaw, float speed) {
    // Orbit 0 gives yaw 0 and so (-speed, 0, 0), away from a camera at +x.
    const float heading = (malletYaw + 90) * kDegToRad;
    return {-speed * std::sin(heading), 0, -speed * std::cos(heading)};
}

float angleBetween2DPoints(const Vec2& start, const Vec2& end, float offsetDegrees) {
    const Vec2 direction = start - end;
    const float angle = std::atan2(direction.y, direction.x) * kRadToDeg + offsetDegrees;
    return 360 - (angle < 0 ? angle + 360 : angle);
}

}  // namespace varlo::match
