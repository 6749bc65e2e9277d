/*
 * Models garden props, from the shed to the kennel, and lists them in a table that gardenProps
 * hands out. Flower bed and flower pot reuse other props by asking findProp for them by name, so
 * those names must be known when either is built. The swing consists of two meshes: the frame
 * stands still, and the seats hang from an anchor about which a time function turns them. Patterns
 * that depend on position are painted before the piece is moved.
 */
#include "content/props/parts.h"

namespace varlo::content::props {
namespace {

constexpr Color kTerracotta = Color::hex(0xD9744A);

Mesh shed(const PropLook& look) {
    Mesh mesh = gabled({8, 5.2f, 8}, 2.6f, look.color, Color::hex(0x8A5A52));
    // Blocks 0.08 wider than the walls stick out 0.04 on each side and read as the joints between
    // boards.
    for (const float y : {1.0f, 2.0f, 3.0f, 4.0f, 5.0f})
        mesh.add(block({8.08f, 0.08f, 8.08f}, {0, y, 0}, look.color.shaded(0.78f)));
    // Frame and door share a center, but the door is 0.1 deeper, so its face stands 0.05 ahead of
    // the frame instead of flickering in it.
    mesh.add(block({2.9f, 4.6f, 0.3f}, {-1.6f, 0, -4}, kChalk)).add(block({2.3f, 4.3f, 0.4f}, {-1.6f, 0, -4}, kYellow));
    // The side window is made at the front wall's distance and turned a quarter, which brings it
    // to one side; mirroring gives the other.
    return mesh.add(window({1.7f, 1.7f}, {2.1f, 3, -4}))
        .addMirrored(window({2.6f, 1.6f}, {0, 3, -4}).turn({0, 90, 0}), kRight);
}

Mesh paddlingPool(const PropLook& look) {
    Mesh mesh = torus(2.7f, 0.33f, 18, 6)
                    .paint(look.color)
                    .move({0, 0.28f, 0})
                    .add(torus(2.7f, 0.3f, 18, 6).paint(kChalk).move({0, 0.78f, 0}));
    // The water has a radius of 2.6 and the hole of the upper ring 2.4, so its edge hides inside
    // the ring. It is painted before the lift, because the height would otherwise count as
    // distance from the center.
    mesh.add(disc(2.6f, 18)
                 .paint([](const Vec3& p) { return lerp(Color::hex(0x35B4F0), kGlass, glm::length(p) / 2.6f); })
                 .move({0, 0.75f, 0}));
    // Body and head are painted together before beak and eyes bring their own colors. Placed at
    // 0.95 with a half height of 0.4, the duck dips 0.2 below the water at 0.75.
    Mesh duck = sphere(0.5f, 8).scale({1.25f, 0.8f, 1}).add(sphere(0.32f, 8).move({0.38f, 0.5f, 0})).paint(kYellow);
    duck.add(cone(0.15f, 0.32f, 5).point(kRight).paint(kOrange).move({0.62f, 0.47f, 0}));
    duck.addMirrored(icosphere(0.05f, 0).paint(kInk).move({0.57f, 0.62f, 0.2f}), kForward);
    return mesh.add(duck.move({0.6f, 0.95f, 0.3f}));
}

Mesh flowerBed(const PropLook& look) {
    Mesh mesh = block({5, 1.1f, 2.2f}, {0, -0.4f, 0}, kTimber, 0.08f)
                    .add(plane({4.6f, 1.8f}).paint(kBark.shaded(0.7f)).move({0, 0.72f, 0}));
    // The middle clump is yellow, the outer ones take the look's color. Comparing x with 0 is
    // exact here, as the list holds that very value.
    for (const float x : {-1.5f, 0.0f, 1.5f})
        mesh.add(
            findProp("tulips")->make({x == 0 ? kYellow : look.color, look.variant}).scale(0.8f).move({x, 0.7f, 0}));
    return mesh;
}

Mesh flowerPot(const PropLook& look) {
    Mesh mesh = lathe({{0.55f, 0}, {0.78f, 0.85f}, {0.88f, 0.85f}, {0.88f, 1.1f}, {0, 1.05f}}, 10).paint(kTerracotta);
    // The bush gets the whole look, color and variant, while the pot stays terracotta.
    return mesh.add(findProp("floweringBush")->make(look).scale(0.52f).move({0, 1.1f, 0}));
}

Mesh gnome(const PropLook& look) {
    Mesh mesh = lathe({{0.5f, 0}, {0.58f, 0.45f}, {0.3f, 1.05f}}, 8, 180).paint(kBlue);
    mesh.add(sphere(0.36f, 8).paint(Color::hex(0xFFD0AE)).move({0, 1.2f, 0}))
        .add(sphere(0.11f, 5).paint(kPink).move({0, 1.17f, -0.38f}));
    mesh.add(cone(0.33f, 0.7f, 6).point({0, -1, -0.45f}).paint(kWhite).move({0, 1.1f, -0.2f}));
    mesh.addMirrored(icosphere(0.04f, 0).paint(kInk).move({0.14f, 1.28f, -0.32f}), kRight);
    return mesh.add(cone(0.42f, 0.95f, 8).paint(look.color).move({0, 1.36f, 0}));
}

Mesh barbecue(const PropLook& look) {
    // While the sphere is still at the origin, y 0 is its middle, so the look's color goes to the
    // lid and ink to the bowl. The steel ring then hides the seam.
    Mesh mesh = sphere(0.95f, 12)
                    .scale({1, 0.7f, 1})
                    .paintFaces([&](const Vec3& p) { return p.y > 0 ? look.color : kInk; })
                    .move({0, 1.7f, 0});
    mesh.add(torus(0.95f, 0.05f, 12, 3).paint(kSteel).move({0, 1.7f, 0}))
        .add(block({0.5f, 0.14f, 0.14f}, {0, 2.38f, 0}, kInk));
    // The legs slope from 0.4 out at y 1.3 to 0.8 at the ground. That puts them about 0.66 out at
    // y 0.45, where the shelf of radius 0.65 meets them.
    return mesh.addAround(rod({0.4f, 1.3f, 0}, {0.8f, 0, 0}, 0.07f, kSteel), 3)
        .add(cylinder(0.65f, 0.06f, 8).paint(kSteel).move({0, 0.45f, 0}));
}

Mesh picnicTable(const PropLook& look) {
    // Seven by four points make six by three cells of 0.8, the same size as the checks, so no cell
    // is split between two colors.
    Mesh cloth = heightField(7, 4, {4.8f, 2.4f}, [](int, int) { return 0.0f; });
    cloth.paintFaces([&](const Vec3& p) {
        return (static_cast<int>(p.x / 0.8f) + static_cast<int>(p.z / 0.8f)) % 2 ? kChalk : look.color;
    });
    // The cloth lies 0.02 above the table top at 1.8, which keeps the two surfaces from
    // flickering.
    Mesh mesh = block({5, 0.2f, 2.5f}, {0, 1.6f, 0}, kTimber).add(cloth.move({-2.4f, 1.82f, -1.2f}));
    mesh.addMirrored(block({5, 0.18f, 0.8f}, {0, 0.85f, 1.8f}, kTimber), kForward);
    // Mirroring happens twice: here front to back for a pair of legs, then left to right for the
    // second trestle.
    const Mesh trestle = block({0.2f, 0.22f, 4.2f}, {1.8f, 0.63f, 0}, kBark)
                             .addMirrored(rod({1.8f, 1.6f, 0.6f}, {1.8f, -0.1f, 1.7f}, 0.15f, kBark, 4), kForward);
    return mesh.addMirrored(trestle, kRight).add(pillar(0.25f, 0.7f, {0.8f, 1.8f, 0}, kYellow));
}

Mesh swingFrame(const PropLook& look) {
    Mesh legs = Mesh{}.addMirrored(rod({3.6f, 6.5f, 0}, {3.9f, -0.5f, 2.2f}, 0.18f, look.color), kForward);
    return Mesh{}.addMirrored(legs, kRight).add(tube({{-3.9f, 6.5f, 0}, {3.9f, 6.5f, 0}}, 0.22f, 6).paint(kYellow));
}

// The origin is the point the seats hang from, so the ropes run from 0 down to -5 and a turn about
// the origin swings them. Modelled at ground height, they would circle the wrong point.
Mesh swingSeats(const PropLook&) {
    Mesh seat = block({1.9f, 0.18f, 0.8f}, {0, -5.1f, 0}, kBlue)
                    .addMirrored(rod({0.8f, 0, 0}, {0.8f, -5, 0}, 0.05f, kChalk, 3), kRight);
    return Mesh{}.addMirrored(seat.move({1.6f, 0, 0}), kRight);
}

// The seats turn up to 12 degrees either way about x, and a full swing takes 2 pi / 1.5, about
// 4.2. At 5.1 below the beam that moves them roughly 1.06 to and fro.
Vec3 swingInTheBreeze(float time) {
    return {12 * std::sin(time * 1.5f), 0, 0};
}

Mesh washingLine(const PropLook& look) {
    // The outline has its shoulders at y 0, so the shirt hangs from the line itself after the
    // turn. Using 80 degrees instead of 90 leaves it slightly off vertical.
    const Mesh shirt = polygon({{-0.7f, -1.9f},
                                {0.7f, -1.9f},
                                {0.7f, -0.7f},
                                {1.1f, -0.9f},
                                {1.3f, -0.4f},
                                {0.7f, 0},
                                {-0.7f, 0},
                                {-1.3f, -0.4f},
                                {-1.1f, -0.9f},
                                {-0.7f, -0.7f}})
                           .turn({-80, 0, 0})
                           .twoSided();
    Mesh mesh = rod({-6, 5.4f, 0}, {6, 5.4f, 0}, 0.04f, kChalk, 3)
                    .addMirrored(pillar(0.14f, 6.2f, {6, -0.5f, 0}, kTimber, 5), kRight);
    // x starts one step early, as it is raised before use: the shirts hang at -4.2, -1.4, 1.4 and
    // 4.2. The shirt is copied for each color, so the pattern stays unpainted and in place.
    float x = -7;
    for (const Color& color : {look.color, kChalk, kYellow, kBlue})
        mesh.add(Mesh{shirt}.paint(color).move({x += 2.8f, 5.4f, 0}));
    return mesh;
}

Mesh kennel(const PropLook& look) {
    // The arc ends at its left, so the left floor corner comes first; the other order would make
    // the outline cross itself.
    std::vector<Vec2> opening = arc({0, 0.7f}, 0.55f, 0, 180, 5);
    opening.insert(opening.end(), {{-0.55f, 0}, {0.55f, 0}});
    // Halving applies to the house alone and puts its front at -1.4. The opening is added
    // afterwards at full size.
    return gabled({4.8f, 3, 5.6f}, 1.6f, kChalk, look.color)
        .scale(0.5f)
        .add(extrude(opening, 0.1f).paint(kInk).move({0, 0, -1.4f}));
}

// The swing's row ends with its moving part: the mesh, the anchor at 6.5, which is the height of
// the beam, and the motion. Raising the beam means raising the anchor too.
constexpr Prop kProps[] = {
    {"shed", shed, {9.6f, 8.4f, 9.6f}, Footing::Square, Color::hex(0x6CC3C9)},
    {"paddlingPool", paddlingPool, {6, 1.7f, 6}, Footing::Round, kPink},
    {"flowerBed", flowerBed, {5, 2, 2.2f}, Footing::Square, kRed},
    {"flowerPot", flowerPot, {1.6f, 2.3f, 1.6f}, Footing::Round, kPink},
    {"gnome", gnome, {1.1f, 2.3f, 1.1f}, Footing::Round, kRed},
    {"barbecue", barbecue, {1.7f, 2.5f, 1.7f}, Footing::Round, kRed},
    {"picnicTable", picnicTable, {5, 2, 4.4f}, Footing::Square, kRed},
    {"swing",
     swingFrame,
     {8.2f, 6.7f, 4.8f},
     Footing::Square,
     kRed,
     PropKind::Solid,
     {swingSeats, {0, 6.5f, 0}, swingInTheBreeze}},
    {"washingLine", washingLine, {12.3f, 5.7f, 0.5f}, Footing::Square, kRed},
    {"kennel", kennel, {2.5f, 2.5f, 2.9f}, Footing::Square, kRed},
};

}  // namespace

std::span<const Prop> gardenProps() {
    return kProps;
}

}  // namespace varlo::content::props
