#pragma once

#include <memory>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/detail/shapes.h"

namespace varlo::physics {

struct Pose {
    Vec3 position;
    Quat rotation;
};

/// What one of Bullet's objects stands for; its user pointer points here.
struct Presence {
    /// A rigid body's are in the order of its compound's children.
    std::vector<Collider*> colliders;
    Body* body = nullptr;
    Layer layer = 0;
    bool solid = false;

    static const Presence& of(const btCollisionObject& object) {
        return *static_cast<const Presence*>(object.getUserPointer());
    }
    Collider& colliderAt(int child) const { return *colliders[colliders.size() == 1 ? 0 : child]; }
};

struct ColliderState {
    BuiltShape built;
    /// Stands where the object is seen, for casts and triggers. For scenery it is also what bodies hit.
    btCollisionObject probe;
    Presence presence;
    Bounds bounds;
    Ref<Body> owner;
    Vec3 scale;
    uint32_t poseVersion = 0;
    bool placed = false;
};

struct BodyState {
    /// One collider of a body, in the body's space.
    struct Piece {
        Collider* collider;
        btTransform offset;
    };

    Pose pose;
    Pose previous;  ///< One step ago.
    Vec3 velocity;
    Vec3 spin;
    /// The object's, when the simulation last read or wrote it; any other means that it was moved by hand.
    uint32_t poseVersion = 0;

    bool resting = false;
    /// Just let go after being kinematic: it rests again at once if it stands firmly.
    bool released = false;
    bool supported = false;
    float slowTime = 0;
    float creepTime = 0;

    std::vector<Piece> pieces;
    /// How far it may go in one sub-step without passing through anything.
    float stride = 0;
    Presence presence;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> rigid;

    void wake() {
        resting = false;
        slowTime = creepTime = 0;
    }
    void rest() {
        resting = true;
        velocity = spin = Vec3{0};
        previous = pose;
    }
};

}  // namespace varlo::physics
