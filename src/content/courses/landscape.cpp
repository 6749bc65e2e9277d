/*
 * Turns a Landscape into child objects of one root: land, water, walls, an invisible boundary,
 * obstacles and scenery. A builder makes them all in a single pass and is then gone, so the mesh
 * makers for land and water hold their own share of the Landscape. What is seen and what is hit
 * are made separately, and everything that can be hit depends on the solidity asked for.
 */
#include "content/courses/landscape.h"

#include <map>

#include "content/courses/ground.h"
#include "content/courses/motion.h"
#include "engine/render/mesh_renderer.h"
#include "game/layers.h"
#include "game/match/tags.h"

namespace varlo::content {
namespace {

using render::Material;
using render::MeshRenderer;

constexpr float kGroundBounce = 0.2f;
constexpr float kWallBounce = 0.7f;
constexpr float kLidHeight = 12;
constexpr float kBoundaryThickness = 3;
constexpr float kWallThickness = 0.6f;
constexpr float kLongestWall = 8;  // the camera hides one piece at a time

class LandscapeBuilder {
public:
    LandscapeBuilder(GameObject& root, const std::shared_ptr<const Landscape>& land, Solidity solidity)
        : root_(root), land_(land), solid_(solidity == Solidity::Solid) {}

    void build() {
        root_.add<render::Environment>(land_->atmosphere);
        addGround();
        if (land_->water) addWater(*land_->water);
        if (land_->wall) addWalls();
        if (solid_) addBoundary();

        GameObject& obstacles = root_.createChild("Obstacles").setLayer(layers::kEnvironmentObjects);
        for (const Placement& placement : land_->obstacles) addObstacle(obstacles, placement);
        GameObject& scenery = root_.createChild("Scenery");
        for (const Placement& placement : land_->scenery) addProp(scenery, placement);
    }

private:
    // Does nothing in a LooksOnly build, so callers describe their colliders without asking first.
    void collide(GameObject& object, physics::Shape shape, const Vec3& centre, float bounce) const {
        if (solid_) object.add<physics::Collider>(std::move(shape), centre).bounce = bounce;
    }

    void addGround() {
        auto& renderer = root_.createChild("Land").add<MeshRenderer>([land = land_] { return groundMesh(*land); });
        // Materials follow the order of the sub-meshes of groundMesh: the land's own cover, then
        // the patches as listed. Another order would dress a patch in its neighbour's surface.
        renderer.materials = {materialOf(*land_->ground.surface, renderer.context())};
        for (const Patch& patch : land_->patches)
            renderer.materials.push_back(materialOf(*patch.cover.surface, renderer.context()));

        GameObject& ground = root_.createChild("Ground").setTag(match::tags::kGround).setLayer(layers::kGround);
        // The height grid is placed by the lowest corner of its area, while the visible "Land"
        // stays at the root's origin.
        ground.setLocalPosition(atHeight(land_->relief.area().min, 0));
        collide(ground, land_->relief.grid(), {}, kGroundBounce);
    }

    void addWater(const Water& water) {
        constexpr Vec2 kCurrent{0.008f, 0.02f};
        constexpr float kDepth = 10;
        GameObject& object = root_.createChild("Water").setTag(match::tags::kWater);
        Material material = materialOf(*findSurface("ripples"), root_.world().context());
        material.blend = render::Blend::Alpha;
        material.unlit = true;
        material.receivesShadows = false;
        object.add<MeshRenderer>([land = land_] { return waterMesh(*land); }, material);
        object.add<Motion>([kCurrent](GameObject& self, float time) {
            // Whole repeats are dropped, so the offset stays below 1 however long the world runs:
            // at time 60 it is (0.48, 0.2) and not (0.48, 1.2).
            self.require<MeshRenderer>().material().textureOffset = glm::fract(kCurrent * time);
        });
        if (!solid_) return;
        // The centre lies half the depth under the level, which puts the top face on the surface:
        // a level of -1 gives a box from -11 to -1.
        const Rectangle& area = land_->relief.area();
        object
            .add<physics::Collider>(physics::Box{atHeight(area.size(), kDepth)},
                                    atHeight(area.centre(), water.level - kDepth / 2))
            .setTrigger(true);
    }

