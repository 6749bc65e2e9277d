#pragma once

#include <span>

#include "engine/render/gl/objects.h"
#include "engine/render/mesh_renderer.h"

namespace varlo::render {

struct Stage;

/// The vertices of all static renderers in one buffer, in world space. Any choice of their sub-meshes, in any order,
/// is then a list of indices and one draw call.
class StaticBatch {
public:
    struct Member {
        Ref<const MeshRenderer> renderer;
        uint32_t poseVersion = 0;
        uint32_t meshVersion = 0;
        Bounds bounds;
        std::vector<IndexRange> subMeshes;
    };

    /// Builds the buffer anew if the static renderers of `stage` are no longer those that it holds, and says so.
    bool update(const Stage& stage);
    const std::vector<Member>& members() const { return members_; }

    /// Joins sub-meshes of the members into one range, which can be drawn from the next `upload` to the one after.
    IndexRange join(std::span<const IndexRange> subMeshes);
    void upload();
    const Geometry& geometry() const { return geometry_; }

private:
    void add(const MeshRenderer& renderer, std::vector<PackedVertex>& vertices);

    std::vector<Member> members_;
    std::vector<uint32_t> indices_;
    std::vector<uint32_t> joined_;
    Geometry geometry_;
};

/// The material of one of a renderer's sub-meshes.
const Material& materialOf(const MeshRenderer& renderer, size_t subMesh);

}  // namespace varlo::render
