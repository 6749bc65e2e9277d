/*
 * Builds the ball meshes from simple solids and lists them in a table that `ballModel` searches by
 * type name. A builder takes a paint and works around the origin; faces are drawn flat in the (x,
 * y) plane, wrapped onto the -z side by `onFace` and mirrored along z, so that the ball looks the
 * same from behind. What a mesh cannot hold, such as a loose pin or a second material, comes from
 * a dress function, which relies on components that the ball already has. `rainbowBall` and
 * `flowRainbow` must agree in this way on a material slot.
 */
#include <array>

#include "content/items/item_models.h"
#include "engine/physics/body.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "game/match/looks/looks.h"

namespace varlo::content {
namespace {

using namespace render;

constexpr float kRadius = 0.5f;
constexpr int kSides = 28;
constexpr Color kIvory = Color::hex(0xFFF8E7);
constexpr Color kInk = Color::hex(0x161B22);
constexpr Color kSteel = Color::hex(0x8C98A4);
constexpr Color kFlame = Color::hex(0xFFE066);

/// The belt of a ball between two latitudes, in degrees.
Mesh belt(float from, float to, float radius = kRadius) {
    // One segment for every 12 degrees, but at least two so that a narrow belt still curves: 9 to
    // 30 gives 21 / 12 = 1, raised to 2, while -21 to 21 gets 3.
    return lathe(arc({0, 0}, radius, from, to, std::max(2, static_cast<int>((to - from) / 12))), kSides);
}

/// Bends a shape drawn in the (x, y) plane onto the ball's face, which looks along -z.
Mesh onFace(Mesh shape, float radius = kRadius) {
    // The z of the drawing becomes height over the ball: 0 lands on the surface, negative z stands
    // out and positive z sinks in. With radius 0.5, the point (0.3, 0, -0.05) has depth 0.4, so it
    // goes 0.55 along (0.6, 0, -0.8) and ends at (0.33, 0, -0.44).
    shape.deform([radius](const Vec3& at) {
        // The clamp keeps the root real for a point drawn outside the ball's outline, which then
        // lands on the rim.
        const float depth = std::sqrt(std::max(radius * radius - at.x * at.x - at.y * at.y, 0.0f));
        return glm::normalize(Vec3{at.x, at.y, -depth}) * (radius - at.z);
    });
    return shape.smooth(50);
}

// `size` holds the three radii. The tilt comes before the move, so the blob leans about its own
// centre and not about the ball's.
Mesh blob(const Vec3& size, const Color& color, const Vec3& at, float tilt = 0) {
    return sphere(1, 12).scale(size).turn({0, 0, tilt}).paint(color).move(at);
}

/// Two thin rings, so that it can be seen to roll.
Mesh basicBall(const Color& paint) {
    // The middle of the tube is 0.486 from the ball's centre, and its thickness of 0.028 brings it
    // to 0.514, just proud of the surface.
    const Mesh ring = torus(0.462f, 0.028f, kSides, 6).paint(kIvory).move({0, 0.15f, 0});
    return sphere(kRadius, kSides).paint(paint).addMirrored(ring, kUp).turn({0, 0, 20});
}

Mesh stripedBall(const Color& paint) {
    // There is no sphere underneath: these belts are the surface. Each must start at the latitude
    // where the last one ended, from 9 up to the pole at 90, or a gap shows.
    const Mesh half = belt(9, 30)
                          .paint(paint)
                          .add(belt(30, 41).paint(kIvory))
                          .add(belt(41, 74).paint(paint))
                          .add(belt(74, 90).paint(kIvory));
    return belt(-9, 9).paint(kIvory).addMirrored(half, kUp).turn({-15, 0, -35});
}

Mesh beachBall(const Color& paint) {
    const auto panel = [&](const Vec3& at) {
        // The angle runs from 0 to a full turn, giving panels 0 to 7. Even panels take the paint,
        // 1 and 5 are ivory, 3 and 7 yellow. An angle of exactly pi gives 8, which is even and so
        // matches its neighbour, panel 0.
        const int eighth = static_cast<int>((std::atan2(at.z, at.x) + kPi) / (kPi / 4));
        return eighth % 2 == 0 ? paint : eighth % 4 == 1 ? kIvory : kFlame;
    };
    // The pole caps have radius 0.51, so they lie over the panels instead of in the same surface.
    return sphere(kRadius, 32).paintFaces(panel).addMirrored(belt(72, 90, 0.51f).paint(kIvory), kUp).turn({-35, 0, 20});
}

Mesh jackOLantern(const Color& paint) {
    // This equals |cos(4 * angle)|: eight crests of 1, one of them in the middle of the face at
    // -z, with grooves of 0 halfway between. The square roots below keep the crests broad and the
    // grooves narrow.
    const auto rib = [](const Vec3& at) { return std::abs(std::sin(4 * std::atan2(at.z, at.x) + kPi / 2)); };
    Mesh pumpkin = sphere(kRadius, 48);
    pumpkin.paint([&](const Vec3& at) { return paint.shaded(0.7f + 0.3f * std::sqrt(rib(at))); });
    // x and z are scaled alike, which leaves a point's angle as it was, so the grooves stay under
    // their darker paint. The radius runs from 0.46 in a groove to 0.505 on a crest.
    pumpkin.deform([&](const Vec3& at) {
        const float bulge = 0.92f + 0.09f * std::sqrt(rib(at));
        return at * Vec3{bulge, 0.94f, bulge};
    });
    pumpkin.smooth();

    const auto cut = [](const std::vector<Vec2>& outline) { return onFace(extrude(outline, 0.05f)).paint(kFlame); };
    Mesh face = cut({{-0.04f, -0.04f}, {0.04f, -0.04f}, {0, 0.04f}});
    face.addMirrored(cut({{0.08f, 0.07f}, {0.27f, 0.09f}, {0.17f, 0.25f}}), kRight);
    face.addMirrored(
        cut({{0, -0.16f}, {0, -0.29f}, {0.07f, -0.24f}, {0.14f, -0.27f}, {0.14f, -0.15f}, {0.07f, -0.12f}}), kRight);
    // Shares the edge at x = 0.14 with the piece before it. That piece starts at x = 0, where it
    // meets its mirror image, so the four parts read as one mouth.
    face.addMirrored(cut({{0.14f, -0.15f}, {0.14f, -0.27f}, {0.25f, -0.2f}, {0.32f, -0.06f}}), kRight);
    const Mesh stalk =
        tube({{0, 0.42f, 0}, {0.01f, 0.54f, 0}, {0.07f, 0.61f, 0}}, 0.085f, 0.05f, 6).paint(Color::hex(0x5B7A2B));
    return pumpkin.addMirrored(face, kForward).add(stalk);
}

Mesh eightBall(const Color& paint) {
    // A torus lies flat when made, so it is stood up into the (x, y) plane that `onFace` expects.
    const auto loop = [](float radius, float y) {
        return torus(radius, 0.024f, 16, 6).turn({90, 0, 0}).move({0, y, 0});
    };
    // Made around the upper pole and then pointed at the face. Its radius of 0.505 lifts it off
    // the ball, and the digit's tubes, wrapped at 0.5 with a thickness of 0.024, still rise above
    // it.
    const Mesh badge = belt(58, 90, 0.505f).paint(kIvory).add(belt(53, 58, 0.505f).paint(kInk)).point(-kForward);
    const Mesh eight = onFace(loop(0.062f, 0.078f).add(loop(0.078f, -0.064f))).paint(kInk);
    return sphere(kRadius, kSides).paint(paint).addMirrored(Mesh{badge}.add(eight), kForward);
}

Mesh hedgehogBall(const Color& paint) {
    constexpr int kSpines = 90;
    constexpr Color kFur = Color::hex(0xF6DDB6);
    Mesh hedgehog = sphere(0.44f, 20).paint(paint.shaded(0.8f));
    for (int i = 0; i < kSpines; ++i) {
        // Equal steps in height combined with the golden angle, about 137.5 degrees, spread the
        // spines evenly over a sphere without rows. y runs from 0.994 down to -0.994, so the roots
        // below never see a negative number.
        const float y = 1 - (i + 0.5f) * 2 / kSpines;
        const float around = i * kPi * (3 - std::sqrt(5.0f));
        const Vec3 outwards{std::cos(around) * std::sqrt(1 - y * y), y, std::sin(around) * std::sqrt(1 - y * y)};
        // Directions close to -z are skipped to leave room for the face. A spine is raised along y
        // before it is pointed, so its base stays at 0.39, inside the body of 0.44, and its tip
        // reaches 0.6.
        if (outwards.z > -0.72f)
            hedgehog.add(
                cone(0.1f, 0.21f, 5).gradient(paint, lerp(paint, kIvory, 0.4f)).move({0, 0.39f, 0}).point(outwards));
    }
    hedgehog.add(blob({0.29f, 0.27f, 0.2f}, kFur, {0, -0.01f, -0.3f}));
    hedgehog.add(blob({0.11f, 0.09f, 0.12f}, kFur, {0, -0.07f, -0.46f}));
    hedgehog.add(blob(Vec3{0.045f}, kInk, {0, -0.05f, -0.57f}));
    hedgehog.addMirrored(blob(Vec3{0.042f}, kInk, {0.115f, 0.075f, -0.462f}), kRight);
    return hedgehog.addMirrored(blob({0.06f, 0.06f, 0.03f}, kFur, {0.21f, 0.21f, -0.39f}), kRight);
}

Mesh bombBall(const Color& paint) {
    Mesh top = cylinder(0.15f, 0.13f, 14, 0.025f).paint(kSteel).move({0, 0.44f, 0});
    top.add(tube({{0, 0.55f, 0}, {0.01f, 0.64f, 0}, {0.06f, 0.7f, 0}, {0.14f, 0.72f, 0}}, 0.028f, 6)
                .paint(Color::hex(0xD9B779)));
    top.add(extrude(star(7, 0.12f, 0.05f), 0.04f).paint(kFlame).move({0.18f, 0.72f, 0}));

    Mesh skull =
        blob({0.15f, 0.135f, 0.03f}, kIvory, {0, 0.04f, 0}).add(blob({0.085f, 0.09f, 0.028f}, kIvory, {0, -0.08f, 0}));
    // The sockets are centred 0.02 in front of the drawing plane and reach -0.04, past the bone's
    // -0.03, so they are not buried in it.
    skull.addMirrored(blob({0.04f, 0.045f, 0.02f}, kInk, {0.06f, 0.025f, -0.02f}), kRight);
    // One long blob and its mirror image make the crossed bones. They are flatter than the skull,
    // which therefore covers the crossing.
    skull.addMirrored(blob({0.29f, 0.028f, 0.016f}, kIvory, {0, -0.02f, 0}, 36), kRight);
    // The cap, fuse and spark were built upright around the ball's axis, so turning them together
    // about the origin keeps them seated on the surface.
    return sphere(kRadius, kSides)
        .gradient(paint.shaded(0.6f), paint)
        .addMirrored(onFace(skull), kForward)
        .add(top.turn({0, 0, -25}));
}

Mesh grenadeBall(const Color& paint) {
    Mesh grenade = sphere(0.455f, 20).paint(paint.shaded(0.45f));
    for (const float latitude : {-60, -30, 0, 30, 60}) {
        // Circles of latitude shrink with the cosine, and so must the studs, as ten go round at
        // every height: 0.235 wide at the equator, about 0.118 at 60 degrees.
        const float width = 0.235f * std::cos(latitude * kDegToRad);
        const Mesh stud =
            roundedBox({width, 0.2f, 0.1f}, 0.035f).paint(paint).move({0, 0, -0.445f}).turn({latitude, 0, 0});
        grenade.addAround(stud, 10);
    }
    const auto lever = roundCorners({{0, 0.57f, 0}, {0.3f, 0.55f, 0}, {0.52f, 0.24f, 0}, {0.54f, -0.05f, 0}}, 0.12f);
    // The lever's path lies at z = 0, so stretching z flattens the tube into a strap without
    // moving the path.
    return grenade.add(cylinder(0.12f, 0.18f, 10, 0.03f).paint(kSteel).move({0, 0.42f, 0}))
        .add(tube(lever, 0.03f, 6, Ends::Round).scale({1, 1, 2.6f}).paint(kSteel));
}

/// The ring of the pin, which flaps as the ball rolls.
void dangleRing(GameObject& ball, const Color& /*paint*/) {
    constexpr float kRing = 0.1f;
    GameObject& ring = ball.createChild("Pin").setLocalPosition({-0.2f, 0.54f, 0});
    ring.add<MeshRenderer>(
        [] {
            return torus(kRing, 0.018f, 14, 5).turn({90, 0, 0});
        },
        Material{.color = kFlame, .highlight = 1});
    // A ball shown just for its picture has no body. The ring then stays where it was placed,
    // without physics.
    auto* body = ball.get<physics::Body>();
    if (!body) return;
    auto& flap = ring.add<physics::Body>();
    flap.mass = 0.001f;
    flap.useGravity = false;
    // The anchor is the ring's +x edge, at x = -0.1 on the ball, next to the neck that
    // `grenadeBall` puts there.
    ring.add<physics::Hinge>(*body, Vec3{kRing, 0, 0}, kUp);
}

Mesh alienBall(const Color& paint) {
    Mesh eye = blob({0.165f, 0.1f, 0.035f}, kInk, {0.19f, 0.05f, 0}, 32)
                   .add(blob({0.03f, 0.03f, 0.015f}, kWhite, {0.22f, 0.1f, -0.03f}));
    const Mesh smile = tube({{-0.09f, -0.2f, 0}, {-0.04f, -0.235f, 0}, {0.04f, -0.235f, 0}, {0.09f, -0.2f, 0}}, 0.016f,
                            6, Ends::Round);
    const Mesh face = onFace(Mesh{smile}.paint(kInk).addMirrored(eye, kRight));
    // The root at 0.45 is inside the ball. The tilt is about the ball's centre, so the feeler
    // still leaves the surface squarely, and the mirrored one leans the other way.
    const Mesh feeler = tube({{0, 0.45f, 0}, {0, 0.62f, 0}}, 0.025f, 6)
                            .paint(paint)
                            .add(blob(Vec3{0.06f}, kFlame, {0, 0.64f, 0}))
                            .turn({0, 0, 27});
    return sphere(kRadius, kSides)
        .gradient(paint, lerp(paint, kWhite, 0.2f))
        .addMirrored(face, kForward)
        .addMirrored(feeler, kRight);
}

Mesh rainbowBall(const Color& paint) {
    const Mesh cap = belt(21, 90).paint(paint).add(torus(0.465f, 0.022f, kSides, 6).paint(kIvory).move({0, 0.18f, 0}));
    // The band uses material slot 1, which `flowRainbow` fills. The mapping is taken before the
    // ball is tilted, so the stripes follow the band: y goes to about 0.18 either way and v to
    // about 0.45.
    const Mesh band = belt(-21, 21).mapUv([](const Vec3& at) { return Vec2{0, at.y * 2.5f}; }).material(1);
    return Mesh{}.addMirrored(cap, kUp).add(band).turn({-10, 0, 25});
}

void flowRainbow(GameObject& ball, const Color& /*paint*/) {
    constexpr std::array kHues{0xFF4D4D, 0xFFA31A, 0xFFEB3B, 0x3DDC6B, 0x35A7FF, 0xA45CFF};
    constexpr int kRowsEach = 4;
    Bitmap stripes{1, kRowsEach * kHues.size()};
    // Four rows for each hue, so rows 0 to 3 take the first and rows 20 to 23 the last. One column
    // is enough because `rainbowBall` maps u to 0 everywhere.
    for (int row = 0; row < stripes.height; ++row) stripes.at(0, row) = Pixel::of(Color::hex(kHues[row / kRowsEach]));
    // The renderer must exist by now, with the ball's own material in slot 0, so that this one
    // lands in slot 1. Repeating is needed because v is negative on the lower half of the band.
    ball.require<MeshRenderer>().materials.push_back(
        {.unlit = true, .texture = std::make_shared<Texture>(std::move(stripes), Sampling{.repeat = true})});
    ball.add<match::RainbowBallController>();
}

// The first entry is the fallback of `ballModel`, so the basic ball has to stay in front.
constexpr std::array kModels{
    BallModel{"BasicBall", basicBall},
    BallModel{"StripedBall", stripedBall, kIvory},
    BallModel{"BeachBall", beachBall, Color::hex(0x9BE7FF)},
    BallModel{"JackOLantern", jackOLantern, Color::hex(0xFFB347)},
    BallModel{"EightBall", eightBall},
    BallModel{"HedgehogBall", hedgehogBall, Color::hex(0xF6DDB6)},
    BallModel{"BombBall", bombBall, kFlame},
    BallModel{"GrenadeBall", grenadeBall, Color::hex(0xE4F08B), dangleRing},
    BallModel{"AlienBall", alienBall, Color::hex(0xB6FFD9)},
    BallModel{"RainbowBall", rainbowBall, Color::hex(0xFFB8F2), flowRainbow},
};

}  // namespace

// The match is exact, including case. The result refers into the constant table and stays valid
// for the whole run, so callers may keep the reference in callbacks that run later.
const BallModel& ballModel(std::string_view type) {
    const auto found = std::ranges::find(kModels, type, &BallModel::type);
    return found == kModels.end() ? kModels.front() : *found;
}

}  // namespace varlo::content
