/*
 * Carries changes of bodies, colliders and hinges over to Bullet by tearing down what is out of
 * date and building it again at a later sync. A placed collider has a probe in the world, and a
 * synced body has a rigid body assembled from the colliders it owns. `makeRigid` reads the owners,
 * shapes and probe poses that `place` and `follow` store, so colliders must be synced before
 * bodies, and bodies before `join`. Dropping a rigid body also takes down the constraints that
 * refer to it.
 */
#include "engine/physics/detail/simulation.h"

namespace varlo::physics {
namespace {

constexpr float kNear = 0.05f;
/// Of a body's smallest half-width. Going less than the whole keeps its centre on the near side of any surface.
constexpr float kStrideShare = 0.8f;

// Scales less than 0.0001 apart count as equal: 1 against 1.00005 keeps the built shape, 1 against
// 1.001 builds a new one.
bool sameScale(const Vec3& a, const Vec3& b) {
    return lengthSquared(a - b) < 1e-8f;
}

}  // namespace

void Simulation::add(Body& body) {
    // An outer body is shown before one that hangs inside its object.
    const auto inside = [&](const Body* other) { return other->object().isWithin(body.object()); };
    bodies_.insert(std::ranges::find_if(bodies_, inside), &body);
    // Zero tells `syncBody` that the body is new, so its first pose is not taken for a journey
    // from an older one.
    body.state_->poseVersion = 0;
    body.state_->wake();
    // These may stand as scenery or belong to an outer body; placing them again looks up their
    // owner afresh.
    for (Collider* collider : body.object().allInChildren<Collider>()) unplace(*collider);
}

void Simulation::remove(Body& body) {
    for (Collider* collider : body.object().allInChildren<Collider>()) unplace(*collider);
    dropRigid(body);
    // Has to come after `dropRigid`, which leaves the body awake.
    body.state_->rest();
    std::erase(bodies_, &body);
}

void Simulation::add(Collider& collider) {
    colliders_.push_back(&collider);
}

void Simulation::remove(Collider& collider) {
    // Also drops the owner's rigid body, whose pieces point at this collider.
    unplace(collider);
    contacts_.endAll(collider);
    std::erase(colliders_, &collider);
}

void Simulation::add(Hinge& hinge) {
    joints_.push_back({&hinge});
}

void Simulation::remove(Hinge& hinge) {
    const auto joint = std::ranges::find(joints_, &hinge, &Joint::hinge);
    unjoin(*joint);
    joints_.erase(joint);
}

void Simulation::setLayersCollide(Layer a, Layer b, bool collide) {
    if (dynamics_.layersMeet(a, b) == collide) return;
    dynamics_.setLayersMeet(a, b, collide);
    // The next sync adds the bodies anew, so no contact pair made under the old rule lives on.
    for (Body* body : bodies_) dropRigid(*body);
}

void Simulation::syncColliders() {
    for (Collider* collider : colliders_) {
        const ColliderState& state = *collider->state_;
        const GameObject& object = collider->object();
        const bool moved = state.poseVersion != object.poseVersion();
        // Scale is compared only after a pose change, so a new scale must raise the object's
        // `poseVersion` too.
        if (state.presence.layer != object.layer() || (moved && !sameScale(state.scale, object.scale())))
            unplace(*collider);
        if (!state.placed) {
            place(*collider);
        } else if (moved) {
            follow(*collider);
        }
    }
}

void Simulation::place(Collider& collider) {
    ColliderState& state = *collider.state_;
    const Vec3 scale = collider.object().scale();
    if (!state.built.shape || !sameScale(state.scale, scale)) state.built = buildShape(collider.shape(), scale);
    state.scale = scale;

    Body* body = collider.body();
    state.owner = body && body->live() ? body : nullptr;
    // The owner's compound was built without this collider, so it has to be built again.
    if (state.owner) dropRigid(*state.owner);
    if (collider.trigger()) triggers_.push_back(&collider);

    // A body's collider is not solid here, because its rigid body does the colliding and would
    // otherwise be doubled by the probe.
    state.presence = {
        .colliders = {&collider}, .layer = collider.object().layer(), .solid = !collider.trigger() && !state.owner};
    state.probe.setUserPointer(&state.presence);
    state.probe.setCollisionShape(state.built.shape.get());
    state.probe.setWorldTransform(state.built.poseOn(collider));
    // Bullet skips pairs in which neither object is active, so probes are not tested against each
    // other.
    state.probe.setActivationState(ISLAND_SLEEPING);
    // `follow` wakes bodies near the previous bounds too; setting them here keeps it from using
    // those of an earlier placement.
    state.bounds = boundsOf(*state.built.shape, state.probe.getWorldTransform());
    dynamics_.world().addCollisionObject(&state.probe);
    state.placed = true;
    follow(collider);
}

void Simulation::follow(Collider& collider) {
    ColliderState& state = *collider.state_;
    const Bounds before = state.bounds;
    state.poseVersion = collider.object().poseVersion();
    state.probe.setWorldTransform(state.built.poseOn(collider));
    state.bounds = boundsOf(*state.built.shape, state.probe.getWorldTransform());
    dynamics_.world().updateSingleAabb(&state.probe);
    // Colliders of a dynamic body wake nobody as they move. Scenery and kinematic bodies wake what
    // rested where they stood and what lies where they arrive.
    if (collider.trigger() || (state.owner && !state.owner->kinematic())) return;
    wakeNear(before);
    wakeNear(state.bounds);
}

void Simulation::unplace(Collider& collider) {
    ColliderState& state = *collider.state_;
    if (!std::exchange(state.placed, false)) return;
    if (state.owner) dropRigid(*state.owner);
    dynamics_.world().removeCollisionObject(&state.probe);
    std::erase(triggers_, &collider);
    if (!collider.trigger()) wakeNear(state.bounds);
}

void Simulation::wakeNear(const Bounds& bounds) {
    for (Body* body : bodies_) {
        BodyState& state = *body->state_;
        const auto isNear = [&](const BodyState::Piece& piece) {
            return overlap(piece.collider->state_->bounds, bounds, kNear);
        };
        if (state.resting && std::ranges::any_of(state.pieces, isNear)) state.wake();
    }
}

void Simulation::syncBody(Body& body) {
    BodyState& state = *body.state_;
    const GameObject& object = body.object();
    const bool movedByHand = state.poseVersion != object.poseVersion();
    if (movedByHand) {
        const bool isNew = std::exchange(state.poseVersion, object.poseVersion()) == 0;
        const Pose before = std::exchange(state.pose, {object.position(), object.rotation()});
        // A kinematic body travelled here, so triggers look along the way; any other was put here.
        state.previous = body.kinematic() && !isNew ? before : state.pose;
        state.wake();
    } else {
        state.previous = state.pose;
    }
    // Needs the pose read above, since the new rigid body starts at `state.pose`.
    if (!state.rigid) makeRigid(body);
    if (!movedByHand) return;
    state.rigid->setCenterOfMassTransform(toBullet(state.pose.position, state.pose.rotation));
    dynamics_.world().updateSingleAabb(state.rigid.get());
}

void Simulation::makeRigid(Body& body) {
    BodyState& state = *body.state_;
    const GameObject& object = body.object();
    // Offsets are measured from the object, where the probes stand, because `state.pose` may
    // differ from the shown pose. With the object at x = 2 and a probe at x = 3 the offset is 1; a
    // `state.pose` at 2.2 would make it 0.8.
    const btTransform toBody = toBullet(object.position(), object.rotation()).inverse();
    state.compound = std::make_unique<btCompoundShape>(false);
    state.presence = {.body = &body, .layer = object.layer()};
    state.stride = BT_LARGE_FLOAT;
    for (Collider* collider : colliders_) {
        const ColliderState& piece = *collider->state_;
        if (piece.owner != &body || !piece.built.shape->isConvex()) continue;
        const btTransform offset = toBody * piece.probe.getWorldTransform();
        state.pieces.push_back({collider, offset});
        // Triggers count as pieces but stay out of the compound and of `presence.colliders`, which
        // must match the compound's children one for one.
        if (collider->trigger()) continue;
        const Vec3 half = boundsOf(*piece.built.shape, btTransform::getIdentity()).size() / 2.0f;
        // The thinnest solid piece sets the limit: a box of 2 by 1 by 0.5 has a smallest
        // half-width of 0.25, which allows 0.2 per sub-step.
        state.stride = std::min({state.stride, kStrideShare * std::min({half.x, half.y, half.z})});
        state.compound->addChildShape(offset, piece.built.shape.get());
        state.presence.colliders.push_back(collider);
        state.presence.layer = piece.presence.layer;
        state.presence.solid = true;
    }

    btCollisionShape* shape = state.compound.get();
    if (state.compound->getNumChildShapes() == 1) {
        btCollisionShape* only = state.compound->getChildShape(0);
        const bool centred = state.compound->getChildTransform(0).getOrigin().length2() < 1e-6f;
        // A lone ball within 0.001 of the body's origin needs no compound around it; `colliderAt`
        // ignores the child index when there is one collider.
        if (centred && only->getShapeType() == SPHERE_SHAPE_PROXYTYPE) shape = only;
    }
    state.rigid = std::make_unique<btRigidBody>(body.kinematic() ? 0 : body.mass, nullptr, shape);
    state.rigid->setCenterOfMassTransform(toBullet(state.pose.position, state.pose.rotation));
    state.rigid->setUserPointer(&state.presence);
    // Must be set before `addRigidBody`, which otherwise gives the body the world's gravity.
    state.rigid->setFlags(BT_DISABLE_WORLD_GRAVITY);
    // Bullet's own sleep takes two seconds and whole islands at a time; `considerRest` takes its place.
    if (!body.kinematic()) state.rigid->setActivationState(DISABLE_DEACTIVATION);
    dynamics_.world().addRigidBody(state.rigid.get());
}

void Simulation::dropRigid(Body& body) {
    BodyState& state = *body.state_;
    if (!state.rigid) return;
    // Constraints hold references to both bodies, so they go first. `inConnected` stays for the
    // next `join`.
    for (Joint& joint : joints_)
        if (joint.constraint && (&joint.constraint->getRigidBodyA() == state.rigid.get() ||
                                 &joint.constraint->getRigidBodyB() == state.rigid.get()))
            unjoin(joint);
    dynamics_.world().removeRigidBody(state.rigid.get());
    state.rigid.reset();
    state.pieces.clear();
    state.wake();
}

void Simulation::join(Joint& joint) {
    const Hinge& hinge = *joint.hinge;
    const Body* own = hinge.object().get<Body>();
    if (joint.constraint || !own || !own->live() || !hinge.connected_ || !hinge.connected_->live()) return;
    const BodyState& a = *own->state_;
    const BodyState& b = *hinge.connected_->state_;
    const Vec3 anchor = hinge.anchor_ * hinge.object().scale();
    // Worked out once and kept, so that a hinge joined again does not adopt any drift as its new
    // anchor. Unrotated, with the own body at x = 3, the other at x = 1 and an anchor of -1, the
    // origin becomes 3 - 1 - 1 = 1.
    if (!joint.inConnected) {
        const Quat toConnected = glm::conjugate(b.pose.rotation);
        joint.inConnected = Ray{toConnected * (a.pose.position + a.pose.rotation * anchor - b.pose.position),
                                toConnected * (a.pose.rotation * hinge.axis_)};
    }
    joint.constraint =
        std::make_unique<btHingeConstraint>(*a.rigid, *b.rigid, toBullet(anchor), toBullet(joint.inConnected->origin),
                                            toBullet(hinge.axis_), toBullet(joint.inConnected->direction));
    // `true` stops the two joined bodies from colliding with each other.
    dynamics_.world().addConstraint(joint.constraint.get(), true);
}

void Simulation::unjoin(Joint& joint) {
    if (joint.constraint) dynamics_.world().removeConstraint(joint.constraint.get());
    joint.constraint.reset();
}

}  // namespace varlo::physics