    /// An object halfway along an edge of the outline, with the edge along its x and the course on its +z side.
    static GameObject& onEdge(GameObject& parent, const char* name, const Vec2& from, const Vec2& to, float y) {
        // The course is on the +z side only because outlines run anticlockwise: an edge along +x
        // has yaw 0, and its left is +z.
        return parent.createChild(name)
            .setLocalPosition(atHeight((from + to) / 2.0f, y))
            .setLocalEuler({0, yawAlong(to - from), 0});
    }

    template <class Visit>
    void forEachEdge(Visit visit) const {
        const Outline& outline = land_->outline;
        for (size_t i = 0; i < outline.size(); ++i) visit(outline[i], outline[(i + 1) % outline.size()]);
    }

    void addWalls() {
        GameObject& walls = root_.createChild("Walls").setLayer(layers::kEnvironmentObstacles);
        forEachEdge([&](const Vec2& from, const Vec2& to) {
            // An edge of 20 gives ceil(2.5) = 3 pieces of about 6.67. Neighbours compute their
            // shared end from the same fraction, so no gap opens between them.
            const float pieces = std::ceil(glm::distance(from, to) / kLongestWall);
            for (int i = 0; i < static_cast<int>(pieces); ++i)
                addWall(walls, lerp(from, to, static_cast<float>(i) / pieces),
                        lerp(from, to, static_cast<float>(i + 1) / pieces));
        });
    }

    // The ground is sampled at the two ends alone, and the wall runs straight between them,
    // centred at their mean height.
    void addWall(GameObject& walls, const Vec2& from, const Vec2& to) {
        constexpr float kFooting = 2;
        const float start = land_->relief.heightAt(from), rise = land_->relief.heightAt(to) - start;
        const float length = glm::distance(from, to);
        const WallStyle& style = *land_->wall;
        GameObject& wall = onEdge(walls, "Wall", from, to, start + rise / 2);
        // The new wall already counts as a child here, and its number is captured by value, so
        // each piece keeps its own.
        const auto make = [&style, length, rise, number = static_cast<uint32_t>(walls.children().size())] {
            // A shear, not a rotation: each unit of x lifts y by rise / length, so the ends stay
            // upright and meet the next piece. With a rise of 1 over 5, the end at x = 2.5 goes up
            // by 0.5.
            Mat4 slope{1};
            slope[0].y = rise / length;
            return style.make(length, number).move({0, 0, -kWallThickness / 2}).transform(slope);
        };
        dress(wall.add<MeshRenderer>(make), PropKind::Solid).isStatic = true;
        // The collider is not sheared, so it is made tall enough for the higher end, and it
        // reaches kFooting below the centre. A height of 1 and a rise of 0.6 give a box from -2 to
        // 1.3. Its inner face lies on the outline, at z = 0.
        const float top = style.height + std::abs(rise) / 2;
        collide(wall, physics::Box{{length, top + kFooting, kWallThickness}},
                {0, (top - kFooting) / 2, -kWallThickness / 2}, kWallBounce);
    }

    void addBoundary() {
        // Just behind the walls' faces, so that a rolling ball meets one or the other and never both.
        constexpr float kSetBack = 0.1f;
        const Bounds box = land_->enclosure();
        GameObject& boundary = root_.createChild("Boundary").setLayer(layers::kBoundary);
        forEachEdge([&](const Vec2& from, const Vec2& to) {
            // Sides set back from the outline need kSetBack more at each end to meet at a square
            // corner. They also reach one thickness above the enclosure, which closes the edge of
            // the lid.
            const Vec3 size{glm::distance(from, to) + 2 * kSetBack, box.size().y + 2 * kBoundaryThickness,
                            kBoundaryThickness};
            collide(onEdge(boundary, "Side", from, to, box.centre().y), physics::Box{size},
                    {0, 0, -kSetBack - kBoundaryThickness / 2}, kWallBounce);
        });
        // The underside of the lid is exactly the top of the enclosure.
        collide(boundary.createChild("Lid"), physics::Box{atHeight(flat(box.size()), kBoundaryThickness)},
                atHeight(flat(box.centre()), box.max.y + kBoundaryThickness / 2), kGroundBounce);
    }

