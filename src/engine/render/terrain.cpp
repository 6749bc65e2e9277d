/*
 * Turns a square grid of heights into a mesh and a collider on its own object. `setHeight` only
 * marks a change, and `lateUpdate` then rebuilds both once, however many samples were set that
 * frame.
 */
#include "engine/render/terrain.h"

#include <stdexcept>

#include "engine/physics/collider.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"

namespace varlo::render {
namespace {

constexpr Color kLowland = Color::hex(0x5DBB46);
constexpr Color kUpland = Color::hex(0xC9D67A);

}  // namespace

// Two samples each way are the fewest that span a cell.
Terrain::Terrain(int resolution, const Vec3& size)
    : resolution_(std::max(resolution, 2)), size_(size), heights_(static_cast<size_t>(resolution_) * resolution_) {}

size_t Terrain::indexOf(int x, int z) const {
    if (x < 0 || z < 0 || x >= resolution_ || z >= resolution_) throw std::out_of_range{"No such terrain sample"};
    // Samples lie row by row along x: at resolution 4, (1, 2) is 9.
    return static_cast<size_t>(z) * resolution_ + x;
}

float Terrain::height(int x, int z) const {
    return heights_[indexOf(x, z)];
}

void Terrain::setHeight(int x, int z, float height) {
    heights_[indexOf(x, z)] = clamp01(height);
    changed_ = true;
}

void Terrain::awake() {
    renderer_ =
        object().add<MeshRenderer>(Mesh{}, Material{.receivesShadows = true, .textureScale = 1.0f / flat(size_)});
    rebuild();
}

void Terrain::lateUpdate() {
    if (changed_) rebuild();
}

void Terrain::rebuild() {
    changed_ = false;
    physics::HeightField field{resolution_, resolution_, flat(size_), heights_};
    // Samples run from 0 to 1, so 0.5 on terrain 20 high stands at 10. The mesh and the collider
    // share these scaled heights.
    for (float& height : field.heights) height *= size_.y;

    renderer_->editMesh() = heightField(resolution_, resolution_, field.size, [&](int x, int z) {
                                return field.heights[indexOf(x, z)];
                            }).paint([this](const Vec3& point) { return lerp(kLowland, kUpland, point.y / size_.y); });
    // This comes after the mesh, which still reads the field that is moved away here.
    if (collider_) {
        collider_->setShape(std::move(field));
    } else {
        collider_ = object().add<physics::Collider>(std::move(field));
    }
}

}  // namespace varlo::render
