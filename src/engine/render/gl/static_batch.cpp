/*
 * Merges the static renderers' meshes into one world-space vertex buffer and keeps their indices
 * in main memory. Callers pick sub-meshes with `join`, send the picks with a single `upload`, and
 * then draw the returned ranges.
 */
#include "engine/render/gl/static_batch.h"

#include "engine/render/stage.h"

namespace varlo::render {

bool StaticBatch::update(const Stage& stage) {
    std::vector<const MeshRenderer*> statics;
    // Switched-off renderers are included, so switching one does not cause a rebuild.
    for (const Ref<MeshRenderer>& renderer : stage.meshes.members())
        if (renderer && renderer->isStatic) statics.push_back(renderer.get());

    const auto holds = [](const Member& member, const MeshRenderer* renderer) {
        return member.renderer == renderer && member.poseVersion == renderer->object().poseVersion() &&
               member.meshVersion == renderer->sharedMesh()->version();
    };
    // Order and number count as well as the versions of pose and mesh.
    if (std::ranges::equal(members_, statics, holds)) return false;

    members_.clear();
    indices_.clear();
    std::vector<PackedVertex> vertices;
    for (const MeshRenderer* renderer : statics) add(*renderer, vertices);
    geometry_.setVertices(vertices, GL_STATIC_DRAW);
    return true;
}

void StaticBatch::add(const MeshRenderer& renderer, std::vector<PackedVertex>& vertices) {
    Mesh placed = renderer.mesh();
    placed.transform(renderer.object().matrix());
    Member member{renderer, renderer.object().poseVersion(), renderer.sharedMesh()->version(), placed.bounds()};
    const auto first = static_cast<uint32_t>(vertices.size());
    for (const Vertex& vertex : placed.vertices) vertices.emplace_back(vertex);
    for (const auto& subMesh : placed.subMeshes) {
        member.subMeshes.push_back({indices_.size(), subMesh.size()});
        // Indices shift by the vertices already present: after 100 of them, a mesh's index 0
        // becomes 100.
        for (const uint32_t index : subMesh) indices_.push_back(first + index);
    }
    members_.push_back(std::move(member));
}

IndexRange StaticBatch::join(std::span<const IndexRange> subMeshes) {
    const size_t first = joined_.size();
    for (const IndexRange& range : subMeshes)
        joined_.insert(joined_.end(), indices_.data() + range.first, indices_.data() + range.first + range.count);
    // Ranges add up until the upload: joins of 36 and 12 indices return {0, 36} and {36, 12}.
    return {first, joined_.size() - first};
}

void StaticBatch::upload() {
    geometry_.setIndices(joined_, GL_STREAM_DRAW);
    joined_.clear();
}

const Material& materialOf(const MeshRenderer& renderer, size_t subMesh) {
    // Static, because callers keep pointers to the result.
    static const Material kPlain;
    if (renderer.materials.empty()) return kPlain;
    // The last material serves the remaining sub-meshes: with two materials, sub-mesh 3 gets the
    // second.
    return renderer.materials[std::min(subMesh, renderer.materials.size() - 1)];
}

}  // namespace varlo::render
