/*
 * Sets up Bullet's world for this engine and advances it by one sub-step at a time. Each sub-step
 * finds the contacts, drops those at seams that would trip a ball, gives the others the friction,
 * bounce and depth that their colliders and bodies ask for, and then solves. A pair filter keeps
 * apart objects that are not solid or whose layers do not meet. The contacts prepared on the way
 * are what advance() returns.
 */
#include "engine/physics/detail/dynamics.h"

#include <span>

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>

#include "engine/physics/detail/ball_contacts.h"
#include "engine/physics/detail/state.h"

namespace varlo::physics {
namespace {

bool isBall(const btCollisionObject& object) {
    // A static sphere is scenery and does not count. A kinematic one does, unless it also carries
    // the static flag.
    return !object.isStaticObject() && object.getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE;
}

class PairFilter final : public btOverlapFilterCallback {
public:
    explicit PairFilter(const Dynamics& dynamics) : dynamics_(dynamics) {}

    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
        const auto& a = *static_cast<const btCollisionObject*>(first->m_clientObject);
        const auto& b = *static_cast<const btCollisionObject*>(second->m_clientObject);
        if (a.isStaticObject() && b.isStaticObject()) return false;
        const Presence& one = Presence::of(a);
        const Presence& other = Presence::of(b);
        return one.solid && other.solid && dynamics_.layersMeet(one.layer, other.layer);
    }

private:
    const Dynamics& dynamics_;
};

class TunedWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    void performDiscreteCollisionDetection() override {
        // A ball rolls off a contact point at once, so one kept from the last sub-step only misleads.
        for (btPersistentManifold* manifold : manifolds())
            if (isBall(*manifold->getBody0()) || isBall(*manifold->getBody1())) manifold->clearManifold();
        btDiscreteDynamicsWorld::performDiscreteCollisionDetection();
        // Hidden points must go before prepare() runs, or they would be reported as presses as
        // well as solved.
        dropHiddenPoints();
        presses.clear();
        for (btPersistentManifold* manifold : manifolds())
            for (int i = 0; i < manifold->getNumContacts(); ++i) prepare(*manifold, manifold->getContactPoint(i));
    }

    std::vector<Press> presses;

private:
    struct SceneryContact {
        const btCollisionObject* ball;
        btPersistentManifold* manifold;
        int index;
        NearestPoint nearest;
    };

    std::span<btPersistentManifold*> manifolds() {
        // The span looks into the dispatcher's own array, so it is fetched anew after detection,
        // which may add or release manifolds.
        return {m_dispatcher1->getInternalManifoldPointer(), static_cast<size_t>(m_dispatcher1->getNumManifolds())};
    }

    void listSceneryContacts(btPersistentManifold& manifold) {
        const bool ballFirst = isBall(*manifold.getBody0()) && manifold.getBody1()->isStaticObject();
        const bool ballSecond = isBall(*manifold.getBody1()) && manifold.getBody0()->isStaticObject();
        // Last first, since removing a point moves the last one into its place.
        for (int i = manifold.getNumContacts() - 1; i >= 0; --i) {
            const btManifoldPoint& at = manifold.getContactPoint(i);
            if (ballFirst)
                contacts_.push_back(
                    {manifold.getBody0(), &manifold, i, {at.m_positionWorldOnB, at.m_normalWorldOnB, at.m_distance1}});
            // Bullet's normal points from the second body to the first. With the ball second it is
            // negated, so that it points from the scenery to the ball here too, and the scenery's
            // point is the one on A.
            if (ballSecond)
                contacts_.push_back(
                    {manifold.getBody1(), &manifold, i, {at.m_positionWorldOnA, -at.m_normalWorldOnB, at.m_distance1}});
        }
    }

    /// The seams between separate colliders.
    void dropHiddenPoints() {
        contacts_.clear();
        for (btPersistentManifold* manifold : manifolds()) listSceneryContacts(*manifold);
        // Verdicts rest on the copies in `contacts_`, so removing a point does not alter those
        // that follow. Within a manifold the highest index comes first, which keeps the remaining
        // indices valid.
        for (const SceneryContact& contact : contacts_) {
            const auto hides = [&](const SceneryContact& other) {
                // Two points may hide each other, as on level tiles at equal distance. Both then
                // stay; otherwise each would remove the other and leave the ball with no ground.
                // The last test also keeps a point from hiding itself.
                return other.ball == contact.ball && other.nearest.hides(contact.nearest) &&
                       !contact.nearest.hides(other.nearest);
            };
            if (std::ranges::any_of(contacts_, hides)) contact.manifold->removeContactPoint(contact.index);
        }
    }

