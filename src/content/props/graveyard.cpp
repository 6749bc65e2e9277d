/*
 * Builds spooky scenery, one maker function for each prop, out of the shared parts and the mesh
 * kit. A maker turns a PropLook into a mesh: the colour tints the main part, and the variant sets
 * the lean, the outline or the random seed of some props. The table at the end joins makers to
 * sizes and colours. It has static storage, so pointers into the span from graveyardProps stay
 * valid.
 */
#include "content/props/parts.h"

namespace varlo::content::props {
namespace {

constexpr Color kTombstone = Color::hex(0xC3C0D6);
constexpr Color kNight = Color::hex(0x2A2040);

// Variant 1 draws the top in two arc steps instead of six, which makes it pointed. Variants 0, 1
// and 2 lean by -4, 0 and 4 degrees; the cast comes before the subtraction because an unsigned 0 -
// 1 would wrap.
Mesh gravestone(const PropLook& look) {
    std::vector<Vec2> outline = arc({0, 1.5f}, 0.85f, 0, 180, look.variant == 1 ? 2 : 6);
    outline.insert(outline.end(), {{-0.85f, 0}, {0.85f, 0}});
    Mesh stone = extrude(outline, 0.55f, 0.09f).gradient(lerp(look.color, kLeaf, 0.25f).shaded(0.75f), look.color);
    const Color carved = look.color.shaded(0.45f);
    const Mesh words =
        letters("RIP", {.weight = 0.2f, .depth = 0.05f, .sides = 3}).scale(0.5f).paint(carved).move({0, 1.15f, -0.28f});
    stone.addAround(Mesh{words}.add(panel({1, 0.08f}, {0, 0.85f, -0.29f}, carved)), 2);
    // The foot is added after the turn, so it stays level under a leaning stone.
    return stone.turn({0, 0, 4 * (static_cast<float>(look.variant) - 1)})
        .add(block({2.1f, 0.7f, 1}, {0, -0.4f, 0}, look.color.shaded(0.8f)));
}

Mesh graveCross(const PropLook& look) {
    Mesh cross =
        block({0.45f, 2, 0.4f}, {0, 0.5f, 0}, look.color).add(block({1.5f, 0.45f, 0.38f}, {0, 1.6f, 0}, look.color));
    return cross.turn({0, 0, 5 * (static_cast<float>(look.variant) - 1)})
        .add(block({1.4f, 1.1f, 1.2f}, {0, -0.4f, 0}, look.color.shaded(0.8f), 0.12f));
}

Mesh tomb(const PropLook& look) {
    Mesh mesh = block({3.8f, 1.5f, 2}, {0, -0.4f, 0}, look.color.shaded(0.82f));
    // Light for the gap under the lid: the body ends at y = 1.1, this slab at 1.18, and the lid
    // begins at 1.2.
    mesh.add(block({3.5f, 0.1f, 1.7f}, {0, 1.08f, 0}, kWhite).paint(Color::hex(0x8CFF7A)).material(kGlowing));
    Mesh lid = block({4, 0.35f, 2.2f}, {}, look.color, 0.1f);
    lid.add(block({2.4f, 0.12f, 0.3f}, {0, 0.35f, 0}, look.color.shaded(0.7f)))
        .add(block({0.3f, 0.12f, 1.3f}, {0.5f, 0.35f, 0}, look.color.shaded(0.7f)));
    return mesh.add(lid.turn({0, 14, 0}).move({0, 1.2f, 0}));
}

/// Bent onto the pumpkin's side, which faces -z.
Mesh carving(std::vector<Vec2> outline) {
    // The outline must stay where x * x + 1.4 * y * y is at most 1, or the root gives NaN. The
    // corner (0.62, -0.08) gives 0.393, so its z is -0.07 - 0.78 = -0.85.
    return polygon(std::move(outline)).turn({-90, 0, 0}).deform([](const Vec3& p) {
        return Vec3{p.x, p.y + 0.75f, -0.07f - std::sqrt(1 - p.x * p.x - p.y * p.y * 1.4f)};
    });
}

Mesh pumpkin(const PropLook& look) {
    // Eight ribs vary the radius between 0.91 and 1. The height factor shrinks towards the axis,
    // so the top is dimpled: the pole rises 0.66, a point 75 degrees up about 0.68.
    Mesh mesh = sphere(1, 16).deform([](const Vec3& p) {
        const float rib = 0.955f + 0.045f * std::cos(8 * std::atan2(p.z, p.x));
        return Vec3{p.x * rib, p.y * (0.66f + 0.18f * glm::length(flat(p))) + 0.72f, p.z * rib};
    });
    // The candle inside shows through its skin.
    mesh.smooth().paint([&](const Vec3& p) {
        return look.color.shaded(0.62f + 0.22f * p.y + 0.09f * std::cos(8 * std::atan2(p.z, p.x)));
    });
    Mesh half = carving({{0.14f, 0.08f}, {0.56f, 0.08f}, {0.38f, 0.42f}})
                    .add(carving({{0, -0.22f}, {0, -0.48f}, {0.22f, -0.45f}, {0.2f, -0.13f}}));
    half.add(carving({{0.2f, -0.26f}, {0.22f, -0.45f}, {0.45f, -0.33f}, {0.62f, -0.08f}}));
    // Two copies of the face look front and back. The material applies to the whole mesh so far,
    // skin included; the stem comes later and does not glow.
    mesh.addAround(Mesh{}.addMirrored(half, kRight).paint(Color::hex(0xFFF08A)), 2).material(kGlowing);
    return mesh.add(
        tube({{0, 1.3f, 0}, {0.04f, 1.6f, 0}, {0.22f, 1.8f, 0}}, 0.16f, 0.09f, 5).paint(kLeaf.shaded(0.8f)));
}

// Grows one limb, then calls itself for those at its end: three when forks is 2, two when it is 1,
// none at 0. The tree thus has 1 + 3 + 6 = 10 tubes. The direction must be a unit vector, as the
// length is measured along it.
void addBranch(Mesh& mesh, const Vec3& from, const Vec3& way, float radius, int forks, Random& random) {
    const auto astray = [&](float by) { return Vec3{random.real(-by, by), 0, random.real(-by, by)}; };
    const float length = 2 + radius * 4;
    const Vec3 middle = from + (way + astray(0.4f)) * length / 2.0f, to = from + way * length;
    mesh.add(tube({from, middle, to}, radius, forks > 0 ? radius * 0.6f : 0.02f, forks == 2 ? 6 : 3, Ends::Open));
    for (int i = 0; i < forks + (forks > 0); ++i) {
        const Vec3 out =
            fromEuler({0, 360.0f * static_cast<float>(i) / static_cast<float>(forks + 1) + random.real(0, 80), 0}) *
            kRight;
        // Starting 0.3 back hides the child's open end inside its parent.
        addBranch(mesh, to - way * 0.3f, normalized(way + out * 0.95f), radius * 0.52f, forks - 1, random);
    }
}

Mesh bareTree(const PropLook& look) {
    Random random{look.variant + 3};
    Mesh mesh;
    addBranch(mesh, {0, -1, 0}, kUp, 1, 2, random);
    return mesh.paint(look.color);
}

Mesh hauntedHouse(const PropLook& look) {
    const Color frame = look.color.shaded(0.5f);
    Mesh mesh = gabled({11, 9, 22}, 6, look.color, kNight).turn({0, 90, 0});
    mesh.add(gabled({9, 13, 10}, 7, look.color.shaded(1.1f), kNight).move({-3, 0, -2}));
    mesh.add(pillar(3, 18, {9, -1, -4}, look.color.shaded(0.9f), 6).flat())
        .add(cone(4.2f, 8, 6).flat().paint(kNight).move({9, 17, -4}));
    for (const Vec3& at : {Vec3{-5, 9, -7},
                           {-1, 9, -7},
                           {-3, 14.5f, -7},
                           {9, 13, -6.7f},
                           {9, 6, -6.7f},
                           {3.8f, 5, -5.5f},
                           {-9.2f, 5, -5.5f}})
        mesh.add(window({1.7f, 2.8f}, at, frame, true));
    mesh.add(block({3.2f, 5, 0.4f}, {-3, 0, -7}, kNight)).add(block({1.6f, 7, 1.6f}, {-9.5f, 11, 1}, frame));
    // Bends the finished house, so the windows stay on their walls. The shift grows with height
    // squared: 0.1 at y = 5, but 1.6 at y = 20.
    return mesh.deform([](const Vec3& p) { return p + Vec3{p.y * p.y * 0.004f, 0, 0}; });
}

Mesh crypt(const PropLook& look) {
    Mesh mesh = gabled({7, 5, 8}, 2, look.color.shaded(0.85f), look.color.shaded(0.6f));
    mesh.addMirrored(pillar(0.45f, 5, {2.8f, 0, -4.4f}, look.color), kRight)
        .add(graveCross(look).move({0, 7.4f, -3.6f}));
    return mesh.add(panel({2.6f, 4}, {0, 2, -4.05f}, kWhite)
                        .gradient(Color::hex(0xA5FF85), Color::hex(0x1E6B4A))
                        .material(kGlowing));
}

Mesh ghost(const PropLook& look) {
    std::vector<Vec2> profile = arc({0, 1.6f}, 0.9f, 0, 90, 3);
    profile.insert(profile.begin(), {{0, 0.5f}, {1.15f, 0}});
    Mesh mesh = lathe(profile, 12, 60).deform([](const Vec3& p) {
        // Only the hem lies below 0.1. Its 12 corners are 30 degrees apart, half a period of this
        // cosine, so neighbours move opposite ways.
        return p + kUp * (p.y < 0.1f ? 0.2f * std::cos(6 * std::atan2(p.z, p.x)) : 0);
    });
    mesh.addMirrored(tube({{0.7f, 1.1f, 0}, {1.5f, 1.5f, -0.3f}}, 0.3f, 0.16f, 5, Ends::Round), kRight)
        .gradient(Color::hex(0x9C8FE0), look.color);
    const Mesh hole = sphere(0.17f, 6).scale({1, 1.5f, 1}).paint(kNight);
    return mesh.addMirrored(Mesh{hole}.move({0.3f, 1.75f, -0.78f}), kRight)
        .add(Mesh{hole}.move({0, 1.2f, -0.9f}))
        .material(kGlowing);
}

// Hangs the ghost below its pivot at y = 6, so that haunt swings it like a pendulum. Its top is at
// 6 - 3 + 2.5 = 5.5, the height in the table.
Mesh hoveringGhost(const PropLook& look) {
    return ghost(look).move({0, -3, 0});
}

Mesh willOTheWisp(const PropLook&) {
    return icosphere(0.15f, 0).paint(Color::hex(0xA5FF85)).move({0, 0.3f, 0}).material(kGlowing);
}

// The three rates fit together only every 2 * pi / 0.1, so the motion repeats after about 63 units
// of time.
Vec3 haunt(float time) {
    return {6 * std::sin(time * 0.9f), 25 * std::sin(time * 0.5f), 12 * std::sin(time * 1.3f)};
}

Mesh bats(const PropLook& look) {
    Random random{look.variant};
    const Mesh wing = polygon({{0, -0.7f},
                               {0.7f, 0},
                               {1.3f, -0.4f},
                               {1.8f, 0.3f},
                               {2.8f, 0.1f},
                               {1.7f, 1.3f},
                               {0.4f, 0.5f},
                               {0.3f, 1},
                               {0, 0.7f}});
    const Mesh bat = Mesh{}.addMirrored(wing, kRight).turn({-90, 0, 0}).twoSided().paint(look.color);
    Mesh mesh;
    // Each bat is scaled and tilted before it moves out; afterwards, the tilt would swing it about
    // the origin.
    for (const float x : {-14.0f, -6.0f, 1.0f, 9.0f, 15.0f})
        mesh.add(Mesh{bat}
                     .scale(random.real(0.6f, 1.1f))
                     .turn({0, 0, random.real(-25, 25)})
                     .move({x, random.real(0, 11), 0}));
    return mesh;
}

Mesh candles(const PropLook& look) {
    Mesh mesh;
    for (const Vec3& candle : {Vec3{0, 0.7f, 0}, {0.3f, 0.45f, -0.15f}, {-0.25f, 0.3f, -0.2f}}) {
        mesh.add(pillar(0.12f, candle.y, {candle.x, 0, candle.z}, look.color, 5));
        mesh.add(lathe({{0, 0}, {0.09f, 0.1f}, {0, 0.34f}}, 4)
                     .gradient(kOrange, kLamplight)
                     .move(candle)
                     .material(kGlowing));
    }
    return mesh;
}

// For the ghost, the fixed mesh is only the small light near the ground, and the ghost itself is
// the moving part.
constexpr Prop kProps[] = {
    {"gravestone", gravestone, {2, 2.35f, 0.9f}, Footing::Square, kTombstone},
    {"graveCross", graveCross, {1.4f, 2.5f, 1.2f}, Footing::Square, kTombstone},
    {"tomb", tomb, {3.8f, 1.6f, 2}, Footing::Square, kTombstone},
    {"pumpkin", pumpkin, {2, 1.6f, 2}, Footing::Round, Color::hex(0xFF8A1E)},
    {"bareTree", bareTree, {8, 11, 8}, Footing::Round, Color::hex(0x3F2F4A)},
    {"hauntedHouse", hauntedHouse, {27, 25, 16}, Footing::Square, Color::hex(0x6D5C8F)},
    {"crypt", crypt, {8.4f, 9.9f, 9.6f}, Footing::Square, kTombstone},
    {"ghost",
     willOTheWisp,
     {3.4f, 5.5f, 3.4f},
     Footing::Square,
     kWhite,
     PropKind::Solid,
     {hoveringGhost, {0, 6, 0}, haunt}},
    {"bats", bats, {36, 12, 1}, Footing::Square, Color::hex(0x1A1230), PropKind::Sky},
    {"candles", candles, {0.9f, 1, 0.9f}, Footing::Round, kChalk},
};

}  // namespace

std::span<const Prop> graveyardProps() {
    return kProps;
}

}  // namespace varlo::content::props
