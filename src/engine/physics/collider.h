#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "engine/core/game_object.h"

namespace varlo::physics {

class Body;
struct ColliderState;

struct Sphere {
    float radius = 0.5f;
};

struct Box {
    Vec3 size{1};
};

/// Upright; `height` includes both caps.
struct Capsule {
    float radius = 0.5f;
    float height = 2;
};

/// For scenery only: it cannot shape a body.
struct TriangleMesh {
    std::vector<Vec3> vertices;
    std::vector<uint32_t> indices;
};

/// For scenery only. It reaches from its origin to `size` along x and z, and sample (x, z) is `heights[z * columns +
/// x]` units high. Each cell is split from its corner (x + 1, z) to (x, z + 1).
struct HeightField {
    int columns = 0;
    int rows = 0;
    Vec2 size{1};
    std::vector<float> heights;
};

using Shape = std::variant<Sphere, Box, Capsule, TriangleMesh, HeightField>;

/// A shape that bodies hit or, as a trigger, pass through. It follows its object's pose, scale and layer, and belongs
/// to the nearest `Body` at or above its object; with none it is scenery.
class Collider final : public Component {
public:
    explicit Collider(Shape shape, const Vec3& centre = Vec3{0});
    ~Collider() override;

    const Shape& shape() const { return shape_; }
    Collider& setShape(Shape shape);
    const Vec3& centre() const { return centre_; }
    template <class Kind>
    bool is() const {
        return std::holds_alternative<Kind>(shape_);
    }

    bool trigger() const { return trigger_; }
    Collider& setTrigger(bool trigger);

    /// In world space.
    Bounds bounds() const;
    Body* body() const;

    /// Two surfaces that touch use the mean of their frictions and the product of their bounces.
    float friction = 0.6f;
    float bounce = 0;

private:
    friend class Simulation;
    void onEnable() override;
    void onDisable() override;

    Shape shape_;
    Vec3 centre_;
    bool trigger_ = false;
    std::unique_ptr<ColliderState> state_;
};

/// A component that also derives from this hears of the contacts of the colliders on its object and, on a body's
/// object, of all that body's colliders. The calls come at the end of each physics step, in the order things happened.
/// Each begin is paired with one end, also when either collider is switched off, unless `other` is gone by then.
class ContactListener {
public:
    virtual void onCollisionEnter(Collider& /*other*/) {}
    virtual void onCollisionExit(Collider& /*other*/) {}
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}

protected:
    ~ContactListener() = default;
};

}  // namespace varlo::physics
