#pragma once

#include <memory>
#include <optional>

#include "engine/core/world.h"

namespace varlo::physics {

class Collider;
class Simulation;

struct Hit {
    Collider* collider = nullptr;
    Vec3 point;
    Vec3 normal;
    float distance = 0;

    GameObject& object() const;
};

enum class Triggers { Hit, Ignore };

/// The physical world of one device.
class Physics final : public System {
public:
    static constexpr Vec3 kDefaultGravity{0, -9.81f, 0};

    /// Joins `world`'s frame. It must outlive the world's objects.
    explicit Physics(World& world);
    ~Physics() override;

    /// Every scene begins with `kDefaultGravity`.
    Vec3 gravity() const;
    void setGravity(const Vec3& gravity);
    /// All layers meet until told otherwise. This also decides which triggers a body enters.
    void setLayersCollide(Layer a, Layer b, bool collide);

    /// The nearest collider on one of `layers`, as the objects stand now. One that holds the start is not hit.
    std::optional<Hit> raycast(const Ray& ray, float maxDistance, LayerMask layers = kAllLayers,
                               Triggers triggers = Triggers::Hit) const;
    std::optional<Hit> linecast(const Vec3& from, const Vec3& to, LayerMask layers = kAllLayers,
                                Triggers triggers = Triggers::Hit) const;
    /// The nearest collider that a ball of `radius` meets on its way from `from` to `to`; the hit's distance is how
    /// far its centre has come by then.
    std::optional<Hit> sphereCast(const Vec3& from, const Vec3& to, float radius, LayerMask layers = kAllLayers,
                                  Triggers triggers = Triggers::Hit) const;

    void step() override;
    void afterSteps(float blend) override;
    void beforeScene() override;

    /// For this folder's own components.
    Simulation& simulation() const { return *simulation_; }

private:
    std::unique_ptr<Simulation> simulation_;
};

}  // namespace varlo::physics
