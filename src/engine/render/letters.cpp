/*
 * Turns text into a mesh of round-ended tubes. A character becomes strokes on a grid 10 high,
 * which are scaled, rounded where they have a bend, and swept with a circular pen. The letters are
 * set side by side from x = 0, and the whole is then centred in x and stretched to its depth.
 * Letters stand on y = 0 and are about 1 high, pen included.
 */
#include <cctype>

#include "engine/render/mesh_kit.h"

namespace varlo::render {
namespace {

/// The pen's path through a character that is 10 high. It passes straight through its points, rounding each corner
/// by `bend`; one that ends where it began is a loop.
struct Stroke {
    std::vector<Vec2> points;
    float bend = 0;
};

constexpr float kPenHeight = 10;
constexpr float kRound = 10;  // as round as the neighbouring points allow
constexpr float kSpaceWidth = 2;

std::vector<Stroke> line(std::initializer_list<Vec2> points) {
    // Sharp corners are separate strokes, whose round ends make the joint.
    std::vector<Stroke> strokes;
    // Three points, as in an L, give two strokes. The list must hold at least one point, or the
    // end test would be stepped over.
    for (const Vec2* point = points.begin(); point + 1 != points.end(); ++point)
        strokes.push_back({{point[0], point[1]}});
    return strokes;
}

/// Part of an ellipse, with straight runs to `before` and `after` where they are given.
std::vector<Stroke> bow(Vec2 centre, Vec2 radii, float from, float to, std::vector<Vec2> before = {},
                        const std::vector<Vec2>& after = {}) {
    constexpr float kDegreesPerStep = 20;
    // Steps span at most 20 degrees: the C, from 48 to 312, takes 264 / 20 rounded up, or 14.
    // Scaling the unit circle by `radii` makes it an ellipse, and a `to` below `from` runs
    // clockwise.
    for (const Vec2& point : arc({}, 1, from, to, static_cast<int>(std::ceil(std::abs(to - from) / kDegreesPerStep))))
        before.push_back(centre + point * radii);
    before.insert(before.end(), after.begin(), after.end());
    return {{before}};
}

std::vector<Stroke> curve(std::vector<Vec2> points) {
    return {{std::move(points), kRound}};
}

std::vector<Stroke> operator+(std::vector<Stroke> a, const std::vector<Stroke>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

/// The right half of a B, D, P or R, between two heights.
std::vector<Stroke> bowl(float bottom, float top, float width) {
    // For the D, 0 to 10 and 7.6 wide, the radius is 5 and the centre (2.6, 5). The path runs from
    // (0, 0) along the bottom, round the right side and back to (0, 10).
    const float radius = (top - bottom) / 2;
    return bow({width - radius, bottom + radius}, Vec2{radius}, -90, 90, {{0, bottom}}, {{0, top}});
}

// Small letters share the shapes of capitals, and a character without a shape yields no strokes.
// The cast matters because toupper is undefined for negative values other than EOF. Shapes should
// start at x = 0, as their width is measured from there.
std::vector<Stroke> strokesOf(char character) {
    auto stem = line({{0, 0}, {0, 10}});
    // clang-format off
    switch (std::toupper(static_cast<unsigned char>(character))) {
    case 'A': return line({{0, 0}, {4.2f, 10}, {8.4f, 0}}) + line({{1.2f, 2.6f}, {7.2f, 2.6f}});
    case 'B': return stem + bowl(0, 5.3f, 6.6f) + bowl(5.3f, 10, 6);
    case 'C': return bow({4.7f, 5}, {4.7f, 5}, 48, 312);
    case 'D': return stem + bowl(0, 10, 7.6f);
    case 'E': return line({{6, 0}, {0, 0}, {0, 10}, {6, 10}}) + line({{0, 5.1f}, {4.8f, 5.1f}});
    case 'F': return line({{0, 0}, {0, 10}, {6, 10}}) + line({{0, 5}, {4.8f, 5}});
    case 'G': return bow({4.6f, 5}, {4.6f, 5}, 52, 352) + line({{5.2f, 4.3f}, {9.1f, 4.3f}});
    case 'H': return stem + line({{7, 0}, {7, 10}}) + line({{0, 5}, {7, 5}});
    // This has width 0, so its advance is just the pen's weight and the spacing.
    case 'I': return stem;
    case 'J': return bow({2.7f, 2.7f}, Vec2{2.7f}, 0, -170, {{5.4f, 10}});
    case 'K': return stem + line({{6.4f, 10}, {0.2f, 4}}) + line({{2.4f, 5.8f}, {6.8f, 0}});
    case 'L': return line({{0, 10}, {0, 0}, {5.6f, 0}});
    case 'M': return line({{0, 0}, {0, 10}, {4.6f, 3}, {9.2f, 10}, {9.2f, 0}});
    case 'N': return line({{0, 0}, {0, 10}, {7.4f, 0}, {7.4f, 10}});
    case 'O': return bow({4.5f, 5}, {4.5f, 5}, 0, 360);
    case 'P': return stem + bowl(4, 10, 6.4f);
    case 'Q': return bow({4.5f, 5}, {4.5f, 5}, 0, 360) + line({{5.6f, 3}, {9, -0.4f}});
    case 'R': return stem + bowl(4.2f, 10, 6.4f) + line({{3.4f, 4.2f}, {6.6f, 0}});
    case 'S': return bow({3.2f, 7.5f}, {3, 2.5f}, 35, 270) + bow({3.2f, 2.5f}, {3.2f, 2.5f}, 90, -150);
    case 'T': return line({{0, 10}, {7.4f, 10}}) + line({{3.7f, 10}, {3.7f, 0}});
    case 'U': return bow({3.6f, 3.6f}, Vec2{3.6f}, 180, 360, {{0, 10}}, {{7.2f, 10}});
    case 'V': return line({{0, 10}, {4.1f, 0}, {8.2f, 10}});
    case 'W': return line({{0, 10}, {2.9f, 0}, {6, 8}, {9.1f, 0}, {12, 10}});
    case 'X': return line({{0, 0}, {7.2f, 10}}) + line({{0, 10}, {7.2f, 0}});
    case 'Y': return line({{0, 10}, {3.8f, 4.4f}, {7.6f, 10}}) + line({{3.8f, 4.4f}, {3.8f, 0}});
    case 'Z': return line({{0.2f, 10}, {7, 10}, {0, 0}, {7.2f, 0}});
    case '0': return bow({3.5f, 5}, {3.5f, 5}, 0, 360);
    case '1': return line({{0, 7.8f}, {3, 10}, {3, 0}});
    // The arc runs straight on to (0, 0), and the foot is a separate stroke so that this corner
    // stays sharp.
    case '2': return bow({3.1f, 7.1f}, {3, 2.9f}, 160, -42, {}, {{0, 0}}) + line({{0, 0}, {6.4f, 0}});
    case '3': return bow({3, 7.7f}, {2.9f, 2.3f}, 145, -95) + bow({3, 2.7f}, {3.3f, 2.7f}, 95, -150);
    case '4': return line({{5.4f, 0}, {5.4f, 10}, {0, 2.9f}, {7.2f, 2.9f}});
    case '5': return line({{5.8f, 10}, {1, 10}, {0.6f, 5.4f}}) + bow({3, 3.2f}, {3.4f, 3.2f}, 135, -145);
    // The tail starts at the loop's leftmost point, (0, 3.2); the 9 does the same from its
    // rightmost point.
    case '6': return bow({3.3f, 3.2f}, {3.3f, 3.2f}, 0, 360) + curve({{0, 3.2f}, {0, 7}, {2.2f, 10}, {5.2f, 10}});
    case '7': return line({{0, 10}, {6.6f, 10}, {2.2f, 0}});
    case '8': return bow({3.3f, 7.7f}, {2.8f, 2.3f}, 0, 360) + bow({3.3f, 2.7f}, {3.3f, 2.7f}, 0, 360);
    case '9': return bow({3.3f, 6.8f}, {3.3f, 3.2f}, 0, 360) + curve({{6.6f, 6.8f}, {6.6f, 3}, {4.4f, 0}, {1.4f, 0}});
    default: return {};
    }
    // clang-format on
}

float penWidth(const std::vector<Stroke>& strokes) {
    // A character without strokes is as wide as a space.
    float width = strokes.empty() ? kSpaceWidth : 0;
    for (const Stroke& stroke : strokes)
        for (const Vec2& point : stroke.points) width = std::max(width, point.x);
    return width;
}

/// The pen's own width is part of the character's height.
float penScale(const Lettering& style) {
    // With weight 0.2 the scale is 0.08, so 10 units give 0.8 and half a pen above and below makes
    // 1. The weight has to lie between 0 and 1, both excluded.
    return (1 - style.weight) / kPenHeight;
}

}  // namespace

float letterAdvance(char character, const Lettering& style) {
    // An L of width 5.6 with weight 0.2 and spacing 0.1 advances by 0.448 + 0.2 + 0.1 = 0.748.
    return penWidth(strokesOf(character)) * penScale(style) + style.weight + style.spacing;
}

Mesh letters(std::string_view text, const Lettering& style) {
    const float radius = style.weight / 2;
    Mesh mesh;
    float left = 0;
    for (const char character : text) {
        for (const Stroke& stroke : strokesOf(character)) {
            std::vector<Vec3> path;
            path.reserve(stroke.points.size());
            // Adding the radius to x and y brings the pen's outer edge, rather than its middle, to
            // zero.
            for (const Vec2& point : stroke.points) path.emplace_back(point * penScale(style) + radius, 0);
            if (stroke.bend > 0) path = roundCorners(path, stroke.bend * penScale(style));
            // A loop such as the O meets itself and needs no caps.
            const Ends ends = nearlyEqual(path.front(), path.back()) ? Ends::Open : Ends::Round;
            mesh.add(tube(path, radius, style.sides, ends).move({left, 0, 0}));
        }
        left += letterAdvance(character, style);
    }
    // `left` includes one spacing after the last letter, which is taken off before centring. Two
    // advances of 0.748 with spacing 0.1 shift by (0.1 - 1.496) / 2 = -0.698. Tubes are as deep as
    // the pen is wide, so depth / weight gives the wanted depth.
    return std::move(mesh.move({(style.spacing - left) / 2, 0, 0}).scale({1, 1, style.depth / style.weight}));
}

}  // namespace varlo::render
