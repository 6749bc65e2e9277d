#pragma once

#include <memory>

#include "engine/core/game_object.h"

namespace varlo::physics {

struct BodyState;

/// Lets the simulation move its object, which takes its shape from the colliders on it and on its descendants.
/// Moving the object by hand moves the body. Between physics steps the object shows an interpolated pose.
class Body final : public Component {
public:
    Body();
    ~Body() override;

    /// A kinematic body goes only where its object is put. It still pushes others and enters triggers.
    bool kinematic() const { return kinematic_; }
    Body& setKinematic(bool kinematic);

    /// Exactly zero for a body that is resting, kinematic or inactive. Setting one wakes the body; a kinematic body
    /// ignores it.
    Vec3 velocity() const;
    void setVelocity(const Vec3& velocity);
    /// In radians a second.
    Vec3 angularVelocity() const;
    void setAngularVelocity(const Vec3& velocity);
    bool resting() const;
    /// Stops it where it is, until something wakes it.
    void putToRest();
    void wake();

    /// The simulated pose, which the object trails by up to one step while the body moves.
    Vec3 position() const;
    Quat rotation() const;

    float mass = 1;
    /// Each step scales the velocity by 1 - drag * step.
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    float gravityScale = 1;
    /// Moves only along x and y and turns only about z.
    bool planeBound = false;
    /// Turns the axes of inertia, which makes no difference to a ball. Setting it does not wake the body.
    Quat inertiaRotation;
    int solverIterations = 10;
    /// The fastest that it is pushed out of something that it overlaps.
    float maxDepenetrationSpeed = 50;

private:
    friend class Simulation;
    void onEnable() override;
    void onDisable() override;

    bool kinematic_ = false;
    std::unique_ptr<BodyState> state_;
};

/// Hangs its object's body from another, free to turn about one axis.
class Hinge final : public Component {
public:
    /// `anchor` and `axis` are in the space of the hinge's own object.
    Hinge(Body& connected, const Vec3& anchor, const Vec3& axis)
        : connected_(connected), anchor_(anchor), axis_(axis) {}

private:
    friend class Simulation;
    void onEnable() override;
    void onDisable() override;

    Ref<Body> connected_;
    Vec3 anchor_;
    Vec3 axis_;
};

}  // namespace varlo::physics
