#pragma once

#include <vector>

#include "engine/core/game_object.h"

namespace varlo::physics {
class Collider;
}

namespace varlo::render {

class MeshRenderer;

/// Ground that can be reshaped while it is seen and collided with. It reaches from its object's origin to `size`,
/// and adds its own renderer and collider to the object when it wakes.
class Terrain final : public Component {
public:
    /// `resolution` samples along x and along z, all at height 0.
    Terrain(int resolution, const Vec3& size);

    int resolution() const { return resolution_; }
    const Vec3& size() const { return size_; }

    /// As a fraction of `size().y`. Both throw for a sample that does not exist.
    float height(int x, int z) const;
    /// Clamped to 0 to 1. It shows, and is collided with, from the end of this frame's updates.
    void setHeight(int x, int z, float height);

private:
    void awake() override;
    void lateUpdate() override;
    size_t indexOf(int x, int z) const;
    void rebuild();

    int resolution_;
    Vec3 size_;
    std::vector<float> heights_;
    bool changed_ = false;
    Ref<MeshRenderer> renderer_;
    Ref<physics::Collider> collider_;
};

}  // namespace varlo::render
