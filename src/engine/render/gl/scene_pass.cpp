/*
 * Draws a stage as one camera sees it. The static batch is brought up to date first, since part of
 * the items are gathered from it. The items are then sorted by distance, static ones of equal
 * material are joined, and opaque items, sky, blended items and particles are drawn in that order.
 * Shadow maps come before the surface is bound, because they use framebuffers and an index upload
 * of their own. Matrices, lights and shadow areas reach the shaders through one uniform block.
 */
#include "engine/render/gl/scene_pass.h"

#include <array>

#include <glm/matrix.hpp>

#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/render/stage.h"

namespace varlo::render {
namespace {

/// The uniform block "View" of common.glsl.
struct ViewBlock {
    // The bytes are uploaded as they stand, so order and types have to match the shader's block.
    // The two Vec2 share one 16-byte slot, which keeps the Vec4 after them aligned.
    Mat4 worldToClip;
    Mat4 clipToDirection;
    Vec4 eye;
    Vec4 towardsSun;
    Vec4 sunLight;
    Vec4 skyLight;
    Vec4 groundLight;
    Vec4 shade;
    Vec4 zenith;
    Vec4 horizon;
    Vec2 haze;
    Vec2 shadowSlant;
    Vec4 toStillShadows;
    Vec4 toMovingShadows;
};

class Frustum {
public:
    // A point is in view while -w <= x, y, z <= w in clip space, so each plane is the matrix's
    // last row plus or minus another row. The planes are not normalized, as only signs are tested.
    explicit Frustum(const Mat4& worldToClip) {
        const Mat4 rows = glm::transpose(worldToClip);
        for (int axis = 0; axis < 3; ++axis) {
            planes_[axis] = rows[3] + rows[axis];
            planes_[axis + 3] = rows[3] - rows[axis];
        }
    }

