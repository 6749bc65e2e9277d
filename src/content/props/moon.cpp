/*
 * Builds space-age props from the shared parts, with a porthole and a dish as local parts that
 * several of them reuse. What repeats around a prop is made once and then copied around the y
 * axis. The radar is split in two: the mast is its fixed mesh, and the dish is a moving part that
 * sweep turns. The table lists the makers, and moonProps returns a view of it.
 */
#include "content/props/parts.h"

namespace varlo::content::props {
namespace {

constexpr Color kHull = Color::hex(0xF2F4FA);
constexpr Color kFoil = Color::hex(0xF5B93A);
constexpr Color kPlasma = Color::hex(0x6FF3FF);
constexpr Color kSolar = Color::hex(0x2F4FB8);

// Built flat and facing up, then turned to face -z. The move must come last, as the turn is about
// the origin.
Mesh porthole(float radius, const Vec3& centre) {
    Mesh mesh = torus(radius, radius * 0.2f, 10, 4)
                    .paint(kStone)
                    .add(disc(radius, 10).paint(kPlasma).move({0, 0.05f, 0}).material(kGlowing));
    return mesh.turn({-90, 0, 0}).move(centre);
}

// All sizes follow the radius, so the lander's 1.3 and the radar's 3.8 give the same shape.
Mesh dish(float radius) {
    Mesh mesh = lathe({{0, 0}, {radius * 0.55f, radius * 0.12f}, {radius, radius * 0.42f}}, 12).twoSided().paint(kHull);
    mesh.add(rod({}, {0, radius * 0.8f, 0}, radius * 0.03f, kStone, 3));
    return mesh.add(icosphere(radius * 0.09f, 0).paint(kRed).move({0, radius * 0.8f, 0}).material(kGlowing))
        .turn({-50, 0, 0});
}

Mesh lander(const PropLook& look) {
    Mesh mesh = cylinder(3.4f, 2.6f, 8, 0.3f).roughen(0.07f).paint(look.color).move({0, 2.4f, 0});
    mesh.add(cone(1.4f, 1.4f, 8, 0.6f).paint(kInk).move({0, 1, 0}));
    mesh.add(lathe({{2.2f, 5}, {2.8f, 6}, {2.6f, 7.6f}, {1.2f, 8.9f}, {0, 9}}, 8).flat().paint(kHull));
    Mesh leg =
        rod({3.1f, 4.4f, 0}, {5.8f, 0.1f, 0}, 0.2f, kSteel).add(rod({3, 2.6f, 0}, {5, 1.4f, 0}, 0.12f, kSteel, 4));
    // The leg is built along x and turned 45 degrees, so the four copies stand between the
    // portholes. The foot's centre lands at 5.8 * 0.707 = 4.1 on both axes, and its radius of 0.9
    // takes it to 5, half the width in the table.
    mesh.addAround(leg.add(cylinder(0.9f, 0.6f, 8).paint(look.color).move({5.8f, -0.35f, 0})).turn({0, 45, 0}), 4);
    return mesh.addAround(porthole(0.65f, {0, 6.8f, -2.72f}), 4)
        .add(dish(1.3f).move({1.2f, 9.4f, 0}))
        .add(rod({1.2f, 8, 0}, {1.2f, 9.4f, 0}, 0.08f, kSteel));
}

Mesh rocket(const PropLook& look) {
    Mesh mesh =
        lathe({{0, 2.4f}, {1.9f, 2.4f}, {2.6f, 4.5f}, {3.1f, 9}, {2.9f, 13}, {2.2f, 16}, {1.2f, 18.4f}, {0, 20}}, 12);
    // Must run before the fins are added, since it would repaint them too. The limits 4.5 and 16
    // are heights in the profile, so the colour changes exactly on an edge.
    mesh.paintFaces([&](const Vec3& p) { return p.y > 16 || p.y < 4.5f ? look.color : kHull; });
    mesh.addAround(extrude({{2.2f, 3.2f}, {4.4f, 1.8f}, {5, -0.5f}, {5.8f, 3}, {2.8f, 8}}, 0.5f)
                       .paint(look.color)
                       .turn({0, 45, 0}),
                   4);
    return mesh.add(cone(1.7f, 1.4f, 10, 1).paint(kInk).move({0, 1, 0})).addAround(porthole(1, {0, 12, -3}), 4);
}

Mesh dome(const PropLook& look) {
    Mesh mesh = lathe(arc({0, 1.6f}, 7, 0, 90, 4), 12).flat();
    // The arc's steps of 22.5 degrees put edges at about 4.28 and 6.55, so a single ring of faces
    // lies between the limits and turns blue.
    mesh.paintFaces([](const Vec3& p) { return p.y > 4.3f && p.y < 6.5f ? Color::hex(0x58B8E8) : kHull; });
    mesh.add(pillar(7.3f, 2.8f, {0, -1, 0}, look.color, 12)).add(block({4, 4.6f, 4}, {0, -1, -7}, kHull, 0.7f));
    mesh.add(porthole(0.9f, {0, 1.9f, -9})).add(rod({0, 8.4f, 0}, {0, 11, 0}, 0.08f, kSteel, 3));
    return mesh.add(icosphere(0.3f, 0).paint(kRed).move({0, 11, 0}).material(kGlowing));
}

Mesh radarMast(const PropLook& look) {
    return cone(1.7f, 7, 6, 0.4f).flat().paint(look.color).move({0, -1, 0});
}

Mesh radarDish(const PropLook&) {
    return dish(3.8f);
}

// The yaw grows without end at 14 degrees per unit of time, one full turn in about 25.7.
Vec3 sweep(float time) {
    return {0, time * 14, 0};
}

Mesh solarPanel(const PropLook&) {
    Mesh cells = heightField(5, 3, {4.4f, 2.2f}, [](int, int) { return 0.08f; });
    // Must come before the move that centres the cells. The cast cuts towards zero, so centred
    // faces at x = -0.55 and 0.55 would both give 0 and two columns would merge; measured from the
    // corner, 0.55 and 1.65 give 0 and 1.
    cells.paintFaces([](const Vec3& p) {
        return kSolar.shaded((static_cast<int>(p.x / 1.1f) + static_cast<int>(p.z / 1.1f)) % 2 ? 1 : 1.3f);
    });
    Mesh mesh =
        box({4.7f, 0.12f, 2.5f}).paint(kHull).add(cells.move({-2.2f, 0, -1.1f})).turn({-40, 0, 0}).move({0, 1.6f, 0});
    return mesh.add(pillar(0.15f, 2, {0, -0.5f, 0}, kSteel, 5));
}

Mesh rover(const PropLook& look) {
    Mesh mesh =
        block({3.8f, 0.8f, 1.9f}, {0, 0.65f, 0}, kHull, 0.2f).add(block({2, 0.1f, 2.3f}, {0.7f, 1.5f, 0}, kSolar));
    for (const float x : {-1.45f, 0.0f, 1.45f})
        mesh.addMirrored(wheel(0.55f, 0.4f, {x, 0.52f, 1.1f}, look.color), kForward);
    mesh.add(rod({-1.2f, 1.4f, 0}, {-1.2f, 2.1f, 0}, 0.09f, kSteel))
        .add(block({0.5f, 0.5f, 1}, {-1.2f, 2.05f, 0}, look.color, 0.1f));
    return mesh.addMirrored(sphere(0.16f, 6).paint(kPlasma).move({-1.45f, 2.3f, 0.24f}).material(kGlowing), kForward);
}

Mesh crystals(const PropLook& look) {
    Random random{look.variant};
    const auto crystal = [&](float length) {
        Mesh mesh = lathe({{0.2f, -0.3f}, {0.36f, length * 0.75f}, {0, length}}, 5)
                        .flat()
                        .gradient(look.color.shaded(0.55f), lerp(look.color, kWhite, 0.5f));
        // Bakes a side light into the colour, from 0.74 to 1.06 by the normal. This happens before
        // the crystal is turned, so the bright side turns with it.
        for (Vertex& vertex : mesh.vertices) vertex.color = vertex.color.shaded(0.9f + 0.16f * vertex.normal.x);
        return mesh;
    };
    Mesh mesh = crystal(2.3f);
    for (int i = 0; i < 4; ++i)
        mesh.add(crystal(random.real(1, 1.7f))
                     .turn({0, 0, -25})
                     .move({0.3f, 0, 0})
                     .turn({0, 90.0f * static_cast<float>(i), 0}));
    // Glow first, stone second: the material reaches only what the mesh already holds.
    return mesh.material(kGlowing).add(lump({0.95f, 0.35f, 0.95f}, {}, kStone, look.variant, 0));
}

Mesh astronaut(const PropLook& look) {
    const auto limb = [](const std::vector<Vec3>& path) { return tube(path, 0.36f, 6, Ends::Round).paint(kHull); };
    Mesh mesh = block({1.7f, 1.7f, 1.2f}, {0, 1.3f, 0}, kHull, 0.35f)
                    .add(block({1.4f, 1.6f, 0.8f}, {0, 1.5f, 0.9f}, look.color, 0.15f));
    // The legs are mirrored, but the arms are separate because one is raised.
    mesh.addMirrored(limb({{0.45f, 1.5f, 0}, {0.55f, 0.2f, 0}}), kRight)
        .add(limb({{-0.9f, 2.6f, 0}, {-1.3f, 1.6f, 0}}));
    mesh.add(limb({{0.9f, 2.6f, 0}, {1.6f, 2.9f, 0}, {1.8f, 3.8f, 0}}))
        .add(panel({0.8f, 0.5f}, {0, 2.2f, -0.63f}, look.color));
    return mesh.add(sphere(0.95f, 10).paint(kHull).move({0, 3.7f, 0}))
        .add(sphere(0.7f, 10).scale({1.05f, 0.85f, 1}).paint(kFoil).move({0, 3.7f, -0.38f}));
}

constexpr Prop kProps[] = {
    {"lander", lander, {10, 10.5f, 10}, Footing::Square, kFoil},
    {"rocket", rocket, {8.6f, 20, 8.6f}, Footing::Square, kRed},
    {"dome", dome, {14.6f, 11.3f, 17}, Footing::Square, kOrange},
    {"radar", radarMast, {7, 10, 7}, Footing::Round, kSteel, PropKind::Solid, {radarDish, {0, 6, 0}, sweep}},
    {"solarPanel", solarPanel, {4.7f, 2.5f, 2}},
    {"rover", rover, {4, 2.2f, 2.6f}, Footing::Square, kOrange},
    {"crystals", crystals, {1.7f, 2.3f, 1.7f}, Footing::Round, Color::hex(0xB57BFF)},
    {"astronaut", astronaut, {3.8f, 4.7f, 2.4f}, Footing::Square, kOrange},
};

}  // namespace

std::span<const Prop> moonProps() {
    return kProps;
}

}  // namespace varlo::content::props
