#pragma once

#include <map>
#include <optional>
#include <unordered_map>

#include "engine/render/gl/objects.h"

namespace varlo::render {

enum class Shader { Surface, Sky, Caster, Blur, Copy, SmoothEdges, Overlay };

/// What a variant of a shader can do; each is a macro in its source.
struct Features {
    bool textured = false;
    bool shadowed = false;
    bool glossy = false;

    auto operator<=>(const Features&) const = default;
};

struct GpuMesh {
    Geometry geometry;
    std::vector<IndexRange> subMeshes;
};

/// What the passes of a renderer share: the programs, and a copy on the GPU of each mesh and texture in use.
class Gpu {
public:
    Gpu(const Resources& resources, Quality quality) : resources_(resources), quality_(quality) {}

    Quality quality() const { return quality_; }

    /// Compiled when it is first used.
    Program& use(Shader shader, Features features = {});
    const GpuMesh& mesh(const MeshPtr& mesh);
    /// Makes it `Unit::Image`.
    void bind(const TexturePtr& texture);

    /// The storage of a texture that a camera draws.
    ColorTarget& targetOf(const TexturePtr& texture);
    /// Whether `targetOf` was ever asked for it.
    bool hasTarget(const TexturePtr& texture) const;

    /// Runs the program in use over the whole viewport.
    void coverViewport();
    /// Frees the copies of meshes and textures that no longer exist.
    void sweep();

    FrameStats stats;

private:
    template <class Source, class Value>
    struct Copy {
        std::weak_ptr<const Source> source;
        uint32_t version = 0;
        Value value;
    };

    const Resources& resources_;
    Quality quality_;
    std::map<std::pair<Shader, Features>, Program> programs_;
    std::unordered_map<const LazyMesh*, Copy<LazyMesh, GpuMesh>> meshes_;
    std::unordered_map<const Texture*, Copy<Texture, GlTexture>> textures_;
    std::unordered_map<const Texture*, Copy<Texture, std::optional<ColorTarget>>> targets_;
    GlVertexArray noVertices_;
    TexturePtr transparent_ = std::make_shared<Texture>(Bitmap{1, 1});
};

}  // namespace varlo::render
