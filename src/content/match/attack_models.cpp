/*
 * Builds the meshes of the match's attacks and, in `attackEmblem`, scales them to a common size
 * for use as emblems. The models are made of overlapping solids, with later parts painted
 * separately so that they keep their own colours. The reverse mine leaves several surfaces to
 * numbered materials instead of paint, and its emblem is a separate shape, a bent arrow.
 */
#include "content/match/attack_models.h"

#include "engine/render/mesh_kit.h"
#include "engine/ui/look.h"
#include "game/match/attacks/attack_kinds.h"
#include "game/match/attacks/place_attack_controller.h"

namespace varlo::content {
namespace {

using namespace render;
using ReversePart = match::ReverseMineAnimatorController::Part;

constexpr Color kIron = Color::hex(0x4A5563);
constexpr Color kSteel = Color::hex(0xB4BECA);
constexpr Color kLeather = Color::hex(0xB5682B);
constexpr Color kSole = Color::hex(0x4B3527);
constexpr Color kWood = Color::hex(0xE3B56F);

Mesh reverseEmblem() {
    std::vector<Vec3> path{{0.55f, -0.75f, 0}};
    // The arc goes from the right over the top to the left, joining the long leg that starts at
    // (0.55, -0.75) to the short one. The arrowhead sits at the short end and points down to y =
    // -0.8.
    for (const Vec2& point : arc({0, 0.15f}, 0.55f, 0, 180, 8)) path.emplace_back(point, 0);
    path.emplace_back(-0.55f, -0.1f, 0);
    return tube(path, 0.2f, 8, Ends::Round)
        .add(cone(0.48f, 0.7f, 10).point(-kUp).move({-0.55f, -0.1f, 0}))
        .gradient(Color::hex(0xFF4FD8), Color::hex(0x35C8FF));
}

}  // namespace

Mesh mineModel() {
    // The base at 0.56 is inside the sphere of 0.62, so no gap shows where a spike leaves the
    // curved surface.
    const Mesh spike = cone(0.15f, 0.42f, 6, 0.04f).paint(kSteel).move(kUp * 0.56f);
    // Five spikes stand 72 degrees apart, and the lower ring is turned by half of that, 36, to
    // fill the gaps of the upper one. The last move leaves the bottom of the sphere 0.12 below the
    // ground.
    return sphere(0.62f, 14)
        .paint(kIron)
        .addAround(Mesh{spike}.turn({0, 0, 50}), 5)
        .addAround(Mesh{spike}.turn({0, 36, 112}), 5)
        .add(torus(0.61f, 0.06f, 16, 6).paint(ui::kCoin).move(kUp * 0.08f))
        .add(cylinder(0.22f, 0.2f, 10, 0.06f).paint(ui::kDanger).move(kUp * 0.55f))
        .move(kUp * 0.5f);
}

Mesh reverseMineModel() {
    const std::vector<Vec2> pointer{{-0.55f, -1.2f}, {0, -1.95f}, {0.55f, -1.2f}};
    // Dividing by the disc's width of 1.7 makes u run from 0 to 1 across it. v follows z and goes
    // to about 1.02 either way.
    const auto alongTheThrow = [](const Vec3& point) { return Vec2{point.x / 1.7f + 0.5f, -point.z * 1.2f}; };
    return lathe({{1.15f, 0}, {1.05f, 0.2f}, {0, 0.2f}}, 20)
        .paint(kIron)
        .add(disc(0.85f, 20).mapUv(alongTheThrow).move(kUp * 0.25f).material(ReversePart::Top))
        .add(disc(0.92f, 20).move(kUp * 0.22f).material(ReversePart::Dark))
        .add(torus(0.95f, 0.09f, 20, 6)
                 .add(extrude(pointer, 0.16f, 0.03f).turn({90, 0, 0}))
                 .move(kUp * 0.22f)
                 .material(ReversePart::Light));
}

Mesh bootModel() {
    // The dark disc at 1.62 lies inside the cuff, whose ring rises to 1.75, and passes for the
    // opening of the boot.
    Mesh boot = roundedBox({2, 0.8f, 0.95f}, 0.36f, 3)
                    .add(cylinder(0.47f, 1.6f, 14).move({0.5f, 0, 0}))
                    .paint(kLeather)
                    .add(sphere(0.5f, 12).scale({1, 0.88f, 1}).paint(kLeather.shaded(0.78f)).move({-0.56f, 0.02f, 0}))
                    .add(roundedBox({2.16f, 0.24f, 1.06f}, 0.1f).paint(kSole).move(kUp * -0.36f))
                    .add(torus(0.45f, 0.15f, 14, 6).paint(ui::kCream).move({0.5f, 1.6f, 0}))
                    .add(disc(0.4f, 12).paint(kSole).move({0.5f, 1.62f, 0}));
    for (const float y : {0.55f, 0.85f, 1.15f})
        boot.add(roundedBox({0.16f, 0.11f, 0.6f}, 0.05f).paint(ui::kCoin).move({0.06f, y, 0}));
    return boot;
}

Mesh sledgeHammerModel() {
    const auto handle = [](float radius, float from, float to) {
        return tube({kForward * from, kForward * to}, radius, 10, Ends::Round);
    };
    return roundedBox({1.05f, 1.5f, 1.05f}, 0.12f)
        .paint(kIron)
        .addMirrored(roundedBox({1.2f, 0.4f, 1.2f}, 0.12f).paint(kSteel).move(kUp * 0.7f), kUp)
        .add(handle(0.16f, -0.55f, kHammerReach).paint(kWood))
        .add(handle(0.21f, kHammerReach - 1.1f, kHammerReach).paint(ui::kDanger));
}

Mesh embedRingModel() {
    // The ring is roughened before the stones are added, so they keep their own shape.
    constexpr Color kSoil = Color::hex(0x7A5230);
    return torus(0.68f, 0.17f, 12, 5)
        .roughen(0.07f)
        .paint(kSoil)
        .addAround(icosphere(0.13f, 0).paint(kSoil.shaded(1.25f)).move({1.05f, 0.03f, 0}), 7);
}

Mesh handModel() {
    const auto finger = [](const Vec3& from, const Vec3& to) { return tube({from, to}, 0.19f, 8, Ends::Round); };
    Mesh hand = roundedBox({1.3f, 1.1f, 0.62f}, 0.28f, 2)
                    .move({0.42f, 0.55f, 0})
                    .add(finger({0, 0.4f, 0}, {0, -0.9f, 0}))
                    .add(finger({-0.05f, 0.75f, 0}, {-0.5f, 0.25f, 0}));
    // These three end at y = -0.08 while the index finger goes down to -0.9, which makes the hand
    // point.
    for (const float x : {0.34f, 0.63f, 0.9f}) hand.add(finger({x, 0.4f, -0.05f}, {x, -0.08f, -0.05f}));
    return hand.add(roundedBox({1.15f, 0.4f, 0.72f}, 0.14f).paint(ui::kSecondary).move({0.45f, 1.22f, 0}))
        .turn({35, 0, 0});
}

Mesh attackEmblem(std::string_view attack) {
    constexpr float kSize = 1.7f;
    // A name that matches none of the three gets the sledgehammer.
    Mesh emblem = attack == match::kMineAttack          ? mineModel()
                  : attack == match::kBootAttack        ? bootModel()
                  : attack == match::kReverseMineAttack ? reverseEmblem()
                                                        : sledgeHammerModel().turn({50, 90, 0});
    const Bounds bounds = emblem.bounds();
    // Centring comes first because the scale works about the origin and `bounds` was measured at
    // the old size. The larger of width and height becomes 1.7, so a model 2 wide and 1 high is
    // scaled by 0.85. Depth is not considered.
    return emblem.move(-bounds.centre()).scale(kSize / std::max(bounds.size().x, bounds.size().y));
}

}  // namespace varlo::content
