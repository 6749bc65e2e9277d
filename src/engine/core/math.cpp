/*
 * Converts between Euler angles, quaternions and matrices, and supplies comparisons, easing and
 * box transforms. `fromEuler` and `toEuler` share one order of turns, y * x * z, so a change to
 * one needs the same in the other. Matrices are indexed by column: m[2] is where +z ends up.
 */
#include "engine/core/math.h"

#include <glm/gtc/quaternion.hpp>

namespace varlo {
namespace {

// Takes the -π to π of `atan2`: -90° becomes 270, while -0.0005° becomes 0.
float wrappedDegrees(double radians) {
    constexpr double kRounding = 1e-3;  // so that a hair below zero reads as 0, not 359.999
    const double degrees = radians * 180 / std::numbers::pi;
    if (degrees < -kRounding) return static_cast<float>(degrees + 360);
    return degrees > 0 ? static_cast<float>(degrees) : 0.0f;
}

}  // namespace

Quat angleAxis(float degrees, const Vec3& axis) {
    return glm::angleAxis(degrees * kDegToRad, normalized(axis));
}

Quat fromEuler(const Vec3& degrees) {
    return angleAxis(degrees.y, kUp) * angleAxis(degrees.x, kRight) * angleAxis(degrees.z, kForward);
}

Vec3 toEuler(const Quat& rotation) {
    constexpr double kAtPole = 1e-4;
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat{rotation}));
    // The turned +z is (sin y cos x, -sin x, cos y cos x), so this is |cos x|, and pitch comes
    // back within 90° of level: (120, 0, 0) returns as (60, 180, 180).
    const double cosPitch = std::hypot(m[2].x, m[2].z);
    if (cosPitch < kAtPole) return {m[2].y < 0 ? 90 : 270, wrappedDegrees(std::atan2(-m[0].z, m[0].x)), 0};
    return {wrappedDegrees(std::atan2(-m[2].y, cosPitch)), wrappedDegrees(std::atan2(m[2].x, m[2].z)),
            wrappedDegrees(std::atan2(m[0].y, m[1].y))};
}

Quat lookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = normalized(forward);
    if (z == Vec3{0}) return {};
    Vec3 x = normalized(glm::cross(up, z));
    // The cross product vanishes when `up` is zero or parallel to `forward`. Looking straight up
    // then gives x = (1, 0, 0) and y = (0, 0, -1).
    if (x == Vec3{0}) x = std::abs(z.x) < 0.9f ? normalized(kRight - z * z.x) : kForward;
    return glm::quat_cast(glm::mat3{x, glm::cross(z, x), z});
}

Mat4 composeMatrix(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4{axes[0] * scale.x, 0}, Vec4{axes[1] * scale.y, 0}, Vec4{axes[2] * scale.z, 0}, Vec4{position, 1}};
}

bool nearlyEqual(const Vec3& a, const Vec3& b) {
    return lengthSquared(a - b) < 1e-10f;
}

bool nearlyEqual(const Quat& a, const Quat& b) {
    // For unit quaternions the limit is a turn of about 0.16°.
    return glm::dot(a, b) > 0.999999f;
}

bool isFinite(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

float moveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 smoothDamp(const Vec3& from, const Vec3& to, Vec3& velocity, float smoothTime, float deltaTime) {
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x). `smoothTime` must be above 0, as it divides.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vec3 offset = from - to;
    const Vec3 push = (velocity + omega * offset) * deltaTime;
    velocity = (velocity - omega * push) * decay;
    const Vec3 next = to + (offset + push) * decay;
    // A negative dot product means the step went past `to`, so it ends there at rest.
    if (glm::dot(offset, next - to) >= 0) return next;
    velocity = Vec3{0};
    return to;
}

Bounds Bounds::transformed(const Mat4& matrix) const {
    const Vec3 middle{matrix * Vec4{centre(), 1}};
    const Vec3 half = size() * 0.5f;
    // Absolute values add up each axis's share: half sizes (1, 2, 0) turned 90° about z reach (2,
    // 1, 0).
    const Vec3 reach =
        glm::abs(Vec3{matrix[0]}) * half.x + glm::abs(Vec3{matrix[1]}) * half.y + glm::abs(Vec3{matrix[2]}) * half.z;
    return {middle - reach, middle + reach};
}

}  // namespace varlo
