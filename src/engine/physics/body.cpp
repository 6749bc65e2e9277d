/*
 * Hands bodies and hinges to the simulation while they are enabled, and reads or edits the state
 * it keeps for a body. Velocity, spin and rest live in `BodyState`; the setters change them there,
 * and the next physics step carries them into Bullet.
 */
#include "engine/physics/body.h"

#include "engine/physics/detail/simulation.h"

namespace varlo::physics {

Body::Body() : state_(std::make_unique<BodyState>()) {}

Body::~Body() = default;

void Body::onEnable() {
    Simulation::of(*this).add(*this);
}

void Body::onDisable() {
    Simulation::of(*this).remove(*this);
}

Body& Body::setKinematic(bool kinematic) {
    if (kinematic == kinematic_) return *this;
    if (live()) {
        // The object may be trailing the simulated pose.
        const Pose pose{position(), rotation()};
        // Both values are read before this line because moving the object can change its pose
        // version, and rotation() would then fall back to the object.
        object().setPosition(pose.position).setRotation(pose.rotation);
        Simulation::of(*this).dropRigid(*this);
    }
    kinematic_ = kinematic;
    state_->velocity = state_->spin = Vec3{0};
    // considerRest() uses this flag once, to put back a freed body that barely moved. The public
    // wake() would clear it, so the state is woken directly.
    state_->released = !kinematic;
    state_->wake();
    return *this;
}

Vec3 Body::velocity() const {
    return live() ? state_->velocity : Vec3{0};
}

void Body::setVelocity(const Vec3& velocity) {
    if (kinematic_ || !isFinite(velocity)) return;
    state_->velocity = velocity;
    wake();
}

Vec3 Body::angularVelocity() const {
    return live() ? state_->spin : Vec3{0};
}

void Body::setAngularVelocity(const Vec3& velocity) {
    if (kinematic_ || !isFinite(velocity)) return;
    state_->spin = velocity;
    wake();
}

bool Body::resting() const {
    return kinematic_ || state_->resting;
}

void Body::putToRest() {
    state_->rest();
}

void Body::wake() {
    state_->released = false;
    state_->wake();
}

Vec3 Body::position() const {
    // Matching versions mean that nobody has moved the object since the simulation last did.
    return state_->poseVersion == object().poseVersion() ? state_->pose.position : object().position();
}

Quat Body::rotation() const {
    return state_->poseVersion == object().poseVersion() ? state_->pose.rotation : object().rotation();
}

void Hinge::onEnable() {
    Simulation::of(*this).add(*this);
}

void Hinge::onDisable() {
    Simulation::of(*this).remove(*this);
}

}  // namespace varlo::physics
