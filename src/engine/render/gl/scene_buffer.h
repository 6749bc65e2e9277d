#pragma once

#include "engine/render/gl/scene_pass.h"

namespace varlo::render {

enum class Smoothing {
    None,
    EdgeFilter,
    Multisample,
    Supersample,  ///< The best and the dearest, for pictures that are drawn once.
};

/// What cameras draw into, on the way to a picture with smooth edges.
class SceneBuffer {
public:
    SceneBuffer(Gpu& gpu, PixelSize size, Smoothing smoothing);

    PixelSize size() const { return size_; }
    Surface surface(bool topDown) const;
    /// Makes it transparent.
    void clear() const;
    /// Lays what was drawn over a framebuffer of `size()`, or replaces that one's content.
    void deliver(GLuint framebuffer, bool blend);

private:
    Gpu& gpu_;
    PixelSize size_;
    Smoothing smoothing_;
    ColorTarget color_;
    GlFramebuffer multisampled_;
    GlRenderbuffer samples_;
    GlRenderbuffer depth_;
};

}  // namespace varlo::render
