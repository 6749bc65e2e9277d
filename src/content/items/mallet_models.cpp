/*
 * Builds the mallet meshes from simple solids and lists them in a table that `malletModel`
 * searches by type name. In a builder the head lies along x around the origin, striking towards
 * -x, and the handle rises along y from inside the head, so that the joint is hidden. Pieces are
 * shaped near the origin, painted, and then turned and moved into place; the order counts, because
 * painting a mesh colours what it holds so far and turning swings it about the origin. `puffSteam`
 * adds to a finished look and shares the funnel's position with the mesh of `steampunkMallet`.
 */
#include <array>

#include "content/items/item_models.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/particles.h"
#include "game/shell/store/steampunk_particle_controller_store.h"

namespace varlo::content {
namespace {

using namespace render;

constexpr Color kAsh = Color::hex(0xEBC68A);
constexpr Color kOak = Color::hex(0xC98A4B);
constexpr Color kIvory = Color::hex(0xFFF8E7);
constexpr Color kLeather = Color::hex(0x2D6FB3);
constexpr Color kBark = Color::hex(0x7A5133);
constexpr Color kInk = Color::hex(0x262C35);
constexpr Color kSteel = Color::hex(0xB4C0CB);
constexpr Color kBrass = Color::hex(0xF0B93B);
constexpr Color kRed = Color::hex(0xDE3B45);
constexpr Color kCarrot = Color::hex(0xFF8A2B);

// Unlike the balls' blob it takes no paint, so several can be joined and then painted together.
Mesh blob(const Vec3& radii, const Vec3& at) {
    return sphere(1, 12).scale(radii).move(at);
}

/// A round piece of a head, from `from` to `to` along x.
Mesh barrel(float radius, float from, float to, float bevel = 0) {
    // The cylinder starts at the origin and grows along its axis, so it is pointed along x first
    // and then shifted to `from`. `to` must be the larger: 0.42 to 0.56 makes a piece 0.14 long.
    return cylinder(radius, to - from, 16, bevel).point(kRight).move({from, 0, 0});
}

Mesh handle(const Color& shaft, const Color& grip) {
    // The parts overlap to hide their joints: the shaft ends at 2.2, the grip covers 2.1 to 2.95,
    // and the knob around 2.98 closes the top.
    return cylinder(0.085f, 2.2f, 10)
        .paint(shaft)
        .add(cylinder(0.115f, 0.85f, 10, 0.03f).paint(grip).move({0, 2.1f, 0}))
        .add(sphere(0.15f, 10).paint(shaft).move({0, 2.98f, 0}));
}

Mesh basicMallet() {
    return barrel(0.38f, -kMalletHeadReach, kMalletHeadReach, 0.07f)
        .paint(kOak)
        .addMirrored(barrel(0.395f, 0.42f, 0.56f).paint(kIvory), kRight)
        .add(handle(kAsh, kLeather));
}

Mesh rectangleMallet() {
    constexpr Color kBrick = Color::hex(0xC8553D);
    // This core is the mortar. The bricks stand 0.03 out of it in front and behind, and it shows
    // through the joints.
    Mesh head = box({1.44f, 0.68f, 0.62f}).paint(kIvory);
    const auto lay = [&](float x, float y, float length, float shade) {
        // Each brick is 0.04 shorter than its place, which leaves the upright joints. The rows are
        // 0.26 apart and the bricks 0.22 high, so the level joints are just as wide.
        head.add(roundedBox({length - 0.04f, 0.22f, 0.68f}, 0.03f).paint(kBrick.shaded(shade)).move({x, y, 0}));
    };
    for (const float side : {-1, 1}) {
        // The outer rows have joints at x = -0.255 and 0.255. The middle row, with two whole
        // bricks and a half at either end, has them at 0 and 0.51 either way, so no joint
        // continues into the next row. The shade changes with the position: at x = 0.51 it is
        // about 1.13 in the top row and 0.87 in the bottom one.
        for (const float x : {-0.51f, 0.0f, 0.51f}) lay(x, side * 0.26f, 0.51f, 1 + x * side * 0.25f);
        lay(side * 0.64f, 0, 0.255f, 0.88f);
        lay(side * 0.255f, 0, 0.51f, 1 + side * 0.1f);
    }
    return head.add(roundedBox({0.16f, 2.9f, 0.16f}, 0.03f).paint(kOak).move({0, 1.6f, 0}))
        .add(roundedBox({0.22f, 0.8f, 0.22f}, 0.04f).paint(kInk).move({0, 2.6f, 0}));
}

Mesh mericaMallet() {
    constexpr Color kNavy = Color::hex(0x274B9F);
    Mesh mallet = barrel(0.41f, -0.3f, 0.3f, 0.03f).paint(kNavy);
    for (int ring = 0; ring < 3; ++ring) {
        // The three rings cover 0.3 to 0.45, 0.45 to 0.6 and 0.6 to 0.75, ending exactly at
        // `kMalletHeadReach`. Each is 0.04 wider than the last, so the head flares towards its
        // ends.
        const float from = 0.3f + ring * 0.15f;
        mallet.addMirrored(barrel(0.36f + ring * 0.04f, from, from + 0.15f, 0.02f).paint(ring == 1 ? kIvory : kRed),
                           kRight);
    }
    mallet.addMirrored(extrude(star(5, 0.23f, 0.095f), 0.1f, 0.015f).paint(kIvory).move({0, 0, -0.39f}), kForward);
    // Bands of 0.25 stacked without gaps from 0.35, still inside the head, up to 2.85, where the
    // star hides the end.
    for (int band = 0; band < 10; ++band)
        mallet.add(cylinder(0.095f, 0.25f, 10).paint(band % 2 == 0 ? kIvory : kRed).move({0, 0.35f + band * 0.25f, 0}));
    return mallet.add(extrude(star(5, 0.36f, 0.16f), 0.16f, 0.04f).paint(kBrass).move({0, 2.98f, 0}));
}

/// Held by the legs, it strikes with its head.
Mesh flamingoMallet() {
    constexpr Color kPink = Color::hex(0xFF7FAE);
    // Runs from the body at the top down to the head at the origin, since the bird hangs upside
    // down from its legs.
    const auto neck =
        roundCorners({{0.1f, 1.4f, 0}, {-0.3f, 0.95f, 0}, {0.55f, 0.55f, 0}, {0.4f, 0, 0}, {0, 0, 0}}, 0.3f);
    Mesh bird = tube(neck, 0.13f, 10)
                    .add(blob({0.36f, 0.29f, 0.27f}, {-0.05f, 0, 0}))
                    .add(blob({0.42f, 0.56f, 0.34f}, {0.12f, 1.72f, 0}));
    // The paint falls on the whole bird so far and not just on the tail. Parts with another colour
    // have to be added after this line or they turn pink.
    bird.add(cone(0.2f, 0.45f, 8).point({0.8f, 1, 0}).move({0.32f, 2.02f, 0})).paint(kPink);
    bird.addMirrored(blob({0.27f, 0.42f, 0.1f}, {0.16f, 1.8f, 0.29f}).paint(Color::hex(0xF2558F)), kForward);
    bird.add(tube({{-0.3f, 0, 0}, {-0.58f, -0.02f, 0}}, 0.17f, 0.13f, 10).paint(kIvory));
    // The dark tip starts at x = -0.56, inside the pale part that ends at -0.58, and bends down
    // close to the end of the mallet's reach.
    bird.add(tube({{-0.56f, -0.02f, 0}, {-0.69f, -0.09f, 0}, {-0.73f, -0.27f, 0}}, 0.13f, 0.04f, 10, Ends::Round)
                 .paint(kInk));
    bird.addMirrored(blob(Vec3{0.05f}, {-0.14f, 0.08f, 0.235f}).paint(kInk), kForward);
    const Mesh leg = tube({{0.05f, 2.15f, 0.1f}, {-0.04f, 2.6f, 0.08f}, {0, 3.05f, 0.06f}}, 0.04f, 6)
                         .add(blob(Vec3{0.065f}, {-0.04f, 2.6f, 0.08f}))
                         .add(blob({0.17f, 0.04f, 0.08f}, {-0.1f, 3.07f, 0.07f}));
    return bird.addMirrored(Mesh{leg}.paint(kCarrot), kForward);
}

Mesh whiteRabbitMallet() {
    constexpr Color kBlush = Color::hex(0xFFB3C7);
    // An ear is shaped with its root near the origin, so the turn tilts it about the root before
    // it is moved onto the head. The outer and inner parts get the same turn and move and so stay
    // aligned.
    const auto ear = [](const Vec3& size, float outwards, const Color& color) {
        return blob(size, {0, 0.38f, outwards}).paint(color).turn({14, 0, 8}).move({-0.42f, 0.25f, 0.1f});
    };
    // The body, head, tail and feet are never painted, so they keep the colour a mesh starts with.
    Mesh rabbit = blob({0.52f, 0.39f, 0.38f}, {0.12f, 0, 0}).add(blob({0.33f, 0.3f, 0.29f}, {-0.42f, 0.06f, 0}));
    rabbit.add(icosphere(0.16f).move({0.66f, 0.08f, 0}))
        .addMirrored(blob({0.26f, 0.1f, 0.11f}, {0.12f, -0.31f, 0.29f}), kForward);
    // The pink part is shifted 0.035 outwards and is 0.04 thick from its middle, reaching 0.075
    // where the white ends at 0.06. Without the shift it would be hidden inside.
    rabbit.addMirrored(ear({0.12f, 0.4f, 0.06f}, 0, kWhite).add(ear({0.07f, 0.3f, 0.04f}, 0.035f, kBlush)), kForward);
    rabbit.add(blob(Vec3{0.06f}, {-0.74f, 0.04f, 0}).paint(kBlush));
    rabbit.addMirrored(blob(Vec3{0.045f}, {-0.56f, 0.15f, 0.225f}).paint(kInk), kForward);

    const Mesh carrot =
        lathe({{0, 1.9f}, {0.09f, 1.95f}, {0.19f, 2.7f}, {0.14f, 2.82f}, {0, 2.85f}}, 10).paint(kCarrot);
    const Mesh leaf =
        blob({0.06f, 0.24f, 0.06f}, {0, 0.2f, 0}).turn({0, 0, 24}).paint(Color::hex(0x4CAF3F)).move({0, 2.8f, 0});
    return rabbit.add(cylinder(0.075f, 2, 10).paint(kAsh)).add(carrot).addAround(leaf, 4);
}

/// A paint tin, taped to a crooked branch.
Mesh diyMallet() {
    constexpr Color kTape = Color::hex(0x9AA5AE);
    constexpr Color kPaint = Color::hex(0x27B5A9);
    Mesh mallet = barrel(0.39f, -0.72f, 0.72f).paint(kSteel).add(barrel(0.4f, -0.5f, 0.5f).paint(Color::hex(0xFFD23F)));
    // The rims bring the tin, which ends at 0.72, out to the full reach of the head.
    mallet.addMirrored(barrel(0.42f, 0.68f, kMalletHeadReach, 0.02f).paint(kSteel), kRight);
    // A slanted band needs a longer loop: at 24 degrees the label of radius 0.4 is 0.4 / cos 24 =
    // 0.438 high, more than the tape's 0.425. The stretch makes that 0.476, so the tape does not
    // sink in. The mirrored copy crosses it.
    mallet.addMirrored(barrel(0.425f, -0.07f, 0.07f).paint(kTape).scale({1, 1.12f, 1}).turn({0, 0, 24}), kRight);
    // Drips of paint, as an angle around the tin and half a length. Shifting by `length - 0.72`
    // starts them at the end of the tin whatever their length: 0.3 covers x = -0.72 to -0.12. They
    // are placed on top first and then swung around x.
    for (const auto& [around, length] :
         {std::pair{-60.0f, 0.2f}, {-95, 0.3f}, {-125, 0.14f}, {60, 0.26f}, {110, 0.18f}})
        mallet.add(blob({length, 0.035f, 0.08f}, {length - 0.72f, 0.4f, 0}).paint(kPaint).turn({around, 0, 0}));
    const std::vector<Vec3> branch{{0, 0, 0}, {0.07f, 0.9f, 0}, {-0.09f, 1.6f, 0}, {0.03f, 2.2f, 0}, {0, 3.05f, 0}};
    // The twig starts from `branch[2]`, so it stays attached if that bend is moved.
    return mallet
        .add(tube(branch, 0.12f, 0.085f, 7).add(tube({branch[2], {-0.42f, 1.9f, 0}}, 0.06f, 0.035f, 6)).paint(kBark))
        .add(blob({0.17f, 0.09f, 0.025f}, {-0.55f, 1.95f, 0}).paint(Color::hex(0x4CAF3F)))
        .add(cylinder(0.125f, 0.6f, 7, 0.02f).paint(kRed).move({0.015f, 2.3f, 0}));
}

Mesh scytheMallet() {
    constexpr Color kNight = Color::hex(0x4A3566);
    // The blade sweeps away towards +x, behind the blow. Its blunt end at x = -0.2 is buried in
    // the skull.
    const Mesh blade = extrude({{-0.2f, 0.3f},
                                {0.5f, 0.16f},
                                {1.1f, 0.26f},
                                {1.55f, 0.6f},
                                {1.8f, 1.1f},
                                {1.74f, 0.4f},
                                {1.3f, -0.12f},
                                {0.6f, -0.34f},
                                {-0.2f, -0.28f}},
                               0.09f, 0.035f);
    // The skull does the striking: its front is at -0.33 - 0.42 = -0.75, the reach of the head.
    Mesh skull = blob({0.42f, 0.38f, 0.35f}, {-0.33f, 0.04f, 0})
                     .add(roundedBox({0.36f, 0.3f, 0.4f}, 0.08f).move({-0.5f, -0.22f, 0}))
                     .paint(kIvory);
    skull.addMirrored(blob({0.09f, 0.11f, 0.09f}, {-0.61f, 0.06f, 0.17f}).paint(kInk), kForward);
    const auto snath = roundCorners({{0, 0, 0}, {0.16f, 1.1f, 0}, {-0.14f, 2.1f, 0}, {0, 3.1f, 0}}, 0.45f);
    return skull.add(Mesh{blade}.gradient(kSteel, kWhite))
        .add(tube(snath, 0.085f, 8, Ends::Round).paint(kNight))
        .add(tube({{-0.06f, 1.85f, 0}, {0.42f, 1.98f, 0}}, 0.065f, 8, Ends::Round).paint(Color::hex(0xA45CFF)));
}

Mesh warHammerMallet() {
    constexpr Color kIron = Color::hex(0x66727F);
    Mesh hammer = roundedBox({1.1f, 0.62f, 0.62f}, 0.06f).paint(kIron);
    // The front of this block is at -0.55 - 0.2 = -0.75, where a mallet must strike. The spike
    // opposite may go further, to 1.27, since it is at the back.
    hammer.add(roundedBox({0.4f, 0.86f, 0.86f}, 0.11f).paint(kSteel).move({-0.55f, 0, 0}));
    hammer.add(cone(0.38f, 0.75f, 4).flat().paint(kSteel).point(kRight).move({0.52f, 0, 0}));
    hammer.add(roundedBox({0.42f, 0.74f, 0.74f}, 0.05f).paint(kBrass));
    hammer.addMirrored(icosphere(0.14f, 0).flat().paint(kRed).move({0, 0, 0.36f}), kForward);
    for (const float y : {0.37f, 1.2f, 2.02f})
        hammer.add(cylinder(0.14f, 0.14f, 8, 0.03f).paint(kBrass).move({0, y, 0}));
    return hammer.add(handle(kIron, Color::hex(0x8E2F2F)))
        .add(cone(0.15f, 0.35f, 4).flat().paint(kBrass).move({0, 3.03f, 0}));
}

Mesh cog(float radius) {
    // Teeth are centred on the rim and reach from 0.75 to 1.25 of the radius, so their inner half
    // is anchored in the disc. The hub is added after the brass paint to keep its own colour.
    const Mesh tooth = box({radius * 0.36f, 0.07f, radius * 0.5f}).move({0, 0.04f, radius});
    return cylinder(radius, 0.08f, 12)
        .addAround(tooth, 8)
        .paint(kBrass)
        .add(cylinder(radius * 0.35f, 0.13f, 8).paint(kInk));
}

// Shared by the mesh and by `puffSteam`, so that the steam follows if the funnel is moved or made
// taller.
constexpr Vec3 kFunnel{0.45f, 0.3f, 0};
constexpr float kFunnelHeight = 0.55f;

Mesh steampunkMallet() {
    constexpr Color kCopper = Color::hex(0xC8703F);
    Mesh engine = barrel(0.38f, -0.6f, 0.6f, 0.05f).paint(kCopper);
    engine.addMirrored(barrel(0.43f, 0.58f, kMalletHeadReach, 0.04f).paint(kBrass), kRight);
    // The rivets are set in a circle around y, the axis `addAround` uses, and the finished circle
    // is then pointed along x to sit on the barrel.
    const Mesh rivets = Mesh{}.addAround(icosphere(0.035f, 0).move({0.385f, 0.48f, 0}), 10).paint(kBrass).point(kRight);
    engine.addMirrored(rivets, kRight);
    // The centres are about 0.375 apart, more than the radii together (0.33) but less than the
    // tips of the teeth would need (0.41), so the teeth reach between each other while the discs
    // stay apart. They are laid on top of the barrel and then turned to its side.
    engine.addMirrored(cog(0.21f).move({-0.13f, 0.35f, 0}).add(cog(0.12f).move({0.24f, 0.35f, 0.06f})).turn({90, 0, 0}),
                       kForward);
    // The last point returns to the axis 0.1 below the rim, so the funnel looks hollow but is
    // closed.
    engine.add(lathe({{0.09f, 0}, {0.09f, 0.3f}, {0.17f, 0.48f}, {0.15f, kFunnelHeight}, {0, 0.45f}}, 10)
                   .paint(kInk)
                   .move(kFunnel));
    engine.add(tube(roundCorners({{-0.4f, 0.3f, 0}, {-0.4f, 1.2f, 0}, {0, 1.2f, 0}}, 0.2f), 0.05f, 8).paint(kCopper));
    // The needle is shifted off the centre before it is turned, so it swings about the middle of
    // the dial.
    const Mesh gauge = cylinder(0.22f, 0.14f, 14, 0.02f)
                           .paint(kBrass)
                           .add(cylinder(0.17f, 0.15f, 14).paint(kIvory))
                           .add(box({0.14f, 0.02f, 0.03f}).paint(kRed).move({0.05f, 0.155f, 0}).turn({0, 50, 0}));
    return engine.add(handle(kBrass, kBark)).addMirrored(Mesh{gauge}.point(kForward).move({0, 1.55f, 0}), kForward);
}

void puffSteam(GameObject& look) {
    // The rim of the funnel: (0.45, 0.3, 0) raised by 0.55 gives (0.45, 0.85, 0).
    GameObject& steam = look.createChild("Steam").setLocalPosition(kFunnel + kUp * kFunnelHeight);
    steam.add<ParticleEmitter>(ParticleStyle{.burst = 0,
                                             .rate = 7,
                                             .playOnStart = true,
                                             .life = {0.7f, 1.1f},
                                             .speed = {0.5f, 0.9f},
                                             .cone = 14,
                                             .size = {0.16f, 0.24f},
                                             .endScale = 2.6f});
    look.add<shell::SteampunkParticleControllerStore>();
}

// The first entry is the fallback of `malletModel`, so the basic mallet has to stay in front.
constexpr std::array kModels{
    MalletModel{"BasicMallet", basicMallet},
    MalletModel{"RectangleMallet", rectangleMallet},
    MalletModel{"MericaMallet", mericaMallet},
    MalletModel{"FlamingoMallet", flamingoMallet},
    MalletModel{"WhiteRabbitMallet", whiteRabbitMallet},
    MalletModel{"DIYMallet", diyMallet},
    MalletModel{"ScytheMallet", scytheMallet},
    MalletModel{"WarHammerMallet", warHammerMallet},
    MalletModel{"SteampunkMallet", steampunkMallet, puffSteam},
};

}  // namespace

// Compares exactly, so "DIYMallet" needs its capitals. The reference points into the constant
// table and may be kept.
const MalletModel& malletModel(std::string_view type) {
    const auto found = std::ranges::find(kModels, type, &MalletModel::type);
    return found == kModels.end() ? kModels.front() : *found;
}

}  // namespace varlo::content
