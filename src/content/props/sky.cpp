/*
 * Builds what hangs in the sky: a cloud, a moon, two planets, a slice of stars and a balloon. Most
 * colours are computed from a point's position, which fakes light and shadow in the paint itself.
 * Cloud and stars draw random numbers seeded by the look's variant, so one variant gives the same
 * mesh each time. skyProps exposes the table of builders, all marked PropKind::Sky.
 */
#include "content/props/parts.h"

namespace varlo::content::props {
namespace {

Mesh cloud(const PropLook& look) {
    Random random{look.variant};
    Mesh mesh;
    for (const float x : {-26.0f, -13.0f, 2.0f, 16.0f, 28.0f}) {
        // Puffs shrink away from the middle: before the random factor the radius is 15.4 at x = 2
        // but 8.2 at x = -26.
        const float radius = (16 - std::abs(x) * 0.3f) * random.real(0.8f, 1.15f);
        mesh.add(icosphere(radius).move({x, radius * 0.25f, random.real(-9, 9)}));
    }
    // Flattens the underside: heights above zero stay as they are, while -10 becomes -2.
    mesh.deform([](const Vec3& point) { return Vec3{point.x, std::max(point.y, point.y * 0.2f), point.z}; });
    const Color underside{look.color.r * 0.84f, look.color.g * 0.91f, look.color.b * 0.98f};
    return mesh.paint([&](const Vec3& point) { return lerp(underside, look.color, (point.y + 2) / 10); });
}

/// A flat round spot that faces -z.
Mesh spot(float radius, const Vec3& centre, const Color& color, int sides = 20) {
    return disc(radius, sides).turn({-90, 0, 0}).paint(color).move(centre);
}

Mesh fullMoon(const PropLook& look) {
    Mesh mesh = spot(50, {}, look.color, 48).gradient(lerp(look.color, kOrange, 0.3f), look.color);
    const Color sea = lerp(look.color, Color::hex(0xD9A36B), 0.42f);
    // The third number is the crater's radius, not a depth. All craters sit at z = -3, in front of
    // the moon's disc at 0.
    for (const Vec3& crater : {Vec3{-18, 16, 11}, {16, -8, 8}, {-8, -24, 6}, {22, 24, 5}, {-32, -8, 4}, {4, 6, 3}})
        mesh.add(spot(crater.z, {crater.x, crater.y, -3}, sea));
    return mesh;
}

Mesh bluePlanet(const PropLook& look) {
    constexpr Color kLand = Color::hex(0x62C45A), kNight = Color::hex(0x0B1740);
    // A sum of two sines, so between -2 and 2. Above 0.55 is land; a stretched and shifted sample
    // above 1.45 is white, as are both poles.
    const auto swirl = [](const Vec3& p) {
        return std::sin(p.x * 0.075f + 2 * std::sin(p.y * 0.06f)) +
               std::sin(p.y * 0.09f + 1.5f * std::sin(p.z * 0.08f + 1));
    };
    Mesh mesh = icosphere(50, 3).paintFaces([&](const Vec3& point) {
        const bool white = std::abs(point.y) > 45 || swirl({point.z * 1.3f + 30, point.y * 2.2f, point.x}) > 1.45f;
        const Color day = white ? kWhite : swirl(point) > 0.55f ? kLand : look.color;
        return lerp(kNight, day, 0.75f + glm::dot(point / 50.0f, Vec3{0.75f, 0.45f, -0.35f}));
    });
    // The disc is 2.5 wider than the globe, so only a thin rim shows around it. The paint call
    // replaces the colour given to spot.
    return mesh
        .add(spot(52.5f, {}, Color::hex(0x4C8FE8), 48).paint([&](const Vec3& point) {
            return lerp(kNight, Color::hex(0x8FD4FF), 0.55f + (point.x + point.y * 0.6f) / 90);
        }))
        .turn({0, 0, 12});
}

Mesh ringedPlanet(const PropLook& look) {
    Mesh mesh = sphere(18, 20).paintFaces(
        [&](const Vec3& point) { return look.color.shaded(0.88f + 0.12f * std::sin(point.y * 0.7f)); });
    mesh.add(lathe({{34, 0}, {24, 0}}, 32).twoSided().paint(lerp(look.color, kWhite, 0.5f)));
    return mesh.turn({-16, 0, 20});
}

/// One eighth of the night sky, far along +z; eight of them at the origin go all the way round.
Mesh stars(const PropLook& look) {
    constexpr float kDistance = 800;
    Random random{look.variant};
    Mesh mesh;
    for (int i = 0; i < 55; ++i) {
        // The fifth power keeps most stars small: a draw of 0.5 gives 1.4, while 0.9 gives 3.7 and
        // passes the limit for a pointed star.
        const float size = 1.3f + 4 * std::pow(random.real(0, 1), 5.0f), height = random.real(0.15f, 1);
        Mesh twinkle = polygon(size > 3 ? star(4, size * 1.4f, size * 0.4f) : star(2, size, size));
        twinkle.turn({-90, 0, 0}).paint(look.color.shaded(random.real(0.7f, 1))).move({0, 0, kDistance});
        // Squaring the height crowds stars towards the horizon, between 1 and 45 degrees up. The
        // sideways range of 45 degrees is one eighth of a circle.
        mesh.add(twinkle.turn({-45 * height * height, random.real(-22.5f, 22.5f), 0}));
    }
    return mesh;
}

Mesh balloon(const PropLook& look) {
    std::vector<Vec2> profile = arc({0, 11}, 6, -45, 90, 6);
    // The mouth goes in front of the arc, so the profile runs from bottom to top. The ropes end at
    // the same point, radius 1.3 and height 3.
    profile.insert(profile.begin(), {1.3f, 3});
    Mesh mesh = lathe(profile, 12, 180);
    paintWedges(mesh, 12, look.color, kChalk);
    for (Vertex& vertex : mesh.vertices) vertex.color = vertex.color.shaded(0.9f + 0.12f * vertex.normal.y);
    return mesh.addAround(rod({0.8f, 1.2f, 0}, {1.3f, 3, 0}, 0.08f, kBark, 3), 4)
        .add(block({1.8f, 1.3f, 1.8f}, {}, kTimber));
}

constexpr Prop kProps[] = {
    {"cloud", cloud, {110, 22, 110}, Footing::Round, kWhite, PropKind::Sky},
    {"fullMoon", fullMoon, {100, 50, 4}, Footing::Square, Color::hex(0xFFF4C8), PropKind::Sky},
    {"bluePlanet", bluePlanet, {104, 52, 104}, Footing::Square, Color::hex(0x2F86E8), PropKind::Sky},
    {"ringedPlanet", ringedPlanet, {68, 18, 68}, Footing::Square, Color::hex(0xE8B27A), PropKind::Sky},
    {"stars", stars, {1, 1, 1}, Footing::Square, kWhite, PropKind::Sky},
    {"balloon", balloon, {12, 17, 12}, Footing::Round, kRed, PropKind::Sky},
};

}  // namespace

std::span<const Prop> skyProps() {
    return kProps;
}

}  // namespace varlo::content::props
