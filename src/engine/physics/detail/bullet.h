/*
 * Converts vectors, poses and boxes between the engine's math types and Bullet's, and tests boxes
 * for overlap.
 */
#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/core/math.h"

namespace varlo::physics {

inline btVector3 toBullet(const Vec3& v) {
    return {v.x, v.y, v.z};
}

inline btTransform toBullet(const Vec3& position, const Quat& rotation) {
    return btTransform{btQuaternion{rotation.x, rotation.y, rotation.z, rotation.w}, toBullet(position)};
}

inline Vec3 fromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline Quat fromBullet(const btQuaternion& q) {
    // The engine's quaternion takes w first and Bullet's takes it last, so the order changes in
    // both directions.
    return {q.w(), q.x(), q.y(), q.z()};
}

inline Bounds boundsOf(const btCollisionShape& shape, const btTransform& pose) {
    btVector3 min;
    btVector3 max;
    shape.getAabb(pose, min, max);
    return {fromBullet(min), fromBullet(max)};
}

inline bool overlap(const Bounds& a, const Bounds& b, float margin = 0) {
    // The margin counts once, not once for each box: a gap of 0.1 is bridged by a margin slightly
    // above 0.1.
    return glm::all(glm::lessThanEqual(a.min - margin, b.max)) && glm::all(glm::lessThanEqual(b.min - margin, a.max));
}

}  // namespace varlo::physics
