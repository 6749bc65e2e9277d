/*
 * Runs the physics step and answers ray and sweep queries. A step brings colliders, bodies and
 * joints up to date, notes the triggers that bodies are in, and then moves the free bodies through
 * as many sub-steps as the fastest one needs, collecting poses and contacts after each. Then it
 * closes the contacts, lets slow bodies rest, moves the objects to their new poses and tells the
 * listeners last. Queries sync the colliders before they look.
 */
#include "engine/physics/detail/simulation.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

namespace varlo::physics {
namespace {

constexpr int kMostSubSteps = 40;
/// A kinematic body that went farther than the fastest ball can was put there, and crossed nothing on the way.
constexpr float kLongestTravel = 5;

// A body rests soon after it looks still, or when it has crept down a slope for a while.
constexpr float kSlowSpeed = 0.3f;
constexpr float kSlowTime = 0.15f;
constexpr float kCreepSpeed = 1;
constexpr float kCreepTime = 1.5f;
// Turns spin into a speed, that of a point this far from the axis.
constexpr float kSpinReach = 0.4f;
// Also the speed below which collect() holds a resting body in place.
constexpr float kWakingSpeed = 0.05f;
/// The upward share of a normal that can carry a resting body.
constexpr float kLeastSupport = 0.5f;

bool touches(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b, const btTransform& poseB) {
    btVoronoiSimplexSolver simplex;
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = poseA;
    input.m_transformB = poseB;
    btPointCollector nearest;
    btGjkPairDetector{&a, &b, &simplex, nullptr}.getClosestPoints(input, nearest, nullptr);
    // With no solver for depth, shapes whose very cores overlap give no result.
    return !nearest.m_hasResult || nearest.m_distance <= 0;
}

/// A ball is tested along its whole way, as the capsule that it swept; any other shape where it arrived.
bool sweeps(const btConvexShape& shape, const btTransform& from, const btTransform& to, const btCollisionObject& zone) {
    // The distance test takes only convex shapes, so a mesh or height field never counts as
    // entered.
    if (!zone.getCollisionShape()->isConvex()) return false;
    const auto& zoneShape = *static_cast<const btConvexShape*>(zone.getCollisionShape());
    const btVector3 way = to.getOrigin() - from.getOrigin();
    if (shape.getShapeType() != SPHERE_SHAPE_PROXYTYPE || way.length() < 1e-3f)
        return touches(shape, to, zoneShape, zone.getWorldTransform());
    // Bullet's capsule stands along y and its height leaves out the caps. Turned onto the way and
    // centred on it, its caps are the ball at the start and at the end: a ball of radius 0.5 that
    // moves 2 units gives a height of 2.
    const btCapsuleShape swept{static_cast<const btSphereShape&>(shape).getRadius(), way.length()};
    const btTransform middle{shortestArcQuat({0, 1, 0}, way.normalized()), from.getOrigin() + way / 2};
    return touches(swept, middle, zoneShape, zone.getWorldTransform());
}

/// What a cast may hit: colliders without a body, on the layers asked for, and not one that holds the start.
class CastFilter {
public:
    CastFilter(const Vec3& from, LayerMask layers, Triggers triggers)
        : from_(toBullet(from)), layers_(layers), triggers_(triggers) {}

