/*
 * Builds one straight piece of wall or fence in seven styles and finds a style by name. A builder
 * gets the piece's length and its number, which varies colours, lamps or random wobble from piece
 * to piece. Pieces run along x with their middle at 0, and most carry a post at the -x end only,
 * so a row of them has one post per joint. Bases reach below y = 0 to cover dips in the ground.
 */
#include "content/props/parts.h"

namespace varlo::content {
namespace {

using namespace props;

constexpr float kSunk = 0.4f;  // a straight piece must not float where the ground dips under it

/// Calls `add` with the x of the middles of equal stretches about `spacing` long, and their length.
template <class Add>
void divide(float length, float spacing, Add add) {
    // The count is at least one, so a very short piece still gets a stretch. A length of 5.1 at
    // spacing 2 gives three stretches of 1.7, with middles at -1.7, 0 and 1.7. `add` also receives
    // the index.
    const float count = std::max(std::round(length / spacing), 1.0f);
    for (int i = 0; i < static_cast<int>(count); ++i)
        add((static_cast<float>(i) + 0.5f) * length / count - length / 2, length / count, i);
}

Mesh post(float length, float width, float height, const Color& color, float bevel = 0) {
    // The block is longer by kSunk and starts that much lower, so its top stays at `height`.
    return block({width, height + kSunk, width}, {-length / 2, -kSunk, 0}, color, bevel);
}

Mesh boards(float length, uint32_t number) {
    constexpr Color kTrim = Color::hex(0x1F7A4D);
    Mesh mesh = block({length, 1 + kSunk, 0.5f}, {0, -kSunk, 0}, kChalk);
    mesh.add(block({length, 0.16f, 0.66f}, {0, 1, 0}, kTrim)).add(post(length, 0.7f, 1.3f, kChalk));
    mesh.add(cone(0.56f, 0.3f, 4).flat().turn({0, 45, 0}).paint(kTrim).move({-length / 2, 1.3f, 0}));
    // The stripe is 2.4 shorter than the piece, so short pieces go without. The turn by 180
    // degrees puts it on the +z side.
    if (length < 5) return mesh;
    const Color colors[] = {kBlue, kYellow, kRed};
    return mesh.add(panel({length - 2.4f, 0.3f}, {0, 0.55f, -0.27f}, colors[number % 3]).turn({0, 180, 0}));
}

Mesh kerb(float length, uint32_t) {
    Mesh mesh;
    divide(length, 2, [&](float x, float stretch, int i) {
        const std::vector<Vec2> section{{-0.4f, -kSunk}, {0.35f, -kSunk}, {0.3f, 0.6f}, {0.12f, 0.8f}, {-0.4f, 0.8f}};
        // extrude works along z, so the section is turned to run along x. The extra 0.04 makes
        // neighbours overlap and hides the seams between them.
        mesh.add(extrude(section, stretch + 0.04f).turn({0, -90, 0}).paint(i % 2 ? kChalk : kRed).move({x, 0, 0}));
    });
    return mesh;
}

Mesh railings(float length, uint32_t number) {
    constexpr Color kMasonry = Color::hex(0x8E87A6), kIron = Color::hex(0x2A2440);
    Mesh mesh = block({length, 0.7f + kSunk, 0.6f}, {0, -kSunk, 0}, kMasonry);
    mesh.add(post(length, 0.9f, 2.1f, kMasonry)).add(block({1.15f, 0.22f, 1.15f}, {-length / 2, 2.1f, 0}, kMasonry));
    // Lamps stand on every second post, starting with piece 0.
    if (number % 2 == 0) {
        mesh.add(sphere(0.3f, 6).gradient(kOrange, kLamplight).move({-length / 2, 2.6f, 0}).material(kGlowing));
    }
    mesh.add(rod({-length / 2, 1.6f, 0}, {length / 2, 1.6f, 0}, 0.06f, kIron, 3));
    divide(length, 0.8f, [&](float x, float, int) {
        mesh.add(
            lathe({{0.07f, 0.7f}, {0.06f, 1.85f}, {0.15f, 1.9f}, {0, 2.25f}}, 3, 180).paint(kIron).move({x, 0, 0}));
    });
    return mesh;
}

Mesh rails(float length, uint32_t number) {
    // Seeded by the piece's number, so a piece keeps its crooked boards whenever it is built
    // again.
    Random random{number};
    Mesh mesh = post(length, 0.6f, 2.2f, kBark, 0.08f);
    // A length of 0 puts this post at x = 0, in the middle, where long boards need support.
    if (length > 5) mesh.add(post(0, 0.5f, 2.1f, kBark));
    for (const float y : {0.4f, 1.05f, 1.7f})
        mesh.add(box({length, 0.36f, 0.18f})
                     .turn({0, 0, random.real(-1, 1)})
                     .paint(kTimber.shaded(random.real(0.88f, 1.08f)))
                     .move({0, y, 0.24f}));
    return mesh;
}

Mesh pickets(float length, uint32_t) {
    Mesh mesh = post(length, 0.5f, 2.2f, kChalk);
    mesh.add(icosphere(0.3f, 0).paint(kChalk).move({-length / 2, 2.42f, 0}));
    for (const float y : {0.4f, 1.25f}) mesh.add(block({length, 0.22f, 0.14f}, {0, y, 0.05f}, kChalk.shaded(0.88f)));
    const Mesh picket = polygon({{-0.26f, -kSunk}, {0.26f, -kSunk}, {0.26f, 1.7f}, {0, 2.05f}, {-0.26f, 1.7f}})
                            .turn({-90, 0, 0})
                            .twoSided()
                            .paint(kChalk);
    // move changes the mesh it is called on, so each picket is a fresh copy of the template.
    divide(length, 0.76f, [&](float x, float, int) { mesh.add(Mesh{picket}.move({x, 0, 0.2f})); });
    return mesh;
}

Mesh pilings(float length, uint32_t number) {
    constexpr Color kDriftwood = Color::hex(0xC9A67E), kRope = Color::hex(0xFFF1CF), kPaint = Color::hex(0x35C2C4);
    Mesh mesh = pillar(0.4f, 2.8f, {-length / 2, -1, 0}, kDriftwood.shaded(0.85f), 7);
    mesh.add(pillar(0.45f, 0.25f, {-length / 2, 1.3f, 0}, kRope, 7));
    mesh.add(block({length, 0.9f, 0.3f}, {0, -0.5f, 0.1f}, kDriftwood));
    mesh.add(block({length, 0.4f, 0.3f}, {0, 0.47f, 0.1f}, number % 2 ? kChalk : kPaint));
    // The rope sags by 8% of the length: on a piece 5 long its middle corner is at 1.05, with the
    // ends at 1.45.
    const std::vector<Vec3> slack{{-length / 2, 1.45f, 0}, {0, 1.45f - length * 0.08f, 0}, {length / 2, 1.45f, 0}};
    return mesh.add(tube(roundCorners(slack, length, 4), 0.07f, 4, Ends::Open).paint(kRope));
}

Mesh forceFence(float length, uint32_t) {
    constexpr Color kBeam = Color::hex(0x6FF3FF), kHull = Color::hex(0xDDE3EE);
    Mesh mesh = block({length, 0.4f + kSunk, 0.6f}, {0, -kSunk, 0}, Color::hex(0x59617A));
    mesh.add(cone(0.55f, 1.6f + kSunk, 6, 0.3f).flat().paint(kHull).move({-length / 2, -kSunk, 0}));
    mesh.add(icosphere(0.28f, 0).paint(kOrange).move({-length / 2, 1.78f, 0}).material(kGlowing));
    for (const float y : {0.78f, 1.25f})
        mesh.add(rod({-length / 2, y, 0}, {length / 2, y, 0}, 0.06f, kBeam, 4).material(kGlowing));
    return mesh;
}

constexpr WallStyle kWalls[] = {
    {"boards", boards, 1.2f}, {"kerb", kerb, 0.8f},       {"railings", railings, 2},        {"rails", rails, 2},
    {"pickets", pickets, 2},  {"pilings", pilings, 1.3f}, {"forceFence", forceFence, 1.3f},
};

}  // namespace

const WallStyle* findWallStyle(std::string_view name) {
    // Names must match exactly. The result points into the static table, so it stays valid and
    // must not be freed; an unknown name gives nullptr.
    const auto* found = std::ranges::find(kWalls, name, &WallStyle::name);
    return found == std::end(kWalls) ? nullptr : found;
}

}  // namespace varlo::content