    void addObstacle(GameObject& parent, const Placement& placement) {
        GameObject& object = addProp(parent, placement);
        const Vec3& size = placement.prop->size;
        // Both reach as far under the ground as over it, so that no ball is wedged beneath one on a slope.
        if (placement.prop->footing == Footing::Square)
            return collide(object, physics::Box{{size.x, 2 * size.y, size.z}}, {}, kWallBounce);
        constexpr float kUprightPart = 0.6f;
        // The second value exceeds the diameter by at least 1.2, even for a low, wide prop: a size
        // of 2 across and 1 high gives a radius of 1 and 2 * max(1, 1.6) = 3.2.
        collide(object, physics::Capsule{size.x / 2, 2 * std::max(size.y, size.x / 2 + kUprightPart)}, {}, kWallBounce);
    }

    GameObject& addProp(GameObject& parent, const Placement& placement) {
        const Prop& prop = *placement.prop;
        GameObject& object = parent.createChild(std::string{prop.name}).setLocalPosition(placement.position);
        object.setLocalEuler({0, placement.yaw, 0}).setLocalScale(placement.scale);
        dress(object.add<MeshRenderer>(meshOf(prop.make, placement.look)), prop.kind).isStatic = true;
        if (!prop.part.make) return object;

        GameObject& part = object.createChild("MovingPart").setLocalPosition(prop.part.pivot);
        // Set after dress, which would turn shadows on again for a solid prop. The part moves, so
        // unlike the body it is not marked static.
        dress(part.add<MeshRenderer>(meshOf(prop.part.make, placement.look)), prop.kind).castsShadow = false;
        // The phase comes from the position, so that equal props in different places need not move
        // in step.
        part.add<Motion>([pose = prop.part.pose, phase = placement.position.x + placement.position.z](
                             GameObject& self, float time) { self.setLocalEuler(pose(time + phase)); });
        return object;
    }

    // Replaces all the materials: the first is lit unless the prop is in the sky, and the second
    // is unlit for every kind.
    static MeshRenderer& dress(MeshRenderer& renderer, PropKind kind) {
        const bool inSky = kind == PropKind::Sky;
        renderer.materials = {{.unlit = inSky, .hazy = !inSky}, {.unlit = true, .hazy = !inSky}};
        renderer.castsShadow = kind == PropKind::Solid;
        return renderer;
    }

    /// Props that look alike share a mesh.
    const render::MeshPtr& meshOf(PropMaker make, const PropLook& look) {
        // `make` is given the whole look, so whatever it reads from the look must be part of this
        // key. Otherwise props that differ would share a mesh.
        render::MeshPtr& mesh =
            meshes_[{reinterpret_cast<uintptr_t>(make), look.variant, look.color.r, look.color.g, look.color.b}];
        if (!mesh) mesh = std::make_shared<render::LazyMesh>([make, look] { return make(look); });
        return mesh;
    }

    GameObject& root_;
    std::shared_ptr<const Landscape> land_;
    bool solid_;
    // It lasts as long as the builder, so meshes are shared within one landscape and not between
    // two.
    std::map<std::tuple<uintptr_t, uint32_t, float, float, float>, render::MeshPtr> meshes_;
};

}  // namespace

Bounds Landscape::enclosure() const {
    // Needs at least one height. Heights from -2 to 3 give an enclosure from -3 to 15.
    const auto [lowest, highest] = std::ranges::minmax(relief.grid().heights);
    const Rectangle area = boundsOf(outline).grown(1);
    return {atHeight(area.min, lowest - 1), atHeight(area.max, highest + kLidHeight)};
}

void buildLandscape(GameObject& root, const std::shared_ptr<const Landscape>& landscape, Solidity solidity) {
    LandscapeBuilder{root, landscape, solidity}.build();
}

}  // namespace varlo::content
