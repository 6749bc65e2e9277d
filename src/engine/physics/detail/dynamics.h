#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/detail/bullet.h"

namespace varlo::physics {

class Collider;

/// Two colliders that pressed on each other in a sub-step. `normal` points from the second to the first.
struct Press {
    Collider* first;
    Collider* second;
    Vec3 normal;
};

/// Bullet's world, with the contacts of balls made exact.
class Dynamics {
public:
    Dynamics();
    ~Dynamics();

    btDiscreteDynamicsWorld& world();

    bool layersMeet(Layer a, Layer b) const { return (meets_[a] & maskOf(b)) != 0; }
    void setLayersMeet(Layer a, Layer b, bool meet);

    /// The presses hold until the next call.
    const std::vector<Press>& advance(float time, int solverIterations);

private:
    struct Machinery;

    std::array<LayerMask, 32> meets_{};
    std::unique_ptr<Machinery> machinery_;
};

}  // namespace varlo::physics