    bool admits(const btBroadphaseProxy* proxy) const {
        const auto& object = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const Presence& presence = Presence::of(object);
        // Bodies are turned away first; what remains is asked for its collider at index 0.
        if (presence.body || (layers_ & maskOf(presence.layer)) == 0) return false;
        if (triggers_ == Triggers::Ignore && presence.colliderAt(0).trigger()) return false;
        // A tiny ball that does not move stands for the start, so a cast that begins inside a
        // convex collider passes over it. For a sweep only the centre counts here, not the radius.
        const btTransform start{btQuaternion::getIdentity(), from_};
        return !sweeps(btSphereShape{1e-4f}, start, start, object);
    }

private:
    btVector3 from_;
    LayerMask layers_;
    Triggers triggers_;
};

/// The nearest of what `CastFilter` lets a ray or a sweep hit.
template <class Nearest>
class Filtered final : public Nearest {
public:
    Filtered(const Vec3& from, const Vec3& to, LayerMask layers, Triggers triggers)
        : Nearest(toBullet(from), toBullet(to)), filter_(from, layers, triggers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter_.admits(proxy); }

private:
    CastFilter filter_;
};
using NearestHit = Filtered<btCollisionWorld::ClosestRayResultCallback>;
using NearestSweep = Filtered<btCollisionWorld::ClosestConvexResultCallback>;

btVector3 inertiaOf(const btCollisionShape& shape, const Body& body, bool solid) {
    btVector3 own{body.mass, body.mass, body.mass};
    if (solid) shape.calculateLocalInertia(body.mass, own);
    const btMatrix3x3 turn = toBullet(Vec3{0}, body.inertiaRotation).getBasis();
    // Turns the moments into the body's axes and keeps only the diagonal, as Bullet stores three
    // moments. A quarter turn about z makes (1, 2, 3) into (2, 1, 3). Without a solid shape the
    // mass itself serves as each moment, so the body can still turn.
    return {own.dot(turn[0] * turn[0]), own.dot(turn[1] * turn[1]), own.dot(turn[2] * turn[2])};
}

}  // namespace

std::optional<Hit> Simulation::cast(const Vec3& from, const Vec3& to, LayerMask layers, Triggers triggers) {
    if (!isFinite(from) || !isFinite(to) || nearlyEqual(from, to)) return std::nullopt;
    syncColliders();
    NearestHit nearest{from, to, layers, triggers};
    dynamics_.world().rayTest(nearest.m_rayFromWorld, nearest.m_rayToWorld, nearest);
    if (!nearest.hasHit()) return std::nullopt;
    const Vec3 point = fromBullet(nearest.m_hitPointWorld);
    return Hit{&Presence::of(*nearest.m_collisionObject).colliderAt(0), point,
               normalized(fromBullet(nearest.m_hitNormalWorld)), glm::distance(from, point)};
}

std::optional<Hit> Simulation::sweep(const Vec3& from, const Vec3& to, float radius, LayerMask layers,
                                     Triggers triggers) {
    // Written as !(radius > 0) so that NaN is turned away too.
    if (!isFinite(from) || !isFinite(to) || nearlyEqual(from, to) || !(radius > 0)) return std::nullopt;
    syncColliders();
    NearestSweep nearest{from, to, layers, triggers};
    const btSphereShape ball{radius};
    dynamics_.world().convexSweepTest(&ball, toBullet(from, Quat{}), toBullet(to, Quat{}), nearest);
    if (!nearest.hasHit()) return std::nullopt;
    // The distance is how far the ball's centre came, not how far the hit point lies: a fraction
    // of 0.3 on a way of 10 gives 3.
    const Vec3 centre = lerp(from, to, nearest.m_closestHitFraction);
    return Hit{&Presence::of(*nearest.m_hitCollisionObject).colliderAt(0), fromBullet(nearest.m_hitPointWorld),
               normalized(fromBullet(nearest.m_hitNormalWorld)), glm::distance(from, centre)};
}

void Simulation::step() {
    const auto isMoving = [](const Body* body) { return !body->kinematic() && !body->state_->resting; };

    syncColliders();
    for (Body* body : bodies_) syncBody(*body);
    for (Joint& joint : joints_) join(joint);

    for (const Body* body : bodies_) {
        const BodyState& state = *body->state_;
        const bool travelled = glm::distance(state.previous.position, state.pose.position) <= kLongestTravel;
        // Resting and kinematic bodies are tested as well, since a trigger contact ends after one
        // step without a note. With the pose as its own start, only the place of arrival is
        // tested.
        noteTriggers(*body, travelled ? state.previous : state.pose);
    }
    if (std::ranges::any_of(bodies_, isMoving)) runSubSteps();
    // This comes before any body is put to rest below, so a body that comes to rest in this step
    // still has its collisions judged by what the step found.
    contacts_.closeStep([&](const Collider& each) { return each.state_->owner && isMoving(each.state_->owner.get()); });

    for (Body* body : bodies_)
        if (isMoving(body)) considerRest(*body);
    show(1);
    contacts_.deliver();
}

void Simulation::launch(Body& body) const {
    BodyState& state = *body.state_;
    btRigidBody& rigid = *state.rigid;
    // Cleared once a step; a carrying contact in any of the sub-steps sets it again.
    state.supported = false;
    // Drag is applied once a step, whatever the number of sub-steps. For a step of 0.02 s, a drag
    // of 5 keeps 0.9 of the velocity; the clamp makes a huge drag stop the body instead of
    // reversing it.
    state.velocity *= clamp01(1 - body.drag * kPhysicsStep);
    state.spin *= clamp01(1 - body.angularDrag * kPhysicsStep);

    const Vec3 movesAlong{1, 1, body.planeBound ? 0 : 1};
    const Vec3 turnsAbout = body.planeBound ? kForward : Vec3{1};
    // Set anew each step, because mass and inertia rotation are open fields that may have changed.
    rigid.setMassProps(body.mass, inertiaOf(*rigid.getCollisionShape(), body, state.presence.solid));
    rigid.setLinearFactor(toBullet(movesAlong));
    rigid.setAngularFactor(toBullet(turnsAbout));
    rigid.updateInertiaTensor();
    // Bullet's factors limit only what forces and impulses add, so the starting velocities are
    // masked too.
    rigid.setLinearVelocity(toBullet(state.velocity * movesAlong));
    rigid.setAngularVelocity(toBullet(state.spin * turnsAbout));
}

void Simulation::runSubSteps() {
    std::vector<Body*> simulated;
    float strides = 1;
    int solverIterations = 1;
    for (Body* body : bodies_) {
        if (body->kinematic()) continue;
        simulated.push_back(body);
        launch(*body);
        strides = std::max(strides, glm::length(body->state_->velocity) * kPhysicsStep / body->state_->stride);
        // Bullet solves all bodies together, so the most demanding one sets the count for all.
        solverIterations = std::max(solverIterations, body->solverIterations);
    }

    // Keeps the fastest body to one stride a sub-step at its launch speed: 3.2 strides make 4
    // sub-steps. Past the cap of 40, each sub-step covers more than a stride.
    const int subSteps = static_cast<int>(std::min<float>(std::ceil(strides), kMostSubSteps));
    for (int i = 0; i < subSteps; ++i) {
        for (const Body* body : simulated) {
            // Asked in each sub-step, since collect() may have woken the body in the last one.
            // Gravity on a resting body could give it enough speed to wake by itself.
            const bool falls = body->useGravity && !body->state_->resting;
            body->state_->rigid->setGravity(toBullet(falls ? gravity * body->gravityScale : Vec3{0}));
        }
        for (const Press& press : dynamics_.advance(kPhysicsStep / subSteps, solverIterations)) {
            contacts_.note(ContactBook::Kind::Collision, *press.first, *press.second);
            // The normal points from the second to the first, so a positive y puts the first on
            // top. A share of 0.5 admits slopes of up to 60 degrees.
            const Collider* upper = press.normal.y > 0 ? press.first : press.second;
            if (std::abs(press.normal.y) >= kLeastSupport && upper->state_->owner)
                upper->state_->owner->state_->supported = true;
        }
        for (Body* body : simulated) collect(*body);
    }
}

void Simulation::collect(Body& body) {
    BodyState& state = *body.state_;
    btRigidBody& rigid = *state.rigid;
    // A resting body remains in Bullet's world and can be nudged. A slow nudge is undone, pose
    // included, so that many of them cannot make it drift; a faster one wakes it.
    if (state.resting && rigid.getLinearVelocity().length() < kWakingSpeed) {
        rigid.setLinearVelocity({0, 0, 0});
        rigid.setAngularVelocity({0, 0, 0});
        rigid.setCenterOfMassTransform(toBullet(state.pose.position, state.pose.rotation));
        return;
    }
    if (state.resting) state.wake();
    const Pose from = state.pose;
    state.pose = {fromBullet(rigid.getCenterOfMassPosition()), fromBullet(rigid.getOrientation())};
    state.velocity = fromBullet(rigid.getLinearVelocity());
    state.spin = fromBullet(rigid.getAngularVelocity());
    // Tested from the last sub-step's pose, so that a thin zone crossed between two steps is still
    // noticed.
    noteTriggers(body, from);
}

void Simulation::noteTriggers(const Body& body, const Pose& from) {
    const BodyState& state = *body.state_;
    for (const auto& [collider, offset] : state.pieces) {
        // The cast needs convex pieces, so a mesh or height field must never become one.
        const auto& shape = static_cast<const btConvexShape&>(*collider->state_->built.shape);
        const btTransform start = toBullet(from.position, from.rotation) * offset;
        const btTransform end = toBullet(state.pose.position, state.pose.rotation) * offset;
        const Bounds there = boundsOf(shape, start);
        // This box grows to hold both ends, which lets the cheap overlap test rule out most zones
        // before the costly sweep.
        Bounds way = boundsOf(shape, end);
        way.include(there.min);
        way.include(there.max);
        for (Collider* trigger : triggers_) {
            const ColliderState& zone = *trigger->state_;
            if (overlap(way, zone.bounds) && zone.owner != &body &&
                dynamics_.layersMeet(collider->object().layer(), zone.presence.layer) &&
                sweeps(shape, start, end, zone.probe))
                contacts_.note(ContactBook::Kind::Trigger, *collider, *trigger);
        }
    }
}

void Simulation::considerRest(Body& body) const {
    constexpr float kFirm = 0.01f;
    BodyState& state = *body.state_;
    const bool weightless = !body.useGravity || body.gravityScale == 0;
    const bool hanging = body.object().get<Hinge>() != nullptr;
    // A spin of 1 radian a second counts as a speed of 0.4, which is too fast for kSlowSpeed.
    const float speed = std::max(glm::length(state.velocity), glm::length(state.spin) * kSpinReach);

    // Otherwise a ball on a slope would slip a little at every turn, on one device only.
    if (std::exchange(state.released, false) && state.supported && speed < kSlowSpeed &&
        glm::distance(state.previous.position, state.pose.position) < kFirm) {
        // Undoes the whole step, so the body rests just where it was released. The flag is cleared
        // whatever the outcome, so only the first step after the release can end here.
        state.pose = state.previous;
        state.rigid->setCenterOfMassTransform(toBullet(state.pose.position, state.pose.rotation));
        return state.rest();
    }
    // A ball at the top of its flight is slow but has no support, so it must not rest there. A
    // body without gravity needs no support, only to be almost still.
    const bool canRest = state.supported || hanging || (weightless && speed < kWakingSpeed);
    state.slowTime = canRest && speed < kSlowSpeed ? state.slowTime + kPhysicsStep : 0;
    // A ball wedged between steep sides has no support, and creeps no faster.
    state.creepTime = speed < (canRest ? kCreepSpeed : kWakingSpeed) ? state.creepTime + kPhysicsStep : 0;
    // For steps of 0.02 s, a supported body below 0.3 rests on the eighth. Between 0.3 and 1 its
    // slow time falls back to 0 while the creep time grows, and it rests after 1.5 s.
    if (state.slowTime >= kSlowTime || state.creepTime >= kCreepTime) state.rest();
}

// A blend of 0 shows the previous pose and 1 the simulated one. Objects moved by hand no longer
// match the stored version and are left alone.
void Simulation::show(float blend) {
    // Decided for all before any is moved: moving an outer body also moves the objects inside it.
    std::vector<Body*> shown;
    for (Body* body : bodies_)
        if (!body->kinematic() && body->state_->poseVersion == body->object().poseVersion()) shown.push_back(body);
    for (Body* body : shown) {
        BodyState& state = *body->state_;
        const Vec3 position = lerp(state.previous.position, state.pose.position, blend);
        const Quat rotation = glm::slerp(state.previous.rotation, state.pose.rotation, blend);
        GameObject& object = body->object();
        if (!state.resting || !nearlyEqual(object.position(), position))
            object.setPosition(position).setRotation(rotation);
        // Stored after the write, so that this move is not taken for one by hand. It is stored
        // even without a write, since an outer body moved earlier in the loop may have changed the
        // version.
        state.poseVersion = object.poseVersion();
    }
}

}  // namespace varlo::physics
