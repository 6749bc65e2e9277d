/*
 * Models the beach props in code: the builders turn a PropLook, with its color and variant, into a
 * finished mesh. Parts are mostly made around the origin, painted there and then moved into place,
 * so the order of paint, turn and move calls decides the result. Ground is at y 0, and several
 * parts reach below it to stay rooted. The table at the end pairs the builders with names and
 * sizes, and beachProps hands it out.
 */
#include "content/props/parts.h"

namespace varlo::content::props {
namespace {

constexpr Color kWetSand = Color::hex(0xE8BE78);

// Bends a flat grid, x from 0 to 4 and z from 0 to 2, into a leaf. kWidths has an entry for each
// of the five columns and ends in 0 for a pointed tip, so a longer grid would read past it. The
// spine is a parabola: at the tip out is 5.4, so a droop of 0.22 ends about 2.4 below the base,
// while 0.14 ends almost level with it.
Mesh frond(float droop, const Color& color) {
    constexpr float kWidths[] = {0.1f, 0.8f, 0.95f, 0.65f, 0};
    Mesh mesh = heightField(5, 3, {4, 2}, [](int, int) { return 0.0f; }).deform([&](const Vec3& p) {
        const float out = p.x * 1.35f, across = (p.z - 1) * kWidths[std::lround(p.x)];
        return Vec3{out, out * (0.75f - droop * out) - std::abs(across) * 0.45f, across};
    });
    // Painting follows the bend, so p.x is the stretched length, 0 to 5.4, and brightness climbs
    // from 0.85 to about 1.17.
    return mesh.flat().twoSided().paint([&](const Vec3& p) { return color.shaded(0.85f + p.x * 0.06f); });
}

Mesh palm(const PropLook& look) {
    // Variants 0, 1 and 2 shift the top by 1, 2 and 3 units, and then the cycle repeats.
    const float lean = 1 + static_cast<float>(look.variant % 3);
    std::vector<Vec3> stem;
    // Eight rings, 1.5 apart, run from y -1 to 9.5. Squaring keeps the foot nearly upright and
    // puts most of the bend near the top. The bark bands below use the same 1.5 step, so the shade
    // changes where two sections meet.
    for (int i = 0; i <= 7; ++i)
        stem.emplace_back(lean * std::pow(static_cast<float>(i) / 7, 2.0f), static_cast<float>(i) * 1.5f - 1, 0);
    Mesh mesh = tube(stem, 0.62f, 0.34f, 6, Ends::Open).paintFaces([](const Vec3& p) {
        return kTimber.shaded(static_cast<int>((p.y + 1) / 1.5f) % 2 ? 0.82f : 1);
    });
    // The first five fronds are turned by 36 degrees, half the 72 between neighbors, before the
    // second five are added, so the two sets alternate. Turning later would move both.
    Mesh crown = Mesh{}
                     .addAround(frond(0.22f, look.color.shaded(0.88f)), 5)
                     .turn({0, 36, 0})
                     .addAround(frond(0.14f, look.color), 5);
    crown.addAround(icosphere(0.42f, 0).paint(kBark).move({0.55f, -0.4f, 0}), 3);
    return mesh.add(crown.move(stem.back()));
}

Mesh towel(const PropLook& look) {
    Mesh mesh = heightField(2, 8, {2.2f, 4.2f}, [](int, int) { return 0.06f; });
    // Seven strips of 0.6 fill the 4.2 of length, and both ends get look.color. They are counted
    // before the move, while z starts at 0, because the cast rounds toward zero and would merge
    // the strips on either side of it.
    return mesh.paintFaces([&](const Vec3& p) { return static_cast<int>(p.z / 0.6f) % 2 ? kChalk : look.color; })
        .move({-1.1f, 0, -2.1f});
}

Mesh parasol(const PropLook& look) {
    Mesh shade = lathe({{3.3f, 4.2f}, {3.3f, 4.55f}, {1.9f, 5.5f}, {0, 5.9f}}, 10).flat().twoSided();
    paintWedges(shade, 10, look.color, kChalk).add(rod({0, -0.5f, 0}, {0, 6.3f, 0}, 0.09f, kChalk));
    // Pole and shade tilt together; the towel is added after the turn and so stays flat.
    return shade.turn({0, 0, 10}).add(towel({look.variant % 2 ? kYellow : kBlue}).move({1.5f, 0, 0}));
}

Mesh sandcastle(const PropLook& look) {
    const auto turret = [&](float radius, float height) {
        Mesh tower = lathe({{radius * 1.2f, -0.3f}, {radius, height}, {0, height}}, 7)
                         .gradient(look.color.shaded(0.88f), look.color);
        return tower.addAround(block({radius * 0.4f, 0.2f, radius * 0.6f}, {radius * 0.76f, height, 0}, look.color), 4);
    };
    Mesh mesh =
        block({2.3f, 1.1f, 2.3f}, {0, -0.3f, 0}, look.color).addAround(turret(0.42f, 1.15f).move({1.05f, 0, 1.05f}), 4);
    // The doors lie at z -1.17, 0.02 in front of the wall at -1.15, so they do not flicker against
    // it.
    mesh.add(turret(0.62f, 1.75f))
        .addAround(panel({0.5f, 0.6f}, {0, 0.28f, -1.17f}, kBark), 2)
        .add(rod({0, 1.7f, 0}, {0, 2.6f, 0}, 0.03f, kChalk, 3));
    return mesh.add(Mesh{}.addFace({{0, 2.15f, 0}, {0, 2.6f, 0}, {0.55f, 2.38f, 0.45f}}, kRed).twoSided());
}

Mesh bucket(const PropLook& look) {
    Mesh mesh = lathe({{0.52f, 0}, {0.72f, 1.15f}, {0.78f, 1.25f}, {0.66f, 1.25f}}, 10).paint(look.color);
    // The sand starts below the rim, and its radius of 0.68 passes the lip's 0.66, so its edge is
    // hidden from above.
    mesh.add(cone(0.68f, 0.3f, 10).paint(kWetSand).move({0, 1.1f, 0}))
        .add(rod({0.1f, 1.1f, 0}, {0.4f, 2.1f, 0}, 0.07f, kYellow));
    return mesh.add(torus(0.18f, 0.06f, 8, 4).turn({90, 0, 0}).paint(kYellow).move({0.45f, 2.25f, 0}));
}

Mesh swimRing(const PropLook& look) {
    // The tube is 0.42 thick but lifted by 0.36, so the ring sinks 0.06 into the ground. Sixteen
    // segments divide evenly into eight wedges.
    return paintWedges(torus(1, 0.42f, 16, 6).move({0, 0.36f, 0}), 8, look.color, kChalk);
}

Mesh starfish(const PropLook& look) {
    const std::vector<Vec2> outline = star(5, 0.5f, 0.2f);
    Mesh mesh;
    for (size_t i = 0; i < outline.size(); ++i) {
        // The remainder joins the last point to the first and closes the star.
        const Vec2 &from = outline[i], &to = outline[(i + 1) % outline.size()];
        mesh.addFace({{0, 0.17f, 0}, {to.x, 0.03f, to.y}, {from.x, 0.03f, from.y}}, look.color);
    }
    return mesh;
}

Mesh crab(const PropLook& look) {
    // Claw, legs and eye are modelled for the right half, and addMirrored supplies the left.
    Mesh side = rod({0.5f, 0.5f, -0.2f}, {0.95f, 0.85f, -0.4f}, 0.08f, look.color, 3)
                    .add(lump({0.26f, 0.34f, 0.2f}, {1, 1.05f, -0.42f}, look.color, 1, 0));
    for (const float z : {-0.2f, 0.1f, 0.4f})
        side.add(tube({{0.5f, 0.4f, z}, {1, 0.45f, z * 1.4f}, {1.15f, 0, z * 1.6f}}, 0.06f, 3, Ends::Open)
                     .paint(look.color));
    side.add(sphere(0.15f, 6).move({0.22f, 0.92f, -0.3f}))
        .add(icosphere(0.07f, 0).paint(kInk).move({0.22f, 0.94f, -0.42f}));
    return sphere(0.7f, 8).scale({1, 0.55f, 0.8f}).paint(look.color).move({0, 0.5f, 0}).addMirrored(side, kRight);
}

Mesh beachHut(const PropLook& look) {
    Mesh mesh = gabled({6, 5.4f, 6}, 2, kChalk, look.color.shaded(0.85f));
    // Strips and the gaps between them are both 0.6 wide. They lie 0.04 outside the wall, and the
    // door, which stands out 0.15, covers those behind it.
    for (const float x : {-2.4f, -1.2f, 0.0f, 1.2f, 2.4f})
        mesh.addAround(panel({0.6f, 5.4f}, {x, 2.7f, -3.04f}, look.color), 4);
    mesh.add(block({2.4f, 4.3f, 0.3f}, {0, 0, -3}, look.color));
    return mesh.add(swimRing({kRed}).scale(0.45f).turn({-90, 0, 0}).move({0, 5.9f, -3}));
}

Mesh lifeguardTower(const PropLook& look) {
    Mesh mesh = Mesh{}.addAround(
        rod({2.6f, -1.5f, 2.6f}, {2, 4, 2}, 0.2f, kChalk, 4).add(rod({2.5f, 0, 2.5f}, {-2, 3.8f, 2}, 0.1f, kChalk, 3)),
        4);
    mesh.add(block({6, 0.35f, 6}, {0, 4, 0}, kTimber))
        .add(gabled({4.2f, 2.6f, 4.2f}, 1.1f, look.color, kChalk).move({0, 5.3f, 0}));
    return mesh.addAround(window({2.4f, 1.2f}, {0, 6.6f, -2.1f}), 4);
}

Mesh surfboard(const PropLook& look) {
    // The scaled sphere is 4.4 long and its center is lifted to 1.4, so before the tilt the tail
    // is 0.8 deep in the sand and the tip at 3.6.
    Mesh mesh = sphere(1, 10).scale({0.75f, 2.2f, 0.14f}).paintFaces([&](const Vec3& p) {
        return std::abs(p.y) < 0.6f ? kChalk : look.color;
    });
    // The cast comes before the subtraction, so variant 0 leans by -5 degrees even if the variant
    // is unsigned; 1 does not lean sideways and 2 leans by 5.
    return mesh.move({0, 1.4f, 0}).turn({6, 0, 5 * (static_cast<float>(look.variant) - 1)});
}

Mesh sailboat(const PropLook& look) {
    // The hull is stretched before the mast is added; afterwards the mast would turn oval.
    Mesh mesh = lathe({{1.2f, -0.5f}, {1.9f, 1.3f}, {0, 1.3f}}, 8)
                    .scale({2.8f, 1, 1})
                    .paint(look.color)
                    .add(rod({}, {0, 12, 0}, 0.14f, kBark, 4));
    Mesh sails = Mesh{}
                     .addFace({{0.2f, 2.2f, 0}, {0.2f, 12, 0}, {5, 2.2f, 0.8f}}, kWhite)
                     .addFace({{-0.3f, 2, 0}, {-4.6f, 2, 0.4f}, {-0.3f, 10.5f, 0}}, kYellow);
    return mesh.add(sails.twoSided());
}

Mesh lighthouse(const PropLook& look) {
    std::vector<Vec2> profile;
    // Six rings from y 3 to 23 narrow from 3.6 to 2.2. The painted bands are 4 high like the
    // sections, so none is split, and the rock added last hides the foot.
    for (int i = 0; i <= 5; ++i)
        profile.emplace_back(3.6f - 0.28f * static_cast<float>(i), 3 + 4 * static_cast<float>(i));
    Mesh mesh = lathe(profile, 10).paintFaces([&](const Vec3& p) {
        return static_cast<int>((p.y - 3) / 4) % 2 ? kChalk : look.color;
    });
    mesh.add(cylinder(3.1f, 0.6f, 10).paint(kInk).move({0, 23, 0}))
        .add(pillar(1.7f, 2.6f, {0, 23.6f, 0}, kLamplight).material(kGlowing));
    mesh.add(cone(2.6f, 2.2f, 10).paint(look.color).move({0, 26.2f, 0}));
    return mesh.add(lump({13, 5.5f, 11}, {}, kStone, 1)).add(lump({6, 3.5f, 6}, {12, 0, -4}, kStone, 2, 0));
}

Mesh island(const PropLook& look) {
    Mesh mesh =
        lathe({{46, -2}, {38, 2}, {28, 11}, {13, 21}, {0, 25}}, 9).roughen(2.2f, look.variant).scale({1.5f, 1, 1});
    // Painting after the roughening lets the beach follow the finished shape: faces below 2.5
    // become sand.
    return mesh.paintFaces([&](const Vec3& p) { return p.y < 2.5f ? kWetSand : look.color; });
}

// Sizes are typed in, not measured, so a row has to change with its mesh. The lighthouse's cone,
// for example, starts at 26.2 and is 2.2 high, which gives the 28.4 here.
constexpr Prop kProps[] = {
    {"palm", palm, {9, 11, 9}, Footing::Round, Color::hex(0x45B84F)},
    {"parasol", parasol, {6.6f, 6.3f, 6.6f}, Footing::Round, kRed},
    {"towel", towel, {2.2f, 0.1f, 4.2f}, Footing::Square, kRed, PropKind::Litter},
    {"sandcastle", sandcastle, {3, 2, 3}, Footing::Square, kWetSand},
    {"bucket", bucket, {1.4f, 2.3f, 1.4f}, Footing::Round, kBlue},
    {"swimRing", swimRing, {2.8f, 0.8f, 2.8f}, Footing::Round, kRed},
    {"starfish", starfish, {1, 0.2f, 1}, Footing::Round, kOrange, PropKind::Litter},
    {"crab", crab, {1.8f, 1.3f, 1.8f}, Footing::Round, Color::hex(0xF2573F)},
    {"beachHut", beachHut, {7.3f, 8, 7.3f}, Footing::Square, kBlue},
    {"lifeguardTower", lifeguardTower, {6, 9.6f, 6}, Footing::Square, kRed},
    {"surfboard", surfboard, {1.5f, 3.6f, 0.6f}, Footing::Square, kOrange},
    {"sailboat", sailboat, {10.6f, 12, 3.8f}, Footing::Round, kRed},
    {"lighthouse", lighthouse, {30, 28.4f, 22}, Footing::Square, kRed},
    {"island", island, {138, 25, 92}, Footing::Square, kLeaf},
};

}  // namespace

// The span points into a table that lasts as long as the program, so callers may keep it.
std::span<const Prop> beachProps() {
    return kProps;
}

}  // namespace varlo::content::props
