/*
 * Models farmyard and desert props in code and lists them in one table. A builder takes a
 * PropLook, paints and joins simple solids, and returns a single mesh; the look supplies the main
 * colour, and its variant reshapes the bales and the mesa. The ground is y = 0, so parts that
 * start lower are buried in it. kProps ties each builder to its name and size, and ranchProps
 * hands the table out.
 */
#include "content/props/parts.h"

namespace varlo::content::props {
namespace {

constexpr Color kHay = Color::hex(0xFFD45E);
constexpr Color kSlate = Color::hex(0x6E7385);

/// A white frame with a cross in it, facing -z.
Mesh bracedDoor(const Vec2& size, const Vec3& centre, const Color& color) {
    constexpr float kBoard = 0.4f;
    // The tilt is in degrees, as turn expects. A barn door of 4 by 6.4 gives atan2(6, 3.6), about
    // 59 degrees; the square loft door gives 45.
    const float slant = std::atan2(size.y - kBoard, size.x - kBoard) * kRadToDeg;
    Mesh mesh = box({size, 0.3f}).paint(kChalk).add(panel(size - 2 * kBoard, {0, 0, -0.19f}, color.shaded(0.85f)));
    // The mirror image is the cross's other arm. Mirroring comes before the move, while x = 0 is
    // still the door's middle.
    return mesh
        .addMirrored(panel({glm::length(size - 2 * kBoard), kBoard}, {0, 0, -0.24f}, kChalk).turn({0, 0, slant}),
                     kRight)
        .move(centre);
}

Mesh barn(const PropLook& look) {
    Mesh mesh = extrude({{-9, -1}, {9, -1}, {9, 7}, {6, 12}, {0, 14.5f}, {-6, 12}, {-9, 7}}, 22)
                    .gradient(look.color.shaded(0.88f), look.color);
    // Cross-section of one roof half. It starts and ends on x = 0, so the mirrored half meets it
    // at the ridge; the eaves reach x = 10.1, half the 20.2 width in kProps.
    const std::vector<Vec2> slope{{0, 14.5f}, {6, 12}, {9.5f, 6.2f}, {10.1f, 6.5f}, {6.4f, 12.6f}, {0, 15.2f}};
    mesh.addMirrored(extrude(slope, 23.4f).paint(kSlate).add(extrude(slope, 0.4f).paint(kChalk).move({0, 0, -11.8f})),
                     kRight);
    mesh.addMirrored(
        bracedDoor({4, 6.4f}, {2, 3.2f, -11}, look.color).add(block({0.5f, 7, 0.5f}, {8.85f, 0, -10.85f}, kChalk)),
        kRight);
    mesh.add(bracedDoor({3.2f, 3.2f}, {0, 10, -11}, look.color));
    // Here x is a place along the barn's length: the window is made at z = -9, and the quarter
    // turn carries it onto a side wall, which is 9 from the middle.
    for (const float x : {-6.0f, 0.0f, 6.0f}) mesh.addMirrored(window({2, 2}, {x, 3.8f, -9}).turn({0, 90, 0}), kRight);
    return mesh.add(gabled({2.2f, 2, 2.2f}, 0.9f, kChalk, kSlate).move({0, 15, -3}));
}

Mesh silo(const PropLook& look) {
    Mesh mesh = pillar(4, 17, {0, -1, 0}, look.color, 12).add(lathe(arc({0, 16}, 4.3f, 0, 90, 3), 12, 180).paint(kRed));
    for (const float y : {3.0f, 7.0f, 11.0f, 15.5f})
        mesh.add(lathe({{4.12f, y}, {4.12f, y + 0.4f}}, 12).paint(look.color.shaded(0.72f)));
    return mesh;
}

Mesh windmillTower(const PropLook& look) {
    // A point on one leaning leg: 2.34 out in x and z at y = -1, but 0.38 at y = 13. The braces
    // use it too, so they stay attached if the lean changes.
    const auto legAt = [](float y) { return Vec3{2.2f - y * 0.14f, y, 2.2f - y * 0.14f}; };
    const Vec3 across{-1, 1, 1};
    Mesh side = rod(legAt(-1), legAt(13), 0.18f, kBark, 4);
    for (const float y : {0.5f, 4.5f, 8.5f})
        side.add(rod(legAt(y), legAt(y + 4) * across, 0.1f, kTimber, 3))
            .add(rod(legAt(y + 4), legAt(y + 4) * across, 0.12f, kTimber, 3));
    Mesh mesh = Mesh{}.addAround(side, 4).add(rod({0, 13.4f, -1}, {0, 13.4f, 3}, 0.22f, kSlate));
    return mesh.add(Mesh{}.addFace({{0, 13.4f, 1.4f}, {0, 14.6f, 4.4f}, {0, 12.2f, 4.4f}}, look.color).twoSided());
}

// The sails are laid out around the y axis, as addAround needs, and the last turn stands the wheel
// up to face along z. Hub and ring are added after the wedges are painted, so they stay slate. The
// hub must stay at the origin, the point the part spins about.
Mesh windmillSails(const PropLook& look) {
    const Mesh sail =
        Mesh{}.addFace({{0.5f, 0, 0.08f}, {3.7f, 0.2f, 0.62f}, {3.7f, -0.2f, -0.62f}, {0.5f, 0, -0.08f}}).twoSided();
    Mesh mesh = Mesh{}.addAround(sail, 12);
    paintWedges(mesh.turn({0, 15, 0}), 12, kChalk, look.color);
    return mesh.add(sphere(0.6f, 8).paint(kSlate)).add(torus(2.5f, 0.07f, 12, 3).paint(kSlate)).turn({90, 0, 0});
}

Vec3 turnInTheWind(float time) {
    return {0, 0, time * 55};
}

Mesh hayBale(const PropLook& look) {
    Mesh mesh = roundedBox({3, 1.6f, 1.8f}, 0.25f)
                    .roughen(0.04f, look.variant)
                    .gradient(look.color.shaded(0.82f), look.color)
                    .move({0, 0.72f, 0});
    Random random{look.variant};
    for (int i = 0; i < 7; ++i) {
        const Vec3 root{random.real(-1.3f, 1.3f), 1.45f, random.real(-0.7f, 0.7f)};
        mesh.add(
            rod(root, root + Vec3{random.real(-0.5f, 0.5f), 0.28f, random.real(-0.3f, 0.3f)}, 0.03f, look.color, 3));
    }
    // Rounding of 0.27 needs a box at least 0.54 wide, so the strap is made 0.6 wide and then
    // squeezed to 0.13. It stands 0.04 proud of the bale.
    return mesh.addMirrored(
        roundedBox({0.6f, 1.68f, 1.88f}, 0.27f).scale({0.22f, 1, 1}).paint(kBark).move({0.75f, 0.72f, 0}), kRight);
}

Mesh hayRoll(const PropLook& look) {
    // Half the roll, from its end at y = -1.1 to its middle. The points that share that height add
    // no shape; they cut the end into rings that can be shaded separately.
    Mesh mesh = lathe(
        {{0, -1.1f}, {0.35f, -1.1f}, {0.55f, -1.1f}, {0.85f, -1.1f}, {1.05f, -1.1f}, {1.3f, -0.9f}, {1.3f, 0}}, 10);
    mesh.paintFaces([&](const Vec3& p) {
        const float out = glm::length(flat(p));
        return look.color.shaded(out < 0.3f || (out > 0.55f && out < 0.82f) ? 0.8f : 1);
    });
    return Mesh{}.addMirrored(mesh, kUp).turn({90, 0, 0}).move({0, 1.2f, 0});
}

Mesh trough(const PropLook& look) {
    Mesh mesh = Mesh{}.addMirrored(block({4.8f, 1.3f, 0.22f}, {0, -0.1f, 0.8f}, look.color), kForward);
    mesh.addMirrored(block({0.3f, 1.5f, 2}, {2.35f, -0.1f, 0}, look.color.shaded(0.8f)), kRight);
    return mesh.add(plane({4.6f, 1.5f}).paint(Color::hex(0x58BDF0)).move({0, 1.02f, 0}));
}

Mesh barrel(const PropLook& look) {
    Mesh mesh = lathe(
        {{0.68f, 0}, {0.8f, 0.35f}, {0.84f, 0.52f}, {0.9f, 1}, {0.84f, 1.48f}, {0.8f, 1.65f}, {0.68f, 2}, {0, 1.94f}},
        10);
    return mesh.paintFaces(
        [&](const Vec3& p) { return std::abs(std::abs(p.y - 1) - 0.565f) < 0.085f ? kSlate : look.color; });
}

Mesh cow(const PropLook& look) {
    Mesh mesh = block({3.8f, 1.9f, 1.9f}, {0, 1, 0}, kChalk, 0.45f);
    // The cow looks along -x, so its paired parts differ in z and are mirrored with kForward.
    Mesh side = block({0.5f, 1.3f, 0.5f}, {-1.2f, -0.2f, 0.55f}, kChalk)
                    .add(block({0.5f, 1.3f, 0.5f}, {1.2f, -0.2f, 0.55f}, kChalk));
    side.add(lump({0.65f, 0.5f, 0.12f}, {0.7f, 2.1f, 0.92f}, look.color, 1, 0))
        .add(lump({0.45f, 0.4f, 0.12f}, {-0.7f, 1.8f, 0.92f}, look.color, 2, 0));
    side.add(cone(0.14f, 0.55f, 4).paint(kYellow).move({-2.1f, 3.3f, 0.4f}))
        .add(block({0.2f, 0.3f, 0.5f}, {-2, 2.9f, 0.85f}, look.color));
    side.add(icosphere(0.12f, 0).paint(kInk).move({-2.8f, 3, 0.35f}));
    mesh.addMirrored(side, kForward).add(block({1.3f, 1.4f, 1.3f}, {-2.2f, 2, 0}, kChalk, 0.25f));
    return mesh.add(block({0.7f, 0.75f, 1.2f}, {-2.9f, 2, 0}, kPink, 0.2f))
        .add(rod({1.9f, 2.6f, 0}, {2.2f, 1.3f, 0}, 0.08f, look.color, 3));
}

Mesh tractor(const PropLook& look) {
    Mesh mesh = block({5, 1.5f, 2}, {-0.4f, 1.1f, 0}, look.color, 0.25f)
                    .add(block({1.9f, 1.8f, 1.8f}, {1.1f, 2.6f, 0}, kGlass));
    mesh.add(block({2.5f, 0.3f, 2.4f}, {1.1f, 4.4f, 0}, look.color, 0.1f))
        .add(pillar(0.14f, 1.6f, {-1.6f, 2.6f, 0.5f}, kInk, 5));
    return mesh.addMirrored(
        wheel(1.5f, 0.9f, {1.3f, 1.5f, 1.45f}, kYellow).add(wheel(0.85f, 0.6f, {-2, 0.85f, 1.3f}, kYellow)), kForward);
}

Mesh cactus(const PropLook& look) {
    const auto arm = [](float side, float y) {
        return tube(roundCorners({{0, y, 0}, {side * 1.6f, y, 0}, {side * 1.6f, y + 2, 0}}, 0.7f, 2), 0.42f, 6,
                    Ends::Round);
    };
    Mesh mesh = tube({{0, -0.5f, 0}, {0, 6, 0}}, 0.65f, 7, Ends::Round).add(arm(1, 2.2f)).add(arm(-1, 3.2f));
    return mesh.flat().gradient(look.color.shaded(0.8f), look.color);
}

Mesh sunflower(const PropLook& look) {
    Mesh head = polygon(star(9, 0.62f, 0.36f)).twoSided().paint(look.color).add(cone(0.3f, 0.12f, 6).paint(kBark));
    Mesh mesh = rod({}, {0, 1.95f, 0}, 0.06f, kLeaf, 3).add(head.turn({-65, 0, 0}).move({0, 1.95f, -0.08f}));
    return mesh.addAround(
        Mesh{}.addFace({{0, 0.8f, 0}, {0.4f, 1.2f, 0.15f}, {0.75f, 1.1f, 0}, {0.45f, 0.85f, -0.15f}}, kLeaf).twoSided(),
        2);
}

Mesh mesa(const PropLook& look) {
    Mesh mesh =
        lathe({{56, -25}, {36, 14}, {31, 17}, {30, 27}, {28, 31}, {27, 44}, {0, 45}}, 8).roughen(2, look.variant);
    return mesh
        .paintFaces([&](const Vec3& p) {
            // The light band from 27 to 31 follows the ledge in the profile. The stretch below
            // comes last: variant 0 keeps the shape, variant 2 makes it 1.5 times as long in x.
            return look.color.shaded(p.y > 27 && p.y < 31 ? 1.2f : p.y < 15 ? 1.08f : 0.95f);
        })
        .scale({1 + 0.25f * static_cast<float>(look.variant), 1, 1});
}

// Values are matched by position, so the windmill has to spell out PropKind::Solid to reach the
// moving part after it. The sails' pivot, {0, 13.4, -1.1}, lies just off the front end of the
// tower's axle; move both together.
constexpr Prop kProps[] = {
    {"barn", barn, {20.2f, 18, 24}, Footing::Square, Color::hex(0xD9433B)},
    {"silo", silo, {8.6f, 20.3f, 8.6f}, Footing::Round, kSteel},
    {"windmill",
     windmillTower,
     {5, 17, 7},
     Footing::Square,
     kRed,
     PropKind::Solid,
     {windmillSails, {0, 13.4f, -1.1f}, turnInTheWind}},
    {"hayBale", hayBale, {3, 1.5f, 1.8f}, Footing::Square, kHay},
    {"hayRoll", hayRoll, {2.5f, 2.5f, 2.2f}, Footing::Square, kHay},
    {"trough", trough, {5, 1.3f, 1.9f}, Footing::Square, kTimber},
    {"barrel", barrel, {1.7f, 2, 1.7f}, Footing::Round, Color::hex(0xB5713F)},
    {"cow", cow, {5.6f, 3.8f, 2.2f}, Footing::Square, kInk},
    {"tractor", tractor, {5.8f, 4.7f, 3.9f}, Footing::Square, kLeaf},
    {"cactus", cactus, {4, 6.6f, 4}, Footing::Round, Color::hex(0x55B060)},
    {"sunflower", sunflower, {1.3f, 2.55f, 1.3f}, Footing::Square, kYellow},
    {"mesa", mesa, {120, 45, 120}, Footing::Round, Color::hex(0xD9784A)},
};

}  // namespace

std::span<const Prop> ranchProps() {
    return kProps;
}

}  // namespace varlo::content::props
