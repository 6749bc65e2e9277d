#pragma once

#include "engine/render/gl/objects.h"
#include "engine/render/material.h"

namespace varlo::render {

class Camera;
class ParticleEmitter;

/// Turns particles into quads that face a camera.
class ParticlePass {
public:
    struct Part {
        Material material;
        IndexRange range;
    };

    ParticlePass();

    /// Fills `geometry` and returns the parts of it to draw, in order.
    std::vector<Part> prepare(const Camera& camera, const std::vector<ParticleEmitter*>& emitters);
    const Geometry& geometry() const { return geometry_; }

private:
    TexturePtr shapes_;
    Geometry geometry_;
};

}  // namespace varlo::render
