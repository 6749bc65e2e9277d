/*
 * Draws overlay meshes from buffers of its own, with programs and textures from a Gpu that must
 * outlive it.
 */
#pragma once

#include "engine/render/gl/gpu.h"
#include "engine/render/overlay.h"

namespace varlo::render {

class OverlayPass {
public:
    explicit OverlayPass(Gpu& gpu);

    void draw(const OverlayMesh& mesh, GLuint framebuffer, PixelSize size);

private:
    Gpu& gpu_;
    GlVertexArray layout_;
    GlBuffer vertices_;
    GlBuffer indices_;
};

}  // namespace varlo::render
