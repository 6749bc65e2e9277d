/*
 * Builds the town's props, from houses and cars down to manhole covers, and lists them in kProps
 * for streetProps to hand out. Buildings have their front at -z, while the car drives towards -x.
 * Where a prop has a choice of roof, door, sign or height, the look's variant modulo 3 picks it,
 * so any variant number is valid. Thin details are set slightly proud of the surface behind them,
 * since faces at equal depth would flicker.
 */
#include "content/props/parts.h"

namespace varlo::content::props {
namespace {

constexpr Color kRoofs[] = {Color::hex(0xD9604C), Color::hex(0x5B6B8C), Color::hex(0x8A5A52)};
// Shared by house doors and shop trim. The lists of roofs, doors and signs are all indexed with
// variant % 3, so each needs at least three entries.
constexpr Color kDoors[] = {kBlue, kRed, Color::hex(0x1F7A4D)};

// base is the foot of the door, on the wall's surface. The coloured leaf is 0.4 deep against the
// frame's 0.3, so it shows 0.05 in front of it.
Mesh door(const Vec3& base, const Color& color) {
    return block({3, 4.7f, 0.3f}, base, kChalk)
        .add(block({2.3f, 4.3f, 0.4f}, base, color))
        .add(block({4, 0.3f, 2}, base, kStone));
}

Mesh house(const PropLook& look) {
    Mesh mesh = gabled({13, 10.5f, 12}, 4.6f, look.color, kRoofs[look.variant % 3]);
    mesh.add(door({-3.2f, 0, -6}, kDoors[look.variant % 3])).add(window({4, 2.6f}, {2.6f, 3.1f, -6}));
    mesh.addMirrored(window({2.4f, 2.6f}, {3.1f, 8, -6}), kRight).add(window({1.4f, 1.4f}, {0, 12, -6}));
    mesh.add(block({4.6f, 0.6f, 0.8f}, {2.6f, 1, -6.3f}, kLeaf))
        .add(block({13.2f, 0.35f, 12.2f}, {0, 5.5f, 0}, kChalk));
    // Both windows are made at z = -6.5, half the house's width of 13, so the quarter turn lands
    // them on a side wall. The mirror image serves the other one.
    mesh.addMirrored(window({2.4f, 2.6f}, {0, 8, -6.5f}).add(window({2.4f, 2.6f}, {0, 3.1f, -6.5f})).turn({0, 90, 0}),
                     kRight);
    return mesh.add(block({1.6f, 4, 1.6f}, {3.5f, 12, 2}, Color::hex(0xB9664F)));
}

Mesh shop(const PropLook& look) {
    constexpr const char* kSigns[] = {"CAFE", "TOYS", "PIZZA"};
    const Color trim = kDoors[look.variant % 3];
    Mesh mesh = block({14, 13, 12}, {0, -1, 0}, look.color).add(block({14.8f, 0.8f, 12.8f}, {0, 12, 0}, kChalk));
    // The roof surface lies at 12.85, just above the trim, which ends at 12.8.
    mesh.add(plane({13.4f, 11.4f}).paint(kStone.shaded(0.8f)).move({0, 12.85f, 0}));
    mesh.add(block({3, 1.2f, 2}, {3, 12.8f, 2}, kSteel));
    mesh.add(door({4.6f, 0, -6}, trim)).add(window({7.4f, 2.8f}, {-2, 2.5f, -6}));
    mesh.add(awning(13.6f, 2.4f, 0.8f, trim).move({0, 5.1f, -8.4f}))
        .add(block({9, 2.1f, 0.4f}, {0, 6.1f, -6.1f}, kChalk));
    // At z = -6.35 the letters clear the sign board, whose front is at -6.3.
    mesh.add(
        letters(kSigns[look.variant % 3], {.depth = 0.1f, .sides = 4}).scale(1.5f).paint(trim).move({0, 6.4f, -6.35f}));
    for (const float x : {-4.4f, 0.0f, 4.4f}) mesh.add(window({2, 2}, {x, 10, -6}));
    return mesh;
}

Mesh tower(const PropLook& look) {
    // Variants 0, 1 and 2 give 30, 39 and 48. The block is 6 taller but starts at -6, so its top
    // is still at height.
    const float height = 30 + 9 * static_cast<float>(look.variant % 3);
    Mesh mesh = block({16, height + 6, 16}, {0, -6, 0}, look.color)
                    .add(block({9, 3, 9}, {0, height, 0}, look.color.shaded(0.85f)));
    // Window rows are 5 apart and stop 2 short of the roof: a height of 30 gives rows at 5 to 25.
    // Four copies fit all the walls only because the plan is square.
    for (int floor = 1; static_cast<float>(floor) * 5 < height - 2; ++floor)
        mesh.addAround(panel({12.5f, 2.2f}, {0, static_cast<float>(floor) * 5, -8.15f}, kGlass.shaded(0.85f)), 4);
    return mesh;
}

Mesh car(const PropLook& look) {
    Mesh mesh = roundedBox({7, 1.3f, 3.2f}, 0.45f, 2).paint(look.color).move({0, 1.05f, 0});
    mesh.add(extrude({{-1.7f, 1.6f}, {2.7f, 1.6f}, {2.2f, 2.6f}, {-0.9f, 2.6f}}, 2.7f)
                 .gradient(kGlass.shaded(0.6f), kGlass));
    // Roof and pillar are wider than the 2.7 of the glass, so they show on its outside instead of
    // vanishing within it.
    mesh.add(block({3.4f, 0.25f, 2.9f}, {0.65f, 2.55f, 0}, look.color, 0.1f))
        .add(block({0.25f, 1, 2.78f}, {0.7f, 1.6f, 0}, look.color));
    // Lamps and wheels for one side; kForward mirrors them across the car. The bumper is mirrored
    // with kRight instead, from back to front.
    Mesh side = wheel(0.7f, 0.5f, {-2.1f, 0.7f, 1.45f}).add(wheel(0.7f, 0.5f, {2.1f, 0.7f, 1.45f}));
    side.add(sphere(0.3f, 6).paint(kLamplight).move({-3.36f, 1.2f, 1}).material(kGlowing));
    side.add(block({0.2f, 0.3f, 0.6f}, {3.44f, 1.1f, 0.9f}, kRed));
    return mesh.addMirrored(side, kForward).addMirrored(block({0.35f, 0.3f, 2.9f}, {3.45f, 0.5f, 0}, kSteel), kRight);
}

Mesh trafficCone(const PropLook& look) {
    Mesh mesh = lathe({{0.52f, 0.1f}, {0.38f, 0.62f}, {0.28f, 1}, {0.13f, 1.55f}, {0, 1.55f}}, 10);
    // The white band's limits, 0.62 and 1, are also heights in the profile, so the colour changes
    // exactly at an edge.
    mesh.paintFaces([&](const Vec3& point) { return point.y > 0.62f && point.y < 1 ? kWhite : look.color; });
    return mesh.add(block({1.15f, 0.14f, 1.15f}, {}, look.color.shaded(0.85f)));
}

Mesh roadBlock(const PropLook& look) {
    Mesh mesh = Mesh{}.addMirrored(
        block({0.3f, 2, 0.3f}, {1.6f, 0, 0}, kChalk).add(block({0.5f, 0.2f, 1}, {1.6f, 0, 0}, kInk)), kRight);
    // Five blocks 0.8 wide, centred from -1.6 to 1.6, join into a bar 4 long. Even ones take the
    // look's colour, so both ends match.
    for (int i = 0; i < 5; ++i)
        for (const float y : {0.35f, 1.25f})
            mesh.add(
                block({0.8f, 0.55f, 0.4f}, {static_cast<float>(i) * 0.8f - 1.6f, y, 0}, i % 2 ? kWhite : look.color));
    return mesh.addMirrored(sphere(0.24f, 6).paint(kYellow).move({1.6f, 2.2f, 0}).material(kGlowing), kRight);
}

Mesh streetLamp(const PropLook& look) {
    Mesh mesh =
        tube(roundCorners({{0, 0, 0}, {0, 9, 0}, {0, 9, -2.2f}}, 1.4f, 3), 0.16f, 5, Ends::Open).paint(look.color);
    // The shade and the bulb hang at z = -2.2, where the bent pipe ends. Change the three
    // together.
    mesh.add(pillar(0.32f, 1.4f, {}, look.color, 6))
        .add(cone(0.75f, 0.55f, 8, 0.25f).paint(look.color).move({0, 8.55f, -2.2f}));
    return mesh.add(sphere(0.42f, 6).paint(kLamplight).move({0, 8.5f, -2.2f}).material(kGlowing));
}

Mesh hydrant(const PropLook& look) {
    Mesh mesh =
        lathe({{0.55f, 0}, {0.38f, 0.2f}, {0.38f, 1.1f}, {0.52f, 1.2f}, {0.3f, 1.55f}, {0, 1.7f}}, 8).paint(look.color);
    return mesh.add(tube({{-0.62f, 0.8f, 0}, {0.62f, 0.8f, 0}}, 0.18f, 6).paint(kYellow));
}

Mesh letterBox(const PropLook& look) {
    Mesh mesh =
        block({0.22f, 1.6f, 0.22f}, {}, kChalk).add(block({0.8f, 0.8f, 1.3f}, {0, 1.55f, 0}, look.color, 0.22f));
    return mesh.add(block({0.08f, 0.55f, 0.3f}, {0.44f, 2, 0.2f}, kRed));
}

// The layers lie at 0.01, 0.02 and 0.03 above the ground, enough to keep them from flickering
// against it or each other.
Mesh manhole(const PropLook& look) {
    return disc(1.2f, 16)
        .paint(look.color.shaded(0.6f))
        .move({0, 0.01f, 0})
        .add(disc(1.02f, 16).paint(look.color).move({0, 0.02f, 0}))
        .addAround(plane({0.6f, 0.12f}).paint(look.color.shaded(0.6f)).move({0.55f, 0.03f, 0}), 8);
}

constexpr Prop kProps[] = {
    {"house", house, {15.2f, 16, 14.2f}, Footing::Square, Color::hex(0xFFE2A8)},
    {"shop", shop, {14.8f, 12.8f, 15}, Footing::Square, Color::hex(0xE98A6B)},
    {"tower", tower, {20, 40, 20}, Footing::Square, Color::hex(0xE6E2F0)},
    {"car", car, {7.2f, 2.6f, 3.4f}, Footing::Square, kRed},
    {"trafficCone", trafficCone, {0.9f, 1.55f, 0.9f}, Footing::Round, kOrange},
    {"roadBlock", roadBlock, {4, 2.2f, 0.8f}, Footing::Square, kOrange},
    {"streetLamp", streetLamp, {0.7f, 9.2f, 0.7f}, Footing::Square, Color::hex(0x35566B)},
    {"hydrant", hydrant, {1.1f, 1.7f, 1.1f}, Footing::Round, kRed},
    {"letterBox", letterBox, {0.9f, 2.5f, 1.3f}, Footing::Square, kBlue},
    {"manhole", manhole, {2.4f, 0.05f, 2.4f}, Footing::Round, Color::hex(0x6B7080), PropKind::Litter},
};

}  // namespace

std::span<const Prop> streetProps() {
    return kProps;
}

}  // namespace varlo::content::props
