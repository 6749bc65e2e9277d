/*
 * Builds the Bullet shape for each kind of `Shape`, with the scale worked in, and places it on its
 * object. buildShape() picks the overload by kind, and meshes or height fields with too little
 * data throw. poseOn() then adds the offset between the collider's centre and Bullet's.
 */
#include "engine/physics/detail/shapes.h"

#include <stdexcept>

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

namespace varlo::physics {
namespace {

BuiltShape build(const Sphere& sphere, const Vec3& scale) {
    const Vec3 size = glm::abs(scale);
    // A ball cannot be stretched, so the largest factor counts: radius 0.5 at scale (1, -3, 2)
    // becomes 1.5.
    return {.shape = std::make_unique<btSphereShape>(sphere.radius * std::max({size.x, size.y, size.z}))};
}

BuiltShape build(const Box& box, const Vec3& scale) {
    auto shape = std::make_unique<btBoxShape>(toBullet(glm::abs(box.size * scale) * 0.5f));
    // The usual margin rounds the edges, which leaves a groove between two boxes that touch.
    shape->setMargin(1e-4f);
    return {.shape = std::move(shape)};
}

BuiltShape build(const Capsule& capsule, const Vec3& scale) {
    const Vec3 size = glm::abs(scale);
    const float radius = capsule.radius * std::max(size.x, size.z);
    // Bullet's height is only the straight part between the caps: height 2 and radius 0.5 give 1.
    // A capsule too short for its caps gets 0 and acts as a ball.
    return {.shape = std::make_unique<btCapsuleShape>(radius, std::max(capsule.height * size.y - 2 * radius, 0.0f))};
}

BuiltShape build(const TriangleMesh& mesh, const Vec3& scale) {
    if (mesh.indices.size() < 3) throw std::invalid_argument("a mesh collider needs at least one triangle");
    BuiltShape built{.triangles = std::make_unique<btTriangleMesh>()};
    const auto corner = [&](size_t i) { return toBullet(mesh.vertices.at(mesh.indices[i]) * scale); };
    // One or two indices left over at the end are ignored: 7 indices give 2 triangles.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
        built.triangles->addTriangle(corner(i), corner(i + 1), corner(i + 2));
    // The shape only points to the triangles, so both must live equally long.
    built.shape = std::make_unique<btBvhTriangleMeshShape>(built.triangles.get(), true);
    return built;
}

BuiltShape build(const HeightField& field, const Vec3& scale) {
    if (field.columns < 2 || field.rows < 2 || std::ssize(field.heights) != long{field.columns} * field.rows)
        throw std::invalid_argument("a height field needs a height for each of at least 2 by 2 samples");
    const auto [lowest, highest] = std::ranges::minmax(field.heights);
    auto terrain = std::make_unique<btHeightfieldTerrainShape>(field.columns, field.rows, field.heights.data(), lowest,
                                                               highest, 1, false);
    // Bullet sets samples one unit apart, and 5 columns have 4 cells between them: a size of 8
    // gives cells 2 wide.
    const Vec2 cell = field.size / Vec2{field.columns - 1, field.rows - 1};
    terrain->setLocalScaling(toBullet(Vec3{cell.x, 1, cell.y} * scale));
    // Bullet puts the origin halfway between the lowest and the highest sample: heights from 1 to
    // 5 need a lift of 3 at scale 1.
    return {.shape = std::move(terrain), .offset = Vec3{field.size.x, lowest + highest, field.size.y} * 0.5f * scale};
}

}  // namespace

btTransform BuiltShape::poseOn(const Collider& collider) const {
    const GameObject& object = collider.object();
    const Quat rotation = object.rotation();
    return toBullet(object.toWorld(collider.centre()) + rotation * offset, rotation);
}

BuiltShape buildShape(const Shape& shape, const Vec3& scale) {
    return std::visit([&](const auto& kind) { return build(kind, scale); }, shape);
}

}  // namespace varlo::physics
