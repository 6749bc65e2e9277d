/*
 * Forwards the public physics calls and the frame's callbacks to the `Simulation` that it owns,
 * turning rays into line segments on the way.
 */
#include "engine/physics/physics.h"

#include "engine/physics/detail/simulation.h"

namespace varlo::physics {

GameObject& Hit::object() const {
    return collider->object();
}

Physics::Physics(World& world) : simulation_(std::make_unique<Simulation>()) {
    world.addSystem(*this);
}

// Defined here because `unique_ptr` needs the complete `Simulation` to delete it, and the header
// only declares that class.
Physics::~Physics() = default;

Vec3 Physics::gravity() const {
    return simulation_->gravity;
}

void Physics::setGravity(const Vec3& gravity) {
    simulation_->gravity = gravity;
}

void Physics::setLayersCollide(Layer a, Layer b, bool collide) {
    simulation_->setLayersCollide(a, b, collide);
}

std::optional<Hit> Physics::raycast(const Ray& ray, float maxDistance, LayerMask layers, Triggers triggers) const {
    constexpr float kFarthest = 5000;
    // The cap keeps the end point finite: an infinite `maxDistance` times a zero component of the
    // direction would give NaN. Direction (0, 0, 2) then ends 5000 ahead on z, whatever its
    // length.
    return linecast(ray.origin, ray.origin + normalized(ray.direction) * std::min(maxDistance, kFarthest), layers,
                    triggers);
}

std::optional<Hit> Physics::linecast(const Vec3& from, const Vec3& to, LayerMask layers, Triggers triggers) const {
    return simulation_->cast(from, to, layers, triggers);
}

std::optional<Hit> Physics::sphereCast(const Vec3& from, const Vec3& to, float radius, LayerMask layers,
                                       Triggers triggers) const {
    return simulation_->sweep(from, to, radius, layers, triggers);
}

void Physics::step() {
    simulation_->step();
}

void Physics::afterSteps(float blend) {
    simulation_->show(blend);
}

void Physics::beforeScene() {
    setGravity(kDefaultGravity);
}

}  // namespace varlo::physics
