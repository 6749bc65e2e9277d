/*
 * Turns a landscape into a ground mesh and a water mesh. Both start from `bareLand`, the grid
 * inside ever wider rings, taken apart into triangles that are cut as flat polygons in x and z.
 * `groundMesh` drapes the patches over these triangles, top patch first, and then keeps the bare
 * triangles that still show; `waterMesh` keeps the parts below the water's level. The cutting
 * relies on each vertex's uv being its x and z, which `bareLand` sets last. Sub-mesh 0 is the bare
 * ground, and sub-mesh n is patch n - 1.
 */
#include "content/courses/ground.h"

#include <array>
#include <utility>

#include "engine/render/mesh_kit.h"

namespace varlo::content {
namespace {

using render::Mesh;
using render::Vertex;
using Triangle = std::array<Vertex, 3>;

/// How far each ring of the far land lies from the grid.
constexpr float kRings[] = {2.5f, 6, 10, 15, 21, 28, 37, 48, 62, 80, 102, 130, 165, 210, 265, 340, 450, 620};
constexpr int kRingPoints = 64;
constexpr float kLayerGap = 0.008f;  // the topmost patch lies at the ground's true height
// Shared on purpose: water is fully opaque from this depth, and `groundMesh` leaves out bare
// ground that lies deeper. Were the water to turn opaque further down, the gaps would show.
constexpr float kOpaqueDepth = 1.3f;

float bearingOf(const Vec2& offset) {
    return std::atan2(offset.y, offset.x);
}

/// Fills the gap between two loops of vertices, each in the order of its bearings from `centre`.
void stitch(Mesh& mesh, const std::vector<uint32_t>& inner, const std::vector<uint32_t>& outer, const Vec2& centre) {
    // An index equal to the loop's size means its first vertex again, one full turn on. Without
    // the added turn, the bearing would drop at the end and the last step would seem to go
    // backwards.
    const auto bearing = [&](const std::vector<uint32_t>& loop, size_t i) {
        return bearingOf(flat(mesh.vertices[loop[i % loop.size()]].position) - centre) +
               (i < loop.size() ? 0 : 2 * kPi);
    };
    // Each step makes one triangle and moves on along the loop whose next vertex comes first by
    // bearing. A loop that is used up no longer moves, so loops of 100 and 64 vertices give 164
    // triangles.
    for (size_t i = 0, o = 0; i < inner.size() || o < outer.size();) {
        const uint32_t a = inner[i % inner.size()], b = outer[o % outer.size()];
        const bool alongInner =
            o == outer.size() || (i < inner.size() && bearing(inner, i + 1) < bearing(outer, o + 1));
        const uint32_t next = alongInner ? inner[++i % inner.size()] : outer[++o % outer.size()];
        mesh.subMeshes[0].insert(mesh.subMeshes[0].end(), {a, next, b});
    }
}

/// The grid that balls roll on, and ever coarser rings around it.
Mesh bareLand(const Relief& relief) {
    const physics::HeightField& grid = relief.grid();
    const Rectangle& area = relief.area();
    Mesh mesh = render::heightField(grid.columns, grid.rows, grid.size,
                                    [&](int x, int z) { return grid.heights[z * grid.columns + x]; });
    mesh.move(atHeight(area.min, 0));

    std::vector<uint32_t> loop;
    for (int z = 0; z < grid.rows; ++z)
        for (int x = 0; x < grid.columns; ++x)
            if (x == 0 || z == 0 || x == grid.columns - 1 || z == grid.rows - 1) loop.push_back(z * grid.columns + x);
    // The edge was gathered row by row, but `stitch` needs it in order of bearing around the
    // centre.
    std::ranges::sort(loop, {}, [&](uint32_t i) { return bearingOf(flat(mesh.vertices[i].position) - area.centre()); });

    for (const float distance : kRings) {
        std::vector<uint32_t> ring;
        for (int i = 0; i < kRingPoints; ++i) {
            // Half a step on, so that no point sits where bearings wrap; a ring's corners are then cut off a little.
            const float angle = (static_cast<float>(i) + 0.5f) * 2 * kPi / kRingPoints - kPi;
            const Vec2 way{std::cos(angle), std::sin(angle)};
            const Vec2 onSquare = way / std::max(std::abs(way.x), std::abs(way.y));
            // The first term follows the grid's rectangle and the second a circle, so near rings
            // hug the grid and far ones become round. Straight along x, with a grid 40 wide, the
            // first ring lies 20 + 2 + 2.5 = 24.5 from the centre.
            const Vec2 point = area.centre() + onSquare * (area.size() / 2.0f + 2.0f) + way * distance;
            ring.push_back(static_cast<uint32_t>(mesh.vertices.size()));
            mesh.vertices.push_back({relief.pointAt(point)});
        }
        stitch(mesh, loop, ring, area.centre());
        loop = std::move(ring);
    }
    for (Vertex& vertex : mesh.vertices) {
        vertex.uv = flat(vertex.position);
        vertex.normal = relief.normalAt(vertex.uv);
    }
    return mesh;
}

std::vector<Triangle> trianglesIn(const Mesh& mesh) {
    const std::vector<uint32_t>& indices = mesh.subMeshes[0];
    std::vector<Triangle> triangles;
    // The vertices are copied, so triangles keep their values when the mesh is changed or gone.
    for (size_t i = 0; i < indices.size(); i += 3)
        triangles.push_back({mesh.vertices[indices[i]], mesh.vertices[indices[i + 1]], mesh.vertices[indices[i + 2]]});
    return triangles;
}

Color colorOf(const Cover& cover, const Vec3& point) {
    constexpr float kMostTintedHeight = 1.5f;
    const Vec2 at = flat(point);
    // Far triangles are large, and would turn fine mottling into speckle.
    const float far = glm::smoothstep(70.0f, 140.0f, glm::length(at));
    // Near the origin two finer scales mix 65 to 35; from 140 away there is only the broad one.
    const float mottle = lerp(0.65f * noiseAt(at / 13.0f) + 0.35f * noiseAt(at / 5.0f), noiseAt(at / 60.0f), far);
    return lerp(cover.color, cover.otherColor, glm::smoothstep(0.25f, 0.75f, mottle))
        .shaded(1 + cover.heightTint * std::clamp(point.y, -kMostTintedHeight, kMostTintedHeight));
}

Outline footprintOf(const Triangle& triangle) {
    // Land triangles run clockwise in x and z. Swapping two corners gives the anticlockwise order
    // that the cutting needs, and `addPolygon` swaps back when it writes its indices.
    return {triangle[0].uv, triangle[2].uv, triangle[1].uv};
}

Outline overlapOf(Outline convex, const Outline& other) {
    // Cuts `convex` by the line through each edge of `other`, keeping the left side. This is right
    // only if `other` is convex and anticlockwise too. An empty result ends the loop early.
    for (size_t i = 0; i < other.size() && !convex.empty(); ++i)
        convex = leftPart(convex, other[i], other[(i + 1) % other.size()] - other[i]);
    return convex;
}

/// The point of the triangle's plane over `point`.
Vertex pointOn(const Triangle& triangle, const Vec2& point) {
    const auto& [a, b, c] = triangle;
    // Twice the triangle's flat area, which must not be 0 as the weights are divided by it. At
    // corner b they come to 1 and 0, at c to 0 and 1.
    const float area = cross(b.uv - a.uv, c.uv - a.uv);
    const float toB = cross(point - a.uv, c.uv - a.uv) / area, toC = cross(b.uv - a.uv, point - a.uv) / area;
    const auto blend = [&](Vec3 Vertex::*field) {
        return a.*field + (b.*field - a.*field) * toB + (c.*field - a.*field) * toC;
    };
    return {atHeight(point, blend(&Vertex::position).y), blend(&Vertex::normal), point};
}

/// Adds the anticlockwise polygon whose corners `vertexAt` makes.
template <class VertexAt>
void addPolygon(Mesh& mesh, size_t subMesh, const Outline& polygon, VertexAt vertexAt) {
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    for (const Vec2& corner : polygon) mesh.vertices.push_back(vertexAt(corner));
    // A fan around the first corner: five corners from index 100 give (100, 102, 101), (100, 103,
    // 102) and (100, 104, 103). Fewer than three give no triangle.
    for (uint32_t i = 2; i < polygon.size(); ++i)
        mesh.subMeshes[subMesh].insert(mesh.subMeshes[subMesh].end(), {first, first + i, first + i - 1});
}

struct Piece {
    Outline outline;
    Rectangle bounds;
    float shade = 1;
};

std::vector<Piece> piecesOf(const Patch& patch) {
    constexpr float kStripeContrast = 0.045f, kCrossContrast = 0.016f;
    std::vector<Piece> pieces;
    for (const Outline& whole : patch.pieces) {
        const Rectangle bounds = boundsOf(whole);
        if (!patch.stripes) {
            pieces.push_back({whole, bounds});
            continue;
        }
        // Rounding down, not towards 0, keeps the tiles even across the axes: with stripes 2 wide,
        // -3 falls in tile -2, which covers -4 to -2.
        const glm::ivec2 first{glm::floor(bounds.min / *patch.stripes)}, last{glm::floor(bounds.max / *patch.stripes)};
        for (int z = first.y; z <= last.y; ++z) {
            for (int x = first.x; x <= last.x; ++x) {
                const Vec2 min = Vec2{x, z} * *patch.stripes, max = min + *patch.stripes;
                const Outline part = overlapOf(whole, {min, {max.x, min.y}, max, {min.x, max.y}});
                // An odd negative index leaves -1, which still counts as true, so the pattern runs
                // on past 0. Shades range from 0.939 to 1.061.
                const float shade =
                    1 + (z % 2 ? kStripeContrast : -kStripeContrast) + (x % 2 ? kCrossContrast : -kCrossContrast);
                if (areaOf(part) > 0) pieces.push_back({part, boundsOf(part), shade});
            }
        }
    }
    return pieces;
}

/// Lays the patch on one triangle of the land, and says whether that hides all of the triangle.
bool drape(Mesh& mesh, size_t subMesh, const Cover& cover, const std::vector<Piece>& pieces, const Triangle& triangle,
           float lift) {
    const Outline footprint = footprintOf(triangle);
    const Rectangle bounds = boundsOf(footprint);
    float covered = 0;
    for (const Piece& piece : pieces) {
        if (!piece.bounds.overlaps(bounds)) continue;
        const Outline part = overlapOf(footprint, piece.outline);
        if (areaOf(part) < 1e-5f) continue;
        // The sum is a fair measure only while the pieces of a patch do not overlap, as a shared
        // area would count twice.
        covered += areaOf(part);
        addPolygon(mesh, subMesh, part, [&](const Vec2& corner) {
            Vertex vertex = pointOn(triangle, corner);
            // The colour is taken before the lift, so that its height tint follows the true
            // ground.
            vertex.color = colorOf(cover, vertex.position).shaded(piece.shade);
            vertex.position.y += lift;
            return vertex;
        });
    }
    return std::abs(covered / areaOf(footprint) - 1) < 1e-4f;
}

/// The part of a triangle that is lower than `height`.
Outline partBelow(const Triangle& triangle, float height) {
    Outline part;
    // Goes round in the order 0, 2, 1, so the result is anticlockwise. Where an edge crosses the
    // height, the crossing is added: from 1 to -1 at height 0, it lies halfway. One corner below
    // gives three points, two give four, and none gives an empty outline.
    for (const int i : {0, 2, 1}) {
        const Vec3 &from = triangle[i].position, &to = triangle[(i + 2) % 3].position;
        if (from.y < height) part.push_back(flat(from));
        if ((from.y < height) != (to.y < height))
            part.push_back(flat(lerp(from, to, (height - from.y) / (to.y - from.y))));
    }
    return part;
}

}  // namespace

Mesh groundMesh(const Landscape& land) {
    Mesh mesh = bareLand(land.relief);
    // Taken before the mesh is lowered, so patches are draped at true heights. `indices` keeps the
    // same order, so triangle i starts at 3 * i.
    const std::vector<Triangle> triangles = trianglesIn(mesh);
    const std::vector<uint32_t> indices = std::exchange(mesh.subMeshes[0], {});
    const size_t layers = land.patches.size();
    mesh.paint([&](const Vec3& point) { return colorOf(land.ground, point); });
    // With three patches the bare ground sinks by 0.024, while the patches lie at -0.016, -0.008
    // and 0 from the lowest up. The gaps keep the layers from flickering through each other.
    mesh.move({0, -kLayerGap * static_cast<float>(layers), 0});
    mesh.subMeshes.resize(layers + 1);

    // From the top patch down, so that nothing is made of what an upper one hides.
    std::vector<bool> hidden(triangles.size());
    for (size_t layer = layers; layer > 0; --layer) {
        const Patch& patch = land.patches[layer - 1];
        const std::vector<Piece> pieces = piecesOf(patch);
        const float lift = -kLayerGap * static_cast<float>(layers - layer);
        for (size_t i = 0; i < triangles.size(); ++i)
            hidden[i] = hidden[i] || drape(mesh, layer, patch.cover, pieces, triangles[i], lift);
    }

    for (size_t i = 0; i < triangles.size(); ++i) {
        // One corner above the opaque depth is enough to keep the triangle, since it may show
        // through the water there.
        const bool drowned = land.water && std::ranges::all_of(triangles[i], [&](const Vertex& corner) {
                                 return corner.position.y < land.water->level - kOpaqueDepth;
                             });
        if (!hidden[i] && !drowned)
            mesh.subMeshes[0].insert(mesh.subMeshes[0].end(), &indices[3 * i], &indices[3 * i] + 3);
    }
    return mesh;
}

Mesh waterMesh(const Landscape& land) {
    constexpr float kFoamDepth = 0.07f;
    // The land must have water, as `value` throws on an empty optional.
    const Water& water = land.water.value();
    Mesh mesh;
    for (const Triangle& triangle : trianglesIn(bareLand(land.relief))) {
        addPolygon(mesh, 0, partBelow(triangle, water.level), [&](const Vec2& corner) {
            const float depth = water.level - pointOn(triangle, corner).position.y;
            // At depth 0.65 the water is a quarter of the way to its deep colour and has an alpha
            // of 0.8. Foam covers the first 0.07, fading from white at the shore.
            const Color body = lerp(water.shallow, water.deep, depth / (2 * kOpaqueDepth))
                                   .withAlpha(lerp(0.6f, 1.0f, depth / kOpaqueDepth));
            return Vertex{atHeight(corner, water.level), kUp, corner,
                          lerp(kWhite.withAlpha(0.8f), body, depth / kFoamDepth)};
        });
    }
    return mesh;
}

}  // namespace varlo::content
