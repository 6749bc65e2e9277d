#pragma once

#include <optional>

#include "engine/core/math.h"

/// The arithmetic of a stroke. An orbit angle a names the direction (cos a, 0, sin a) from the ball to the camera; the
/// mallet stands on that side, and the ball goes the other way.
namespace varlo::match {

/// How far the mallet draws back at full pull.
inline constexpr float kMaxMalletMovement = 3;
/// A weaker pull cancels the stroke.
inline constexpr float kLeastPull = 0.05f;
/// The speed of a ball that the boot kicks at full pull.
inline constexpr float kBootForce = 100;
/// The share of the distance from the grab to the bottom edge of the screen that gives full power.
inline constexpr float kFullPull = 0.9f;
/// Radians of orbit for each pixel of sideways drag.
inline constexpr float kOrbitPerPixel = 0.005f;

/// How far the finger has pulled back, 0 to 1; nothing while it is above the point where it grabbed the ball.
std::optional<float> pullFor(float grabY, float fingerY);
/// Where a mallet that is drawn back stands, from its place of rest. `orbit` is in radians.
Vec3 backswingOffset(float orbit, float pull);
Vec3 backswingEuler(float orbit, float pull);
/// What a mallet or boot with that yaw gives to a ball.
Vec3 strikeVelocity(float malletYaw, float speed);
/// 360 less the direction of `start - end` and the offset, in degrees: a yaw.
float angleBetween2DPoints(const Vec2& start, const Vec2& end, float offsetDegrees);

}  // namespace varlo::match
