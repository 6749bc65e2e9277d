/*
 * Registers colliders with the simulation and unplaces them when a change makes their Bullet
 * object out of date.
 */
#include "engine/physics/collider.h"

#include "engine/physics/detail/simulation.h"

namespace varlo::physics {

Collider::Collider(Shape shape, const Vec3& centre)
    : shape_(std::move(shape)), centre_(centre), state_(std::make_unique<ColliderState>()) {}

Collider::~Collider() = default;

void Collider::onEnable() {
    Simulation::of(*this).add(*this);
}

void Collider::onDisable() {
    Simulation::of(*this).remove(*this);
}

Collider& Collider::setShape(Shape shape) {
    if (live()) Simulation::of(*this).unplace(*this);
    // The built shape goes first, since that of a height field points into the heights that the
    // next line replaces.
    state_->built = {};
    shape_ = std::move(shape);
    return *this;
}

Collider& Collider::setTrigger(bool trigger) {
    if (trigger != trigger_ && live()) {
        Simulation::of(*this).unplace(*this);
        // Contacts are booked as collisions or as triggers, so none may carry over.
        Simulation::of(*this).endContacts(*this);
    }
    trigger_ = trigger;
    return *this;
}

Bounds Collider::bounds() const {
    // The stored box holds only until the object moves; otherwise the shape is built just for this
    // call.
    if (state_->placed && state_->poseVersion == object().poseVersion()) return state_->bounds;
    const BuiltShape built = buildShape(shape_, object().scale());
    return boundsOf(*built.shape, built.poseOn(*this));
}

Body* Collider::body() const {
    return object().getInParents<Body>();
}

}  // namespace varlo::physics