    // Tests the box corner that lies farthest along each plane's normal. For the plane x >= -5, a
    // box centred at x = -6 with half size 2 gives -6 + 2 + 5 = 1 and touches. A box outside the
    // view can still pass if no single plane has it wholly behind.
    bool touches(const Bounds& bounds) const {
        const Vec3 centre = bounds.centre(), half = bounds.size() * 0.5f;
        return std::ranges::all_of(planes_, [&](const Vec4& plane) {
            return glm::dot(Vec3{plane}, centre) + glm::dot(glm::abs(Vec3{plane}), half) + plane.w >= 0;
        });
    }

private:
    std::array<Vec4, 6> planes_;
};

Vec4 vec4Of(const Color& color) {
    return {color.r, color.g, color.b, color.a};
}

/// Squaring stands in for the sRGB curve, here and in the shaders.
Vec4 linear(const Color& color) {
    return vec4Of(color) * vec4Of(color);
}

Atmosphere atmosphereFor(const Camera& camera, const Stage& stage) {
    if (camera.studioLight) {
        // The direction turns with the camera, so the light falls from the same side of the
        // picture wherever the camera looks.
        return {.towardsSun = camera.object().rotation() * Vec3{-0.45f, 0.65f, -0.6f},
                .sun = Color::hex(0xFFF6E6),
                .sunStrength = 0.72f,
                .skyLight = Color::hex(0xB4BCCC),
                .groundLight = Color::hex(0x8E8C94)};
    }
    const std::vector<Environment*> environments = stage.environments.live();
    return environments.empty() ? Atmosphere{} : environments.back()->atmosphere;
}

bool opaque(const Material& material) {
    return material.blend == Blend::Opaque;
}

}  // namespace

void ScenePass::draw(const Camera& camera, const Surface& surface) {
    const Stage& stage = camera.context().shared<Stage>();
    const Atmosphere atmosphere = atmosphereFor(camera, stage);
    const std::vector<MeshRenderer*> renderers = stage.meshes.live();
    // A rebuilt batch numbers its indices anew, so the list of first indices that the still shadow
    // map was drawn from no longer identifies the same casters.
    if (statics_.update(stage)) shadows_.forgetStatics();

    std::vector<Item> items = gather(camera, renderers);
    // With no receiver in view the maps are left as they are, and the view block carries the areas
    // of the last update.
    if (std::ranges::any_of(items, [](const Item& item) { return item.material->receivesShadows; }))
        shadows_.update(camera, atmosphere, statics_, renderers);

    // Near things hide far ones, and everything hides the ground, which is the dearest to draw.
    std::ranges::stable_sort(items, {}, &Item::distance);
    // This needs the sorted order to find the nearest item of a material, and has to follow the
    // shadow update, whose upload replaces the batch's indices.
    joinStatics(items);
    // Both partitions keep the order by distance. Ground, box, glass, tree from near to far
    // becomes box, tree, ground, then glass; `blended` is the range that starts at the glass.
    const auto blended = std::ranges::stable_partition(items, [](const Item& item) { return opaque(*item.material); });
    std::stable_partition(items.begin(), blended.begin(),
                          [](const Item& item) { return !item.material->receivesShadows; });

    begin(camera, surface);
    setView(camera, atmosphere);
    std::for_each(items.begin(), blended.begin(), [this](const Item& item) { drawItem(item); });
    // From here on things are tested against the opaque depths but leave none of their own, apart
    // from what drawBlended lays down. The sky still goes before blending is switched on.
    glDepthMask(GL_FALSE);
    if (camera.clear == Clear::Sky) drawSky();
    setBlending(true);
    // The blended items lie at the end from near to far, so walking backwards draws the farthest
    // first, as blending needs.
    std::for_each(items.rbegin(), items.rbegin() + std::ssize(blended),
                  [this](const Item& item) { drawBlended(item); });
    for (const auto& part : particles_.prepare(camera, stage.emitters.live()))
        drawItem({&part.material, &particles_.geometry(), part.range});

    // glClear obeys the depth mask, so the next pass could not clear its depth if this stayed off.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
}

std::vector<ScenePass::Item> ScenePass::gather(const Camera& camera, const std::vector<MeshRenderer*>& renderers) {
    const Frustum frustum{camera.projectionMatrix() * camera.viewMatrix()};
    const Vec3 eye = camera.object().position(), forward = camera.object().forward();
    const auto wanted = [&](const MeshRenderer& renderer) {
        return renderer.live() && camera.layers & maskOf(renderer.object().layer());
    };

    // Items point at geometry, materials and object matrices, so these must stay in place until
    // the frame is drawn.
    std::vector<Item> items;
    const auto add = [&](const MeshRenderer& renderer, const Bounds& bounds, const Geometry& geometry,
                         const std::vector<IndexRange>& subMeshes, const Mat4* model) {
        const Vec3 offset = bounds.centre() - eye;
        // An orthographic view has no single eye point, so depth along its direction decides the
        // order there.
        const float distance = camera.orthographic ? glm::dot(offset, forward) : glm::length(offset);
        for (size_t i = 0; i < subMeshes.size(); ++i)
            if (subMeshes[i].count > 0)
                items.push_back({&materialOf(renderer, i), &geometry, subMeshes[i], model, distance});
    };
    // The batch also holds renderers that are switched off, which `wanted` drops here. A null
    // model marks vertices that are already in world space.
    for (const StaticBatch::Member& member : statics_.members())
        if (wanted(*member.renderer) && frustum.touches(member.bounds))
            add(*member.renderer, member.bounds, statics_.geometry(), member.subMeshes, nullptr);
    for (const MeshRenderer* renderer : renderers) {
        if (renderer->isStatic || !wanted(*renderer)) continue;
        const Bounds bounds = renderer->bounds();
        if (!frustum.touches(bounds)) continue;
        const GpuMesh& mesh = gpu_.mesh(renderer->sharedMesh());
        add(*renderer, bounds, mesh.geometry, mesh.subMeshes, &renderer->object().matrix());
    }
    return items;
}

/// The nearest static item of each material takes in the others, in their order.
void ScenePass::joinStatics(std::vector<Item>& items) {
    struct Group {
        Item* leader;
        std::vector<IndexRange> ranges;
    };
    // The leaders point into `items`, so nothing may be added or removed until the groups are
    // joined.
    std::vector<Group> groups;
    for (Item& item : items) {
        if (item.model) continue;
        const auto group =
            std::ranges::find_if(groups, [&](const Group& each) { return *each.leader->material == *item.material; });
        if (group == groups.end()) {
            groups.push_back({&item, {item.range}});
        } else {
            // The empty range left behind marks the item for removal below. Stone, wood, stone
            // becomes two items, the first with the indices of both stones.
            group->ranges.push_back(std::exchange(item.range, {}));
        }
    }
    if (groups.empty()) return;
    for (Group& group : groups) group.leader->range = statics_.join(group.ranges);
    // One upload after the last join, as it empties the list that the joins append to.
    statics_.upload();
    std::erase_if(items, [](const Item& item) { return item.range.count == 0; });
}

void ScenePass::begin(const Camera& camera, const Surface& surface) {
    topDown_ = surface.topDown;
    const Vec2 size{surface.size};
    // Both edges are rounded before they are subtracted, so neighbouring views meet without a gap.
    // At width 100, views split at one third get 33 and 67 pixels.
    const PixelSize corner{glm::round(camera.viewportMin * size)};
    const PixelSize extent = PixelSize{glm::round(camera.viewportMax * size)} - corner;
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
    glViewport(corner.x, corner.y, extent.x, extent.y);

    // Clearing ignores the viewport but obeys the scissor, which therefore keeps it inside this
    // camera's part.
    if (extent != surface.size) glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, extent.x, extent.y);
    if (camera.clear == Clear::Color) clearTo(camera.background);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);

    glEnable(GL_DEPTH_TEST);
    // Equality has to pass, or the second draw in drawBlended would fail against the depth of its
    // first.
    glDepthFunc(GL_LEQUAL);
    setBlending(false);
}

