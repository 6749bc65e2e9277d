/*
 * Grows plants, rocks and ground litter from a few helpers. A recurring pattern makes a piece out
 * along x and then turns it about y by an equal share of the circle. Random draws are seeded from
 * the look's variant, and their order is part of the shape: an extra draw changes all that follow.
 * The table pairs the makers with sizes and colours, and natureProps hands it out.
 */
#include "content/props/parts.h"

namespace varlo::content::props {
namespace {

// The flared foot reaches 1.5 below the ground, so a gentle slope does not lay its end bare.
Mesh trunk(float radius, float height, int sides = 6) {
    return lathe({{radius * 1.7f, -1.5f}, {radius * 1.1f, 0.7f}, {radius * 0.75f, height}}, sides, 180)
        .gradient(kBark, kBark.shaded(0.75f));
}

Mesh tree(const PropLook& look) {
    Random random{look.variant};
    Mesh mesh = trunk(0.6f, 6).add(lump({3.9f, 3.5f, 3.9f}, {0, 8, 0}, look.color, look.variant));
    for (int i = 0; i < 3; ++i) {
        // Drawn apart from the size below, because the order in which the arguments of one call
        // are evaluated is not fixed.
        const Vec3 centre{2.9f, random.real(5.4f, 7), 0};
        mesh.add(lump(Vec3{random.real(2, 2.5f)}, centre, look.color.shaded(0.94f), look.variant + i, 0)
                     .turn({0, 120.0f * static_cast<float>(i), 0}));
    }
    return mesh;
}

Mesh fruitTree(const PropLook& look) {
    Random random{look.variant};
    // The look's colour is for the fruit, so the crown gets kLeaf. The fruit draws from a Random
    // of its own, which leaves the crown just as tree makes it for this variant.
    Mesh mesh = tree({kLeaf, look.variant});
    for (int i = 0; i < 12; ++i) {
        const Vec3 way = fromEuler({random.real(-35, 15), 30.0f * static_cast<float>(i), 0}) * kForward;
        mesh.add(sphere(0.42f, 5).paint(look.color).move(Vec3{0, 8, 0} + way * 3.85f));
    }
    return mesh;
}

Mesh poplar(const PropLook& look) {
    return trunk(0.45f, 3).add(lump({2.2f, 6, 2.2f}, {0, 7.8f, 0}, look.color, look.variant));
}

Mesh pine(const PropLook& look) {
    Mesh mesh = trunk(0.5f, 3, 5);
    // The tiers start at y = 2, 5 and 8. The lowest ends at 7.2 and so tucks into the next, and
    // the last ends at 8 + 4.4 = 12.4, the height in the table. All share one roughness seed, and
    // the turn keeps their dents from lining up.
    for (const float tier : {0.0f, 1.0f, 2.0f}) {
        Mesh skirt = cone(3.7f - tier * 0.9f, 5.2f - tier * 0.4f, 7).roughen(0.16f, look.variant);
        mesh.add(skirt.gradient(look.color.shaded(0.82f), look.color.shaded(1.15f))
                     .turn({0, tier * 25, 0})
                     .move({0, 2 + tier * 3, 0}));
    }
    return mesh;
}

/// A few trees as one cheap prop, for far away.
Mesh grove(const PropLook& look) {
    Random random{look.variant};
    Mesh mesh;
    for (uint32_t i = 0; i < 4; ++i) {
        const float radius = random.real(4, 6);
        // The crowns stand 5 apart, from x = -7.5 to 7.5. Each is sunk into the ground, so no
        // trunk is needed: a radius of 4 spans about 1.8 - 5 = -3.2 to 6.8.
        const Vec3 centre{static_cast<float>(i) * 5 - 7.5f, radius * 0.45f, random.real(-5, 5)};
        mesh.add(lump({radius, radius * 1.25f, radius}, centre, look.color.shaded(random.real(0.88f, 1.1f)), i, 0));
    }
    return mesh;
}

Mesh bush(const PropLook& look) {
    return lump({1.5f, 1.3f, 1.5f}, {0, 0.9f, 0}, look.color, look.variant, 0)
        .add(lump(Vec3{1}, {1.2f, 0.6f, 0.4f}, look.color.shaded(1.08f), look.variant + 1, 0))
        .add(lump(Vec3{0.9f}, {-1.1f, 0.5f, -0.5f}, look.color.shaded(0.94f), look.variant + 2, 0));
}

Mesh floweringBush(const PropLook& look) {
    Random random{look.variant};
    Mesh mesh = lump({1.6f, 1.3f, 1.6f}, {0, 0.9f, 0}, kLeaf.shaded(0.85f), look.variant);
    for (int i = 0; i < 14; ++i) {
        // Steps of 137.5 degrees, the golden angle, spread the flowers without clear rows however
        // many there are.
        const Vec3 way = fromEuler({random.real(-75, 5), 137.5f * static_cast<float>(i), 0}) * kForward;
        // Multiplying by the bush's radii moves the flower from the unit sphere onto the foliage,
        // and it points outward from there.
        mesh.add(cone(0.3f, 0.14f, 5)
                     .gradient(look.color, lerp(look.color, kWhite, 0.7f))
                     .point(way)
                     .move(Vec3{0, 0.9f, 0} + way * Vec3{1.6f, 1.3f, 1.6f}));
    }
    return mesh;
}

// Centred at 0.9 with a height of 3, so 0.6 is buried and 2.4 shows.
Mesh hedge(const PropLook& look) {
    return roundedBox({8.2f, 3, 2.2f}, 0.55f)
        .roughen(0.09f, look.variant)
        .gradient(look.color.shaded(0.7f), look.color.shaded(1.12f))
        .move({0, 0.9f, 0});
}

Mesh rock(const PropLook& look) {
    return icosphere(1, 0)
        .roughen(0.17f, look.variant)
        .scale({1.55f, 1.4f, 1.55f})
        .gradient(look.color.shaded(0.72f), look.color.shaded(1.1f))
        .move({0, 0.45f, 0});
}

Mesh pebbles(const PropLook& look) {
    // Scaling the finished rock scales its lift as well, so a pebble sits as deep in proportion.
    return rock(look).scale(0.13f).add(rock({look.color, look.variant + 1}).scale(0.08f).move({0.4f, 0, 0.2f}));
}

/// Lit as the ground is, so that it belongs to it.
Mesh blade(const Vec3& tip, float width, const Color& color) {
    // The small push along x keeps the cross product from being zero for a tip straight up, which
    // could not be normalized.
    const Vec3 side = normalized(glm::cross(kUp, tip + Vec3{0.01f, 0, 0})) * width;
    Mesh mesh = Mesh{}.addFace({-side, tip, side}).twoSided().gradient(color.shaded(0.8f), color.shaded(1.15f));
    // Comes after twoSided, so that the back face gets the upward normal as well.
    for (Vertex& vertex : mesh.vertices) vertex.normal = kUp;
    return mesh;
}

Mesh tuft(const PropLook& look) {
    Random random{look.variant};
    Mesh mesh;
    for (int i = 0; i < 6; ++i)
        mesh.add(blade({random.real(0.12f, 0.35f), random.real(0.3f, 0.6f), 0}, 0.07f, look.color)
                     .move({0.07f, 0, 0})
                     .turn({0, 60.0f * static_cast<float>(i), 0}));
    return mesh;
}

Mesh daisies(const PropLook& look) {
    Random random{look.variant};
    const Mesh flower =
        polygon(star(5, 0.17f, 0.1f)).paint(look.color).add(disc(0.06f, 4).paint(kYellow).move({0, 0.02f, 0}));
    Mesh mesh;
    for (int i = 0; i < 3; ++i)
        mesh.add(Mesh{flower}
                     .turn({0, 0, 15})
                     .move({random.real(0.2f, 0.7f), 0.08f, 0})
                     .turn({0, 120.0f * static_cast<float>(i), 0}));
    return mesh;
}

Mesh tulips(const PropLook& look) {
    Random random{look.variant};
    Mesh mesh;
    for (int i = 0; i < 4; ++i) {
        // Serves both as the end of the stem and as the place of the bloom, so the two stay
        // joined.
        const Vec3 head{random.real(0.15f, 0.35f), random.real(0.8f, 1.3f), 0};
        Mesh flower = rod({}, head, 0.05f, kLeaf, 3).add(blade({0.5f, 0.7f, 0.3f}, 0.16f, kLeaf));
        flower.add(lathe({{0, -0.05f}, {0.27f, 0.14f}, {0.22f, 0.5f}, {0, 0.36f}}, 5, 180)
                       .gradient(look.color.shaded(0.9f), lerp(look.color, kWhite, 0.25f))
                       .move(head));
        mesh.add(flower.move({0.4f, 0, 0}).turn({0, 90.0f * static_cast<float>(i), 0}));
    }
    return mesh;
}

Mesh fallenLeaves(const PropLook& look) {
    Random random{look.variant};
    Mesh mesh;
    for (int i = 0; i < 5; ++i) {
        Mesh leaf = polygon({{-0.26f, 0}, {-0.04f, -0.15f}, {0.26f, 0}, {-0.04f, 0.15f}})
                        .paint(look.color.shaded(random.real(0.75f, 1.1f)));
        leaf.turn({12, random.real(0, 180), 0});
        mesh.add(leaf.move({random.real(0.2f, 1), 0.05f, 0}).turn({0, 72.0f * static_cast<float>(i), 0}));
    }
    return mesh;
}

Mesh mountain(const PropLook& look) {
    Mesh mesh = lathe({{75, -20}, {48, 14}, {24, 36}, {0, 58}}, 8).roughen(7, look.variant);
    return mesh.gradient(look.color.shaded(0.85f), look.color.shaded(1.2f));
}

constexpr Color kDeepLeaf = Color::hex(0x2F8F4A);

// Names must be unique across all the tables, since findProp stops at the first match.
constexpr Prop kProps[] = {
    {"tree", tree, {10, 11.5f, 10}, Footing::Round, kLeaf},
    {"fruitTree", fruitTree, {10, 11.5f, 10}, Footing::Round, kRed},
    {"poplar", poplar, {4.5f, 14, 4.5f}, Footing::Round, kDeepLeaf},
    {"pine", pine, {7.4f, 12.4f, 7.4f}, Footing::Round, kDeepLeaf},
    {"grove", grove, {24, 11, 24}, Footing::Round, kLeaf},
    {"bush", bush, {3.6f, 2.2f, 3.6f}, Footing::Round, kLeaf},
    {"floweringBush", floweringBush, {3.2f, 2.3f, 3.2f}, Footing::Round, kPink},
    {"hedge", hedge, {8.2f, 2.4f, 2.2f}, Footing::Square, kDeepLeaf},
    {"rock", rock, {2.8f, 1.8f, 2.8f}, Footing::Round, kStone},
    {"mountain", mountain, {130, 58, 130}, Footing::Round, kStone},
    {"tulips", tulips, {1.8f, 1.7f, 1.8f}, Footing::Round, kRed},
    {"pebbles", pebbles, {0.8f, 0.25f, 0.8f}, Footing::Round, kStone, PropKind::Litter},
    {"tuft", tuft, {0.8f, 0.6f, 0.8f}, Footing::Round, kLeaf, PropKind::Litter},
    {"daisies", daisies, {1.6f, 0.15f, 1.6f}, Footing::Round, kChalk, PropKind::Litter},
    {"fallenLeaves", fallenLeaves, {2.2f, 0.1f, 2.2f}, Footing::Round, kOrange, PropKind::Litter},
};

}  // namespace

std::span<const Prop> natureProps() {
    return kProps;
}

}  // namespace varlo::content::props
