#pragma once

#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace varlo::render {

/// Shows a mesh at its object; `setEnabled(false)` hides it. Prefer the form that takes a function, which a run
/// without a screen never calls:
///
///     object.add<MeshRenderer>([] { return sphere(0.5f, 24); }, Material{.color = kRed, .highlight = 1});
class MeshRenderer final : public Component {
public:
    explicit MeshRenderer(std::function<Mesh()> make, Material material = {});
    explicit MeshRenderer(Mesh mesh, Material material = {});
    explicit MeshRenderer(MeshPtr mesh, Material material = {});

    const Mesh& mesh() const { return mesh_->get(); }
    /// Changes it for every renderer that shares it. Ask again for each change.
    Mesh& editMesh() { return mesh_->edit(); }
    const MeshPtr& sharedMesh() const { return mesh_; }

    /// Throws when there is no such material.
    Material& material(size_t index = 0) { return materials.at(index); }
    const Material& material(size_t index = 0) const { return materials.at(index); }

    /// In world space.
    Bounds bounds() const;

    /// This renderer's own, one for each sub-mesh; the last also serves any further sub-meshes.
    std::vector<Material> materials;
    /// A promise that neither the object nor the mesh will change. Such renderers share a draw call with all whose
    /// material is equal and have their shadows drawn once; each can still be hidden or given another colour.
    bool isStatic = false;
    bool castsShadow = true;

private:
    void awake() override;

    MeshPtr mesh_;
};

}  // namespace varlo::render