void ScenePass::setView(const Camera& camera, const Atmosphere& atmosphere) {
    constexpr float kFarOff = 1000;  // an orthographic view is a perspective one from very far away
    // Mirroring y puts the top of the picture in a texture's first row. It also reverses the
    // winding of triangles, which drawItem makes up for.
    const Mat4 projection = composeMatrix({}, {}, {1, topDown_ ? -1 : 1, 1}) * camera.projectionMatrix();
    const GameObject& eye = camera.object();
    const bool hazy = !camera.orthographic && !camera.studioLight;
    const Vec3 towardsSun = normalized(atmosphere.towardsSun);
    const Vec4 sun = linear(atmosphere.sun) * atmosphere.sunStrength, sky = linear(atmosphere.skyLight);
    // `shade` is the share of light that flat ground keeps without the sun, with a square root to
    // undo the squaring: sky 0.25 and sun 0.75 from straight above give about 0.5. The small
    // constant prevents 0 / 0 in the dark. A haze factor of 0 switches haze off, and the maximum
    // of 1 bounds the divisor.
    const ViewBlock block{
        .worldToClip = projection * camera.viewMatrix(),
        .clipToDirection = composeMatrix({}, eye.rotation()) * glm::inverse(projection),
        .eye = {eye.position() - eye.forward() * (camera.orthographic ? kFarOff : 0), 1},
        .towardsSun = {towardsSun, 0},
        .sunLight = sun,
        .skyLight = sky,
        .groundLight = linear(atmosphere.groundLight),
        .shade = glm::sqrt(sky / (sky + sun * std::max(towardsSun.y, 0.0f) + 1e-4f)),
        .zenith = vec4Of(atmosphere.zenith),
        .horizon = vec4Of(atmosphere.horizon),
        .haze = {atmosphere.hazeStart, hazy ? 1 / std::max(atmosphere.hazeHalf - atmosphere.hazeStart, 1.0f) : 0},
        .shadowSlant = shadows_.slant(),
        .toStillShadows = shadows_.stillArea().toMap(),
        .toMovingShadows = shadows_.movingArea().toMap(),
    };
    glBindBufferBase(GL_UNIFORM_BUFFER, Program::kViewBinding, view_);
    glBufferData(GL_UNIFORM_BUFFER, sizeof block, &block, GL_STREAM_DRAW);
}

void ScenePass::drawItem(const Item& item) {
    const Material& material = *item.material;
    const Mat4 model = item.model ? *item.model : Mat4{1};
    const glm::mat3 axes{model};
    const float volume = glm::determinant(axes);
    // A model squashed flat has no inverse, which the normals below need.
    if (volume == 0) return;
    // Fronts are clockwise for a plain model on the screen. A mirroring model or a top-down
    // surface turns that round, and both together cancel out.
    glFrontFace((volume < 0) == topDown_ ? GL_CW : GL_CCW);
    (material.twoSided ? glDisable : glEnable)(GL_CULL_FACE);

    if (material.texture) gpu_.bind(material.texture);
    // Unlit materials take neither shadows nor highlights, and a shadowed one goes without its
    // highlight.
    const bool shadowed = material.receivesShadows && !material.unlit;
    const bool glossy = material.highlight > 0 && !material.unlit && !shadowed;
    gpu_.use(Shader::Surface, {material.texture != nullptr, shadowed, glossy})
        .set("model", model)
        .set("normalModel", glm::transpose(glm::inverse(axes)))
        .set("tint", vec4Of(material.color))
        .set("emission", vec4Of(material.emission))
        .set("uvTransform", Vec4{material.textureScale, material.textureOffset})
        .set("finish", Vec4{material.unlit, material.hazy, material.highlight, 0})
        .set("blending", Vec2{opaque(material), material.blend == Blend::Additive});
    item.geometry->draw(item.range, gpu_.stats);
}

void ScenePass::drawSky() {
    glDisable(GL_CULL_FACE);
    gpu_.use(Shader::Sky);
    gpu_.coverViewport();
}

void ScenePass::drawBlended(const Item& item) {
    // Laying down its depth first makes a see-through solid one surface, with none of its insides showing.
    if (item.material->blend == Blend::Alpha && !item.material->unlit && item.model) {
        glDepthMask(GL_TRUE);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        drawItem(item);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDepthMask(GL_FALSE);
    }
    drawItem(item);
}

}  // namespace varlo::render
