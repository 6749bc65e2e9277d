/*
 * Finds where a ball touches a triangle surface and reports only the points that no other point
 * hides. For each pair, the algorithm moves the ball's centre into the surface's space, runs the
 * nearby triangles through a collector, and writes what is left into its manifold. Bullet creates
 * these algorithms through a factory, which is told whether the ball comes second.
 */
#include "engine/physics/detail/ball_contacts.h"

#include <memory>
#include <vector>

#include <BulletCollision/CollisionDispatch/SphereTriangleDetector.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

namespace varlo::physics {
namespace {

class NearestPoints final : public btTriangleCallback {
public:
    NearestPoints(const btVector3& centre, float radius, float reach) : ball_(radius), centre_(centre), reach_(reach) {}

    // Keeps `points` free of hidden ones as triangles arrive: a new point is dropped if a kept one
    // hides it, and otherwise evicts those that it hides. Equal points hide each other, so an edge
    // shared by two triangles gives one point, the first.
    void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override {
        btTriangleShape triangle{corners[0], corners[1], corners[2]};
        NearestPoint found{};
        float timeOfImpact = 0;
        if (!SphereTriangleDetector{&ball_, &triangle, reach_}.collide(centre_, found.point, found.normal,
                                                                       found.distance, timeOfImpact, reach_))
            return;
        const auto hides = [&](const NearestPoint& kept) { return kept.hides(found); };
        if (std::ranges::any_of(points, hides)) return;
        std::erase_if(points, [&](const NearestPoint& kept) { return found.hides(kept); });
        points.push_back(found);
    }

    std::vector<NearestPoint> points;

private:
    btSphereShape ball_;
    btVector3 centre_;
    float reach_;
};

class BallOnTriangles final : public btCollisionAlgorithm {
public:
    BallOnTriangles(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper& ball,
                    const btCollisionObjectWrapper& surface, bool swapped)
        : btCollisionAlgorithm(info),
          manifold_(m_dispatcher->getNewManifold(ball.getCollisionObject(), surface.getCollisionObject())),
          swapped_(swapped) {}
    // The algorithm owns its manifold from construction until here; without the release it would
    // stay with the dispatcher.
    ~BallOnTriangles() override { m_dispatcher->releaseManifold(manifold_); }

    void processCollision(const btCollisionObjectWrapper* ball, const btCollisionObjectWrapper* surface,
                          const btDispatcherInfo& /*info*/, btManifoldResult* result) override {
        // The manifold was made with the ball as its first body, so the arguments are brought into
        // that order too.
        if (swapped_) std::swap(ball, surface);
        const btTransform& pose = surface->getWorldTransform();
        const btVector3 centre = pose.invXform(ball->getWorldTransform().getOrigin());
        const float radius = static_cast<const btSphereShape*>(ball->getCollisionShape())->getRadius();
        const float reach = manifold_->getContactBreakingThreshold();
        // A radius of 0.5 and a reach of 0.02 ask for the triangles in a box 1.04 wide.
        const btVector3 extent = btVector3{1, 1, 1} * (radius + reach);

        NearestPoints nearest{centre, radius, reach};
        static_cast<const btConcaveShape*>(surface->getCollisionShape())
            ->processAllTriangles(&nearest, centre - extent, centre + extent);

        // Points from the last pass must go, or one that is hidden by now would linger.
        manifold_->clearManifold();
        result->setPersistentManifold(manifold_);
        for (const NearestPoint& each : nearest.points)
            result->addContactPoint(pose.getBasis() * each.normal, pose * each.point, each.distance);
    }

    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        // A fraction of 1 lets the ball make its whole move.
        return 1;
    }
    void getAllContactManifolds(btManifoldArray& manifolds) override { manifolds.push_back(manifold_); }

private:
    btPersistentManifold* manifold_;
    bool swapped_;
};

struct Maker final : btCollisionAlgorithmCreateFunc {
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* first,
                                                   const btCollisionObjectWrapper* second) override {
        void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(BallOnTriangles));
        // Bullet gives this memory back through the dispatcher, so the object is built in place.
        return new (memory)
            BallOnTriangles{info, m_swapped ? *second : *first, m_swapped ? *first : *second, m_swapped};
    }
};

}  // namespace

bool NearestPoint::hides(const NearestPoint& other) const {
    constexpr float kRounding = 1e-3f;
    // With a normal of (0, 1, 0), a point off to the side at the same height gives 0 and is
    // hidden, unless it is nearer; one that lies 0.1 higher gives 0.1 and stays.
    return distance <= other.distance && normal.dot(other.point - point) < kRounding;
}

std::unique_ptr<btCollisionAlgorithmCreateFunc> makeBallOnTriangles(bool ballIsSecond) {
    auto maker = std::make_unique<Maker>();
    maker->m_swapped = ballIsSecond;
    return maker;
}

}  // namespace varlo::physics
