#pragma once

#include <memory>
#include <vector>

#include "engine/physics/detail/contact_book.h"
#include "engine/physics/detail/dynamics.h"
#include "engine/physics/detail/state.h"
#include "engine/physics/physics.h"

namespace varlo::physics {

/// Keeps Bullet's world in step with the scene's bodies and colliders, in both directions.
class Simulation {
public:
    static Simulation& of(const Component& component) { return component.service<Physics>().simulation(); }

    void add(Body& body);
    void add(Collider& collider);
    void add(Hinge& hinge);
    void remove(Body& body);
    void remove(Collider& collider);
    void remove(Hinge& hinge);
    /// Takes a collider out of Bullet's world, to be put back as it then is before it is next needed.
    void unplace(Collider& collider);
    /// The same for a body.
    void dropRigid(Body& body);
    void endContacts(const Collider& collider) { contacts_.endAll(collider); }

    void setLayersCollide(Layer a, Layer b, bool collide);
    std::optional<Hit> cast(const Vec3& from, const Vec3& to, LayerMask layers, Triggers triggers);
    std::optional<Hit> sweep(const Vec3& from, const Vec3& to, float radius, LayerMask layers, Triggers triggers);

    void step();
    /// Puts each moving body's object between its last two poses.
    void show(float blend);

    Vec3 gravity = Physics::kDefaultGravity;

private:
    struct Joint {
        Hinge* hinge;
        /// The anchor and axis in the connected body's space, as they were when the two first met.
        std::optional<Ray> inConnected;
        std::unique_ptr<btHingeConstraint> constraint;
    };

    // From the scene to Bullet: simulation_sync.cpp.
    void syncColliders();
    void place(Collider& collider);
    void follow(Collider& collider);
    void syncBody(Body& body);
    void makeRigid(Body& body);
    void join(Joint& joint);
    void unjoin(Joint& joint);
    void wakeNear(const Bounds& bounds);

    // One step: simulation.cpp.
    void launch(Body& body) const;
    void runSubSteps();
    void collect(Body& body);
    void noteTriggers(const Body& body, const Pose& from);
    void considerRest(Body& body) const;

    Dynamics dynamics_;
    ContactBook contacts_;
    std::vector<Body*> bodies_;
    std::vector<Collider*> colliders_;
    std::vector<Collider*> triggers_;
    std::vector<Joint> joints_;
};

}  // namespace varlo::physics
