/*
 * Models the props of the club grounds, from grandstand to scoreboard, out of simple solids. The
 * grandstand draws its crowd from a generator seeded with the variant, so a given look yields the
 * same people again. The flag is split in two: the pole is the fixed mesh, and its table row
 * attaches the pennant along with the function that moves it. clubProps gives access to the table.
 */
#include <array>
#include <utility>

#include "content/props/parts.h"

namespace varlo::content::props {
namespace {

constexpr Color kClubGreen = Color::hex(0x1F7A4D);
// Bunting takes the first five in turn, so their order shows there; the crowd picks from the whole
// list.
constexpr Color kClothes[] = {kRed, kBlue, kYellow, kChalk, kPink, kOrange, Color::hex(0x8E6BE0)};
constexpr Color kSkins[] = {Color::hex(0xFFD9B8), Color::hex(0xE3A877), Color::hex(0x9C6644)};

// The generator comes by reference, so the picks made here move it on for the next spectator.
// Adding or reordering a draw changes the rest of the crowd.
Mesh spectator(Random& random) {
    const Color hair = random.pick(std::array{kInk, kBark, kYellow, kChalk});
    Mesh mesh = lathe({{0.55f, 0}, {0.5f, 0.8f}, {0, 1.2f}}, 5, 180).paint(random.pick(kClothes));
    const Color skin = random.pick(kSkins);
    // Hair covers the points where y + z passes 0.3, the top and back of the head: the crown at
    // 0.48 has hair, the face toward -z does not. The test runs before the move, relative to the
    // head's center.
    return mesh.add(
        icosphere(0.48f, 0).paint([&](const Vec3& p) { return p.y + p.z > 0.3f ? hair : skin; }).move({0, 1.45f, 0}));
}

Mesh stand(const PropLook& look) {
    Random random{look.variant};
    Mesh mesh = block({18, 7.6f, 0.4f}, {0, 0, 3.8f}, kChalk);
    mesh.add(block({18, 1.3f, 0.3f}, {0, 0, -3.9f}, look.color));
    for (const float row : {0.0f, 1.0f, 2.0f}) {
        // Seats climb toward the back, at heights 1.1, 2.3 and 3.5. seat.y is also the height of
        // the block below, which stands on the ground.
        const Vec3 seat{0, 1.1f + row * 1.2f, row * 2.4f - 2.4f};
        mesh.add(block({17.6f, seat.y, 2.4f}, {0, 0, seat.z}, kChalk.shaded(0.92f)));
        // Nine places, 1.85 apart, are filled about three times in four. With a shift of up to 0.3
        // either way, neighbors stay at least 1.25 apart, more than the 1.1 a spectator is wide.
        for (int place = -4; place <= 4; ++place)
            if (random.real(0, 1) < 0.75f)
                mesh.add(spectator(random).move(
                    seat + Vec3{static_cast<float>(place) * 1.85f + random.real(-0.3f, 0.3f), 0, 0}));
    }
    mesh.addMirrored(pillar(0.18f, 7, {8.8f, 0, -3.7f}, kChalk, 5), kRight);
    return mesh.add(awning(19, 8.6f, 1.3f, look.color).move({0, 7, -4.4f}));
}

Mesh pavilion(const PropLook& look) {
    constexpr Color kWalls = Color::hex(0xFFF3D6);
    Mesh mesh = gabled({11, 6.5f, 30}, 3.6f, kWalls, look.color).turn({0, 90, 0});
    // The center block comes forward to -1.5 - 6 = -7.5, which is where door and clock are placed.
    mesh.add(gabled({10, 7.5f, 12}, 3.8f, kWalls, look.color).move({0, 0, -1.5f}));
    mesh.add(block({3.2f, 4.8f, 0.3f}, {0, 0, -7.5f}, kClubGreen)).add(block({33, 0.6f, 16}, {0, -0.1f, -1}, kStone));
    for (const float x : {7.6f, 12.2f}) mesh.addMirrored(window({2.4f, 2.6f}, {x, 3.2f, -5.5f}), kRight);
    mesh.addMirrored(awning(9.8f, 2.6f, 0.9f, kClubGreen).move({10, 5.2f, -8.1f}), kRight);
    mesh.addMirrored(pillar(0.14f, 5.2f, {14.7f, 0, -8}, kChalk, 5), kRight);

    // The white dial is 0.3 thick against 0.2 for the green one, so it stands out instead of
    // sharing its surface. The hands are added after the turn, in upright coordinates, just in
    // front at -0.36.
    Mesh clock =
        cylinder(1.45f, 0.2f, 16).paint(kClubGreen).add(cylinder(1.2f, 0.3f, 16).paint(kWhite)).turn({-90, 0, 0});
    clock.add(panel({0.18f, 1}, {0, 0.4f, -0.36f}, kInk)).add(panel({0.8f, 0.18f}, {0.3f, 0, -0.36f}, kInk));
    mesh.add(clock.move({0, 7.6f, -7.5f})).add(block({2.4f, 2.6f, 2.4f}, {0, 11, 0}, kChalk));
    // The 45 degrees line the edges of the four-sided roof up with the square tower below.
    return mesh.add(cone(2.3f, 2.4f, 4).flat().turn({0, 45, 0}).paint(look.color).move({0, 13.6f, 0}));
}

Mesh marquee(const PropLook& look) {
    Mesh mesh = lathe({{5.2f, -0.5f}, {5.2f, 4}, {5.9f, 3.5f}, {5.9f, 4.3f}, {2.2f, 6.4f}, {0, 9}}, 16, 30);
    // The entrance is added after the wedges are painted, or they would cover its ink. It lies 0.1
    // in front of the wall.
    paintWedges(mesh, 16, look.color, kChalk).addFace({{-1.5f, 0, -5.3f}, {0, 3.6f, -5.3f}, {1.5f, 0, -5.3f}}, kInk);
    mesh.add(rod({0, 8.5f, 0}, {0, 11, 0}, 0.08f, kChalk));
    return mesh.add(Mesh{}.addFace({{0, 10, 0}, {0, 11, 0}, {2, 10.5f, 0}}, kYellow).twoSided());
}

Mesh flagpole(const PropLook&) {
    return pillar(0.12f, 8, {}, kChalk, 5).add(icosphere(0.26f, 0).paint(kYellow).move({0, 8.1f, 0}));
}

Mesh pennant(const PropLook& look) {
    Mesh mesh =
        heightField(6, 2, {3.2f, 1.8f}, [](int x, int) { return 0.22f * std::sin(static_cast<float>(x) * 1.5f); });
    // Swapping y and z stands the flat grid up, so its waves now go sideways. The height shrinks
    // along x to about 6 percent at 3.2, which makes the point.
    mesh.deform([](const Vec3& p) { return Vec3{p.x, (p.z - 0.9f) * (1 - p.x / 3.4f), p.y}; });
    return mesh.flat().twoSided().paint(look.color);
}

// Two sines at different rates keep the motion from looking regular. The angle about y stays
// between 35 - 17 = 18 and 35 + 17 = 52 degrees.
Vec3 flutter(float time) {
    return {0, 35 + 12 * std::sin(time * 2.1f) + 5 * std::sin(time * 5.3f), 0};
}

Mesh bunting(const PropLook& look) {
    constexpr int kFlags = 10;
    // The sag is 4.5 * t * (1 - t): nothing at the posts and 1.125 in the middle, where the string
    // hangs at 4.475.
    const auto hang = [](float t) { return Vec3{14 * t - 7, 5.6f - 4.5f * t * (1 - t), 0}; };
    Mesh flags;
    std::vector<Vec3> line{hang(0)};
    for (int i = 0; i < kFlags; ++i) {
        const Vec3 from = hang(static_cast<float>(i) / kFlags), to = hang(static_cast<float>(i + 1) / kFlags);
        // A flag spans 85 percent of its stretch, which leaves gaps. The variant shifts the
        // colors: with 2 the first flag is yellow.
        flags.addFace({from, lerp(from, to, 0.85f), lerp(from, to, 0.42f) - Vec3{0, 1.2f, 0}},
                      kClothes[(i + look.variant) % 5]);
        line.push_back(to);
    }
    Mesh mesh = flags.twoSided().add(tube(line, 0.04f, 3, Ends::Open).paint(kChalk));
    return mesh.addMirrored(pillar(0.13f, 5.9f, {7, 0, 0}, kChalk, 5), kRight);
}

Mesh bench(const PropLook& look) {
    Mesh mesh = block({4.6f, 0.2f, 1.4f}, {0, 1, 0}, look.color);
    for (const float y : {1.45f, 1.95f}) mesh.add(block({4.6f, 0.38f, 0.16f}, {0, y, 0.65f}, look.color));
    return mesh.addMirrored(
        block({0.25f, 1, 1.2f}, {1.9f, 0, 0}, kInk).add(block({0.25f, 2.3f, 0.16f}, {1.9f, 0, 0.8f}, kInk)), kRight);
}

Mesh topiary(const PropLook& look) {
    Mesh mesh = block({1.3f, 0.9f, 1.3f}, {}, kChalk, 0.1f).add(pillar(0.1f, 0.5f, {0, 0.9f, 0}, kBark, 4));
    return mesh.add(lump(Vec3{0.72f}, {0, 1.85f, 0}, look.color, look.variant));
}

Mesh scoreboard(const PropLook&) {
    Mesh mesh =
        block({11, 5.6f, 0.7f}, {0, 2.6f, 0}, kChalk, 0.2f).add(panel({10.2f, 4.8f}, {0, 5.4f, -0.4f}, kClubGreen));
    mesh.addMirrored(block({0.6f, 2.8f, 0.6f}, {4, 0, 0}, kChalk), kRight);
    const Lettering style{.weight = 0.2f, .depth = 0.08f, .sides = 4};
    mesh.add(letters("OPEN", style).scale(1.5f).paint(kYellow).move({0, 5.9f, -0.45f}));
    float x = -3.3f;
    // std::exchange returns the old x and stores the next, so the discs land at -3.3, -1.1, 1.1
    // and 3.3, centered on the board.
    for (const Color& side : {kOrange, kRed, kLeaf, kBlue})
        mesh.add(disc(0.8f, 12).turn({-90, 0, 0}).paint(side).move({std::exchange(x, x + 2.2f), 4.3f, -0.47f}));
    return mesh;
}

// Rows fill Prop's fields by position, so values can be left off at the end, as bunting and
// scoreboard do. The pennant's anchor of 6.9 puts its upper edge at 7.8, below the pole's top at
// 8.
constexpr Prop kProps[] = {
    {"stand", stand, {19, 8.3f, 8.6f}, Footing::Square, kBlue},
    {"pavilion", pavilion, {33, 16, 18}, Footing::Square, Color::hex(0xD9604C)},
    {"marquee", marquee, {11.8f, 11, 11.8f}, Footing::Square, kRed},
    {"flag", flagpole, {0.5f, 8.3f, 0.5f}, Footing::Square, kRed, PropKind::Solid, {pennant, {0, 6.9f, 0}, flutter}},
    {"bunting", bunting, {14.2f, 5.9f, 0.3f}},
    {"bench", bench, {4.6f, 2.3f, 1.7f}, Footing::Square, kChalk},
    {"topiary", topiary, {1.4f, 2.55f, 1.4f}, Footing::Square, kLeaf},
    {"scoreboard", scoreboard, {11, 8.2f, 0.9f}},
};

}  // namespace

std::span<const Prop> clubProps() {
    return kProps;
}

}  // namespace varlo::content::props
