#pragma once

#include <memory>

#include "engine/render/texture.h"

namespace varlo {
class Resources;
class World;
}  // namespace varlo

namespace varlo::render {

class Display;

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
};

enum class Quality {
    Low,     ///< Edges stay rough: for a software renderer with few processors.
    Medium,  ///< Edges are smoothed by a filter.
    High,    ///< Multisampling and the best texture filtering: nearly free on a GPU, and ruinous without one.
};

/// The best that keeps a steady frame rate on `display`.
Quality qualityFor(const Display& display);

/// Draws worlds on a display, which must outlive it. It only reads them, and can serve several in turn.
class Renderer {
public:
    /// `resources` gives the shaders. Throws a `DisplayError` when the driver rejects one.
    Renderer(Display& display, const Resources& resources) : Renderer(display, resources, qualityFor(display)) {}
    Renderer(Display& display, const Resources& resources, Quality quality);
    ~Renderer();

    /// Draws the cameras and overlays of `world` at the size of its `device::Screen`, ready for `Display::present`.
    /// Pictures of models and scenes are made a few to a frame, and are transparent until then.
    void draw(const World& world);
    /// Draws the same with every picture finished, and reads it back.
    Bitmap capture(const World& world);

    /// Of the last `draw` or `capture`.
    const FrameStats& stats() const;

private:
    class Frame;

    std::unique_ptr<Frame> frame_;
};

}  // namespace varlo::render
