/*
 * Each constructor ends in one shared lazy mesh, and waking puts the renderer on the device's
 * stage.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/stage.h"

namespace varlo::render {

MeshRenderer::MeshRenderer(std::function<Mesh()> make, Material material)
    : MeshRenderer(std::make_shared<LazyMesh>(std::move(make)), std::move(material)) {}

MeshRenderer::MeshRenderer(Mesh mesh, Material material)
    : MeshRenderer(std::make_shared<LazyMesh>(std::move(mesh)), std::move(material)) {}

MeshRenderer::MeshRenderer(MeshPtr mesh, Material material) : materials{std::move(material)}, mesh_(std::move(mesh)) {}

Bounds MeshRenderer::bounds() const {
    // The mesh's bounds are in its own space, so the object's current matrix is applied at each
    // call.
    return mesh_->bounds().transformed(object().matrix());
}

void MeshRenderer::awake() {
    context().shared<Stage>().meshes.enrol(*this);
}

}  // namespace varlo::render
