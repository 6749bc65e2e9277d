#pragma once

#include <memory>

#include "engine/physics/collider.h"
#include "engine/physics/detail/bullet.h"

namespace varlo::physics {

/// A collider's shape at its object's scale, as Bullet holds it. A height field still points into the `Shape`.
struct BuiltShape {
    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btCollisionShape> shape;
    /// Bullet centres every shape; this is where that centre lies, already scaled.
    Vec3 offset;

    btTransform poseOn(const Collider& collider) const;
};

BuiltShape buildShape(const Shape& shape, const Vec3& scale);

}  // namespace varlo::physics
