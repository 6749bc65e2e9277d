#pragma once

#include <memory>

#include "engine/physics/detail/bullet.h"

namespace varlo::physics {

/// The point of a surface that is nearest to a ball's centre.
struct NearestPoint {
    btVector3 point;
    btVector3 normal;
    float distance;

    /// A ball that has reached the plane of this point cannot also reach `other` on or behind that plane. Such a point
    /// is the edge of the next triangle or tile, and would throw a rolling ball into the air.
    bool hides(const NearestPoint& other) const;
};

/// Collides a sphere with a triangle mesh or a height field without the points that others hide.
std::unique_ptr<btCollisionAlgorithmCreateFunc> makeBallOnTriangles(bool ballIsSecond);

}  // namespace varlo::physics
