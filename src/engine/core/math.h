#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Space is left-handed: x right, y up, z forward. Angles are degrees unless a name says otherwise.
namespace varlo {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;  ///< Constructed as (w, x, y, z); the default is no rotation.
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

constexpr float clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// From `a` at 0 to exactly `b` at 1; `t` is clamped.
template <class T>
constexpr T lerp(const T& a, const T& b, float t) {
    return t >= 1 ? b : a + (b - a) * clamp01(t);
}

template <class Vector>
float lengthSquared(const Vector& v) {
    return glm::dot(v, v);
}

/// The unit vector, or zero for a vector too short to have a direction.
template <class Vector>
Vector normalized(const Vector& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vector{0};
}

/// Where a point lies on the ground plane: (x, z).
inline Vec2 flat(const Vec3& point) {
    return {point.x, point.z};
}

/// The rotation about z, then x, then y.
Quat fromEuler(const Vec3& degrees);
/// Each angle in [0, 360). At x = ±90 the whole heading is in y.
Vec3 toEuler(const Quat& rotation);
Quat angleAxis(float degrees, const Vec3& axis);
/// The rotation that turns +z to `forward`, with +y as near to `up` as it can be.
Quat lookRotation(const Vec3& forward, const Vec3& up = kUp);
Mat4 composeMatrix(const Vec3& position, const Quat& rotation = {}, const Vec3& scale = Vec3{1});

/// Equal but for rounding.
bool nearlyEqual(const Vec3& a, const Vec3& b);
bool nearlyEqual(const Quat& a, const Quat& b);
bool isFinite(const Vec3& v);

float moveTowards(float from, float to, float maxStep);
/// Critically damped approach that never overshoots; `velocity` carries over from call to call.
Vec3 smoothDamp(const Vec3& from, const Vec3& to, Vec3& velocity, float smoothTime, float deltaTime);

struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;  ///< Of unit length.

    Vec3 at(float distance) const { return origin + direction * distance; }
};

/// A box aligned with the axes.
struct Bounds {
    Vec3 min;
    Vec3 max;

    Vec3 centre() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
    bool contains(const Vec3& point) const { return glm::clamp(point, min, max) == point; }
    void include(const Vec3& point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    /// The smallest such box around this one after `matrix`.
    Bounds transformed(const Mat4& matrix) const;
};

/// An sRGB colour with straight alpha, each channel 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color hex(uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 0xFF) / 255.0f, (rgb >> 8 & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
    }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Darker below 1 and lighter above; alpha is kept.
    constexpr Color shaded(float by) const { return {clamp01(r * by), clamp01(g * by), clamp01(b * by), a}; }

    friend constexpr bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

constexpr Color lerp(const Color& a, const Color& b, float t) {
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

}  // namespace varlo
