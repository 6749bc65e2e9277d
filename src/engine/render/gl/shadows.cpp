/*
 * Draws two blurred maps of the sun's shadows, one for static casters and one for the rest. An
 * update first derives the slant and both areas, which the culling and drawing after it read, and
 * then binds the finished maps. The still map is drawn again only when its slant, area or list of
 * casters differs from what was baked, or after it was told to forget; the moving map is drawn on
 * each update.
 */
#include "engine/render/gl/shadows.h"

#include "engine/render/camera.h"

namespace varlo::render {
namespace {

constexpr float kStillTexelsPerUnit = 11;
// At 11 texels per unit this limit is reached at about 186 units; on larger areas the texels grow
// instead.
constexpr int kMostStillTexels = 2048;
constexpr int kMovingTexels = 448;
constexpr float kMovingReach = 40;
constexpr float kMovingAhead = 17;  // from the camera to the middle of the map
// Limits the length of shadows: dividing by at least 0.2 keeps them under 5 units for each unit of
// height.
constexpr float kLowestSun = 0.2f;

// The ground is left out, since it would cover the whole map with its own shadow.
bool casts(const Material& material) {
    return material.blend == Blend::Opaque && !material.receivesShadows;
}

/// It moves by whole texels, or the edges of still shadows would crawl as the camera moves.
Shadows::Area areaAheadOf(const Camera& camera) {
    constexpr float kTexel = kMovingReach / kMovingTexels;
    const Vec2 middle = flat(camera.object().position() + camera.object().forward() * kMovingAhead);
    // A texel is 40 / 448, about 0.089 units. With the middle at 30.02 or 30.07 the corner is 112
    // texels, or 10 units, in both cases.
    return {glm::floor((middle - kMovingReach / 2) / kTexel) * kTexel, Vec2{kMovingReach}};
}

}  // namespace

void Shadows::update(const Camera& camera, const Atmosphere& atmosphere, StaticBatch& statics,
                     const std::vector<MeshRenderer*>& renderers) {
    const Vec3 sun = normalized(atmosphere.towardsSun);
    slant_ = -flat(sun) / std::max(sun.y, kLowestSun);
    // A side of at least 1 keeps toMap from dividing by zero.
    stillArea_ = {flat(atmosphere.shadowed.min), glm::max(flat(atmosphere.shadowed.size()), Vec2{1})};
    movingArea_ = camera.orthographic ? stillArea_ : areaAheadOf(camera);

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    setBlending(false);
    // The first call finds nothing baked and so creates the map, which is why `still_` can be
    // dereferenced below.
    updateStill(statics);
    updateMoving(camera, renderers);
    bindTexture(still_->texture, Unit::StillShadows);
    bindTexture(moving_->texture, Unit::MovingShadows);
}

void Shadows::updateStill(StaticBatch& statics) {
    std::vector<IndexRange> casters;
    Baked wanted{slant_, stillArea_};
    for (const StaticBatch::Member& member : statics.members()) {
        // A renderer that is merely switched off is out of the camera's way for a moment, and keeps its shadow.
        const MeshRenderer& renderer = *member.renderer;
        if (!renderer.castsShadow || !renderer.object().activeInHierarchy() || !fallsOn(stillArea_, member.bounds))
            continue;
        for (size_t i = 0; i < member.subMeshes.size(); ++i) {
            if (!casts(materialOf(renderer, i))) continue;
            casters.push_back(member.subMeshes[i]);
            // Within one build of the batch, the first index is enough to tell a sub-mesh from the
            // others.
            wanted.firstIndices.push_back(member.subMeshes[i].first);
        }
    }
    if (baked_ == wanted) return;
    baked_ = std::move(wanted);

    const PixelSize size = glm::min(PixelSize{stillArea_.size * kStillTexelsPerUnit}, kMostStillTexels);
    const ColorTarget sharp{size, GL_R8};
    const IndexRange all = statics.join(casters);
    // This replaces the batch's index buffer, so ranges joined before it can no longer be drawn.
    statics.upload();
    beginCasting(sharp, stillArea_).set("model", Mat4{1});
    statics.geometry().draw(all, gpu_.stats);
    // The sharp map lasts only for this call; the blurred one is what stays.
    soften(sharp, still_.emplace(size, GL_R8));
}

void Shadows::updateMoving(const Camera& camera, const std::vector<MeshRenderer*>& renderers) {
    if (!moving_) {
        movingSharp_.emplace(PixelSize{kMovingTexels}, GL_R8);
        moving_.emplace(PixelSize{kMovingTexels}, GL_R8);
    }
    Program& program = beginCasting(*movingSharp_, movingArea_);
    for (const MeshRenderer* renderer : renderers) {
        // Layers count here because this map is redrawn for the camera at hand, whereas the still
        // map outlasts it.
        if (renderer->isStatic || !renderer->castsShadow || !(camera.layers & maskOf(renderer->object().layer())))
            continue;
        if (std::ranges::none_of(renderer->materials, casts) || !fallsOn(movingArea_, renderer->bounds())) continue;
        const GpuMesh& mesh = gpu_.mesh(renderer->sharedMesh());
        if (mesh.subMeshes.empty()) continue;
        program.set("model", renderer->object().matrix());
        // Sub-meshes are taken as lying one after another, so {0, 36} and {36, 12} become one draw
        // of {0, 48}. One casting material thus makes the whole mesh cast.
        mesh.geometry.draw({0, mesh.subMeshes.back().first + mesh.subMeshes.back().count}, gpu_.stats);
    }
    soften(*movingSharp_, *moving_);
}

bool Shadows::fallsOn(const Area& area, const Bounds& bounds) const {
    // A shadow shifts by slant times height. With slant 0.5, a box over x 0 to 2 and y 0 to 4
    // shades x 0 to 4.
    const Vec2 ofBottom = slant_ * bounds.min.y, ofTop = slant_ * bounds.max.y;
    const Vec2 min = flat(bounds.min) + glm::min(ofBottom, ofTop), max = flat(bounds.max) + glm::max(ofBottom, ofTop);
    const Vec2 far = area.corner + area.size;
    return max.x > area.corner.x && max.y > area.corner.y && min.x < far.x && min.y < far.y;
}

Program& Shadows::beginCasting(const ColorTarget& sharp, const Area& area) {
    sharp.bind();
    clearTo(kClear);
    return gpu_.use(Shader::Caster).set("slant", slant_).set("toMap", area.toMap());
}

void Shadows::soften(const ColorTarget& sharp, const ColorTarget& soft) {
    soft.bind();
    // Clearing comes before the scissor is set, so that it reaches the border too.
    clearTo(kClear);
    // The outermost texels stay clear, since they are what all the ground beyond the map reads.
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, soft.size.x - 2, soft.size.y - 2);
    bindTexture(sharp.texture);
    gpu_.use(Shader::Blur).set("texel", 1.0f / Vec2{sharp.size});
    gpu_.coverViewport();
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace varlo::render
