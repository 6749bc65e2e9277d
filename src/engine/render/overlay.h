#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/texture.h"

namespace varlo::render {

/// In screen pixels, from the bottom left.
struct ScreenRect {
    Vec2 min;
    Vec2 max;

    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

struct OverlayVertex {
    Vec2 position;  ///< In screen pixels, from the bottom left.
    Vec2 uv;        ///< (0, 0) is the texture's top left.
    Color color;    ///< Multiplies the texture.
};

/// Flat triangles of either winding, blended over the picture in the order in which they were added.
/// Each batch is a draw call, and a software renderer pays for every pixel covered, transparent ones too.
struct OverlayMesh {
    struct Batch {
        TexturePtr texture;  ///< Null is plain white.
        std::optional<ScreenRect> clip;
        uint32_t firstIndex = 0;  ///< It runs up to the next batch's.
    };

    /// Sets what the triangles added from now on are drawn with; starts a batch only when that is a change.
    void use(const TexturePtr& texture, const std::optional<ScreenRect>& clip = {}) {
        if (!batches.empty() && batches.back().texture == texture && batches.back().clip == clip) return;
        batches.push_back({texture, clip, static_cast<uint32_t>(indices.size())});
    }

    /// The corners go round the quad.
    void quad(const OverlayVertex& a, const OverlayVertex& b, const OverlayVertex& c, const OverlayVertex& d) {
        const auto first = static_cast<uint32_t>(vertices.size());
        vertices.insert(vertices.end(), {a, b, c, d});
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }

    void clear() {
        vertices.clear();
        indices.clear();
        batches.clear();
    }

    std::vector<OverlayVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;
};

/// Something flat that is drawn over the cameras' pictures, such as a canvas. A renderer asks each live one to paint
/// once for every picture it draws; without a renderer none is ever asked.
class Overlay : public Component {
public:
    /// Adds to `mesh`, which may already hold other overlays' triangles: begin with `use`.
    virtual void paint(OverlayMesh& mesh) = 0;

    /// Overlays and cameras are drawn from the lowest order up; at the same order cameras come first, and then the
    /// older overlay.
    int order = 0;

protected:
    /// An override calls this too.
    void awake() override;
};

}  // namespace varlo::render
