/*
 * Turns particles into camera-facing quads in one geometry, which prepare() rebuilds. The shapes
 * are painted side by side into a single texture, so that one material per blend mode can draw
 * emitters of different shapes. The returned parts are index ranges in that geometry,
 * alpha-blended ones first, and have to be drawn before the next prepare() replaces it.
 */
#include "engine/render/gl/particle_pass.h"

#include "engine/render/camera.h"
#include "engine/render/particles.h"

namespace varlo::render {
namespace {

constexpr int kShapeCount = 4;
constexpr int kShapePixels = 64;

/// The colour of a shape at a point whose x and y run from -1 to 1.
Color shapeAt(ParticleShape shape, const Vec2& point) {
    const float distance = glm::length(point);
    // Falls from 1 to 0 as the value goes from edge - softness to edge: a puff is solid up to 0.7
    // and gone at 0.95.
    const auto inside = [](float value, float edge, float softness) {
        return 1 - glm::smoothstep(edge - softness, edge, value);
    };
    switch (shape) {
        case ParticleShape::Puff:
            return kWhite.shaded(1 - 0.14f * distance).withAlpha(inside(distance, 0.95f, 0.25f));
        case ParticleShape::Glow:
            return kWhite.withAlpha(std::pow(clamp01(1 - distance / 0.95f), 2.0f));
        case ParticleShape::Chip:
            return kWhite.withAlpha(inside(std::max(std::abs(point.x), std::abs(point.y) * 1.5f), 0.9f, 0.08f));
        case ParticleShape::Star:
            break;
    }
    // An exponent below 1 bends the outline inwards, leaving four points on the axes.
    return kWhite.withAlpha(inside(std::pow(std::abs(point.x), 0.6f) + std::pow(std::abs(point.y), 0.6f), 1, 0.12f));
}

Bitmap paintShapes() {
    Bitmap shapes{kShapeCount * kShapePixels, kShapePixels};
    for (int y = 0; y < shapes.height; ++y) {
        for (int x = 0; x < shapes.width; ++x) {
            // Adding a half takes the pixel's centre: columns 0 and 63 of a cell land on -0.984
            // and 0.984.
            const Vec2 point = (Vec2{x % kShapePixels, y} + 0.5f) * (2.0f / kShapePixels) - 1.0f;
            shapes.at(x, y) = Pixel::of(shapeAt(static_cast<ParticleShape>(x / kShapePixels), point));
        }
    }
    return shapes;
}

void addQuads(const ParticleEmitter& emitter, const Quat& facing, std::vector<PackedVertex>& vertices) {
    const ParticleStyle& style = emitter.style;
    for (const ParticleEmitter::Particle& particle : emitter.particles()) {
        // At age 0.5 the tint has gone a quarter of the way, as age is squared here, while the
        // size has gone half way.
        const Color tint = lerp(kWhite, style.endTint, particle.age * particle.age), own = particle.color;
        const Color color{own.r * tint.r, own.g * tint.g, own.b * tint.b, own.a * tint.a};
        // The spin applies first, in the quad's own plane, and then the turn towards the camera.
        const Quat turned = facing * angleAxis(particle.angle, kForward);
        const float size = particle.size * lerp(1.0f, style.endScale, particle.age);
        for (const Vec2& corner : {Vec2{0, 0}, {0, 1}, {1, 1}, {1, 0}}) {
            // Shape 2 takes u from 0.5 to 0.75. The corners go round the quad, the order that
            // prepare() relies on for its triangles.
            const Vec2 uv{(static_cast<float>(style.shape) + corner.x) / kShapeCount, corner.y};
            vertices.emplace_back(Vertex{particle.position + turned * Vec3{(corner - 0.5f) * size, 0}, kUp, uv, color});
        }
    }
}

}  // namespace

ParticlePass::ParticlePass()
    : shapes_(std::make_shared<Texture>(kShapeCount * kShapePixels, kShapePixels, paintShapes)) {}

std::vector<ParticlePass::Part> ParticlePass::prepare(const Camera& camera,
                                                      const std::vector<ParticleEmitter*>& emitters) {
    std::vector<PackedVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Part> parts;
    for (const Blend blend : {Blend::Alpha, Blend::Additive}) {
        // Quads of this blend start after those already added. A second quad has vertices 4 to 7
        // and becomes triangles 4, 5, 6 and 4, 6, 7.
        auto quad = static_cast<uint32_t>(vertices.size());
        for (const ParticleEmitter* emitter : emitters)
            if (emitter->style.additive == (blend == Blend::Additive) &&
                camera.layers & maskOf(emitter->object().layer()))
                addQuads(*emitter, camera.object().rotation(), vertices);

        const size_t first = indices.size();
        for (; quad < vertices.size(); quad += 4)
            indices.insert(indices.end(), {quad, quad + 1, quad + 2, quad, quad + 2, quad + 3});
        if (indices.size() > first)
            parts.push_back({{.blend = blend, .unlit = true, .texture = shapes_}, {first, indices.size() - first}});
    }
    if (parts.empty()) return parts;
    geometry_.setVertices(vertices, GL_STREAM_DRAW);
    geometry_.setIndices(indices, GL_STREAM_DRAW);
    return parts;
}

}  // namespace varlo::render