    void prepare(const btPersistentManifold& manifold, btManifoldPoint& point) {
        const Presence& one = Presence::of(*manifold.getBody0());
        const Presence& other = Presence::of(*manifold.getBody1());
        Collider& first = one.colliderAt(point.m_index0);
        Collider& second = other.colliderAt(point.m_index1);
        point.m_combinedFriction = (first.friction + second.friction) / 2;
        point.m_combinedRestitution = first.bounce * second.bounce;

        // The solver pushes bodies apart at depth * erp2 / time step, so a limit on speed becomes
        // a limit on depth. For a sub-step of 0.006 s this is 0.006 / 0.6 = 0.01, and a limit of
        // 50 lets at most 0.5 units of depth count. Depth is a negative distance, hence the max;
        // with two bodies the lower limit wins.
        const float depthPerSpeed = getDispatchInfo().m_timeStep / getSolverInfo().m_erp2;
        for (const Body* body : {one.body, other.body})
            if (body) point.m_distance1 = std::max(point.m_distance1, -body->maxDepenetrationSpeed * depthPerSpeed);
        // One press for each point, so a pair can appear several times; ContactBook::note() takes
        // repeats as one contact.
        presses.push_back({&first, &second, fromBullet(point.m_normalWorldOnB)});
    }

    std::vector<SceneryContact> contacts_;
};

btDefaultCollisionConstructionInfo smallPools() {
    btDefaultCollisionConstructionInfo info;
    // These are not hard limits: when a pool is full, Bullet allocates from the heap.
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

}  // namespace

struct Dynamics::Machinery {
    explicit Machinery(const Dynamics& dynamics) : filter(dynamics) {
        // Bullet looks algorithms up by the ordered pair of shape types, so each order needs its
        // own entry, and the swapped one knows that the ball comes second.
        boxOnBall.m_swapped = true;
        dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &ballOnBox);
        dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &boxOnBall);
        for (const int surface : {TRIANGLE_MESH_SHAPE_PROXYTYPE, TERRAIN_SHAPE_PROXYTYPE}) {
            dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, surface, ballOnTriangles.get());
            dispatcher.registerCollisionCreateFunc(surface, SPHERE_SHAPE_PROXYTYPE, trianglesOnBall.get());
        }
        world.getPairCache()->setOverlapFilterCallback(&filter);
        // Bullet now skips the boxes of inactive objects, so whoever moves one must also update
        // its box.
        world.setForceUpdateAllAabbs(false);
        // Being pushed out of an overlap must never turn into speed, and a slow ball does not bounce.
        world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
        world.getSolverInfo().m_erp2 = 0.6f;
        world.getSolverInfo().m_restitutionVelocityThreshold = 1;
    }

    // The order of these members matters. The dispatcher and the world keep plain pointers to
    // parts declared above them, and destruction runs in reverse, so the world goes before what it
    // uses.
    PairFilter filter;
    btSphereBoxCollisionAlgorithm::CreateFunc ballOnBox;
    btSphereBoxCollisionAlgorithm::CreateFunc boxOnBall;
    std::unique_ptr<btCollisionAlgorithmCreateFunc> ballOnTriangles = makeBallOnTriangles(false);
    std::unique_ptr<btCollisionAlgorithmCreateFunc> trianglesOnBall = makeBallOnTriangles(true);
    btDefaultCollisionConfiguration configuration{smallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    TunedWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

Dynamics::Dynamics() : machinery_(std::make_unique<Machinery>(*this)) {
    // The table starts as zeros, with which no two layers would meet.
    meets_.fill(kAllLayers);
}

Dynamics::~Dynamics() = default;

btDiscreteDynamicsWorld& Dynamics::world() {
    return machinery_->world;
}

void Dynamics::setLayersMeet(Layer a, Layer b, bool meet) {
    // Both rows are written so that layersMeet() gives the same answer in either order: parting
    // layers 2 and 5 clears the bit of 5 in row 2 and the bit of 2 in row 5.
    meets_.at(a) = meet ? meets_[a] | maskOf(b) : meets_[a] & ~maskOf(b);
    meets_.at(b) = meet ? meets_[b] | maskOf(a) : meets_[b] & ~maskOf(a);
}

const std::vector<Press>& Dynamics::advance(float time, int solverIterations) {
    machinery_->world.getSolverInfo().m_numIterations = solverIterations;
    // With 0 as the sub-step limit, Bullet takes `time` as one step of just that length instead of
    // cutting it into fixed ones.
    machinery_->world.stepSimulation(time, 0);
    return machinery_->world.presses;
}

}  // namespace varlo::physics
