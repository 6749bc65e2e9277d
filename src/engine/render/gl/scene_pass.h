#pragma once

#include "engine/render/gl/particle_pass.h"
#include "engine/render/gl/shadows.h"

namespace varlo::render {

/// Where a camera draws: a framebuffer with a depth buffer.
struct Surface {
    GLuint framebuffer = 0;
    PixelSize size;
    /// A texture's first row is its top, while the screen's is its bottom.
    bool topDown = false;
};

/// Draws what cameras see of one scene, and keeps what can be kept of it from frame to frame.
class ScenePass {
public:
    explicit ScenePass(Gpu& gpu) : gpu_(gpu), shadows_(gpu) {}

    void draw(const Camera& camera, const Surface& surface);

private:
    /// One sub-mesh in view or, for static ones, several with the same material.
    struct Item {
        const Material* material = nullptr;
        const Geometry* geometry = nullptr;
        IndexRange range;
        const Mat4* model = nullptr;  ///< Null for what is in world space already.
        float distance = 0;
    };

    std::vector<Item> gather(const Camera& camera, const std::vector<MeshRenderer*>& renderers);
    void joinStatics(std::vector<Item>& items);
    void setView(const Camera& camera, const Atmosphere& atmosphere);
    void begin(const Camera& camera, const Surface& surface);
    void drawItem(const Item& item);
    void drawSky();
    void drawBlended(const Item& item);

    Gpu& gpu_;
    StaticBatch statics_;
    Shadows shadows_;
    ParticlePass particles_;
    GlBuffer view_;
    bool topDown_ = false;
};

}  // namespace varlo::render
