/*
 * Makes basic shapes, most of them by bending one grid of vertices. `sheet` links the grid into
 * triangles, and the order of its rows and columns decides which side is the front. `lathe` spins
 * a profile around the y axis, `tube` sweeps a circle along a path, and `extrude` joins a grid of
 * walls to two faces from `polygon`. Outlines pass through `tidy` first, because `triangulate` and
 * `inset` need them anticlockwise.
 */
#include "engine/render/mesh_kit.h"

#include <array>
#include <numeric>
#include <utility>

namespace varlo::render {
namespace {

// Above 0 where `b` turns anticlockwise from `a`.
float cross2(const Vec2& a, const Vec2& b) {
    return a.x * b.y - a.y * b.x;
}

/// A sheet of vertices whose front is where cross(next row, next column) points. Triangles without area are left out.
template <class VertexAt>
Mesh sheet(size_t columns, size_t rows, VertexAt vertexAt) {
    Mesh mesh;
    for (size_t row = 0; row < rows; ++row)
        for (size_t column = 0; column < columns; ++column) mesh.vertices.push_back(vertexAt(column, row));

    const auto triangle = [&](size_t a, size_t b, size_t c) {
        const auto same = [&](size_t i, size_t j) {
            return nearlyEqual(mesh.vertices[i].position, mesh.vertices[j].position);
        };
        // Where a whole row stands at one point, such as a pole, one triangle of each square
        // collapses and the other is kept.
        if (same(a, b) || same(b, c) || same(c, a)) return;
        for (const size_t index : {a, b, c}) mesh.subMeshes[0].push_back(static_cast<uint32_t>(index));
    };
    for (size_t row = 0; row + 1 < rows; ++row) {
        for (size_t column = 0; column + 1 < columns; ++column) {
            const size_t corner = row * columns + column;
            triangle(corner, corner + columns, corner + 1);
            triangle(corner + 1, corner + columns, corner + columns + 1);
        }
    }
    return mesh;
}

/// Drops repeated points and makes the outline run anticlockwise.
void tidy(std::vector<Vec2>& outline) {
    const auto same = [](const Vec2& a, const Vec2& b) { return lengthSquared(a - b) < 1e-10f; };
    outline.erase(std::unique(outline.begin(), outline.end(), same), outline.end());
    // `unique` compares neighbours only, so a last point that repeats the first is dropped here.
    if (outline.size() > 1 && same(outline.front(), outline.back())) outline.pop_back();
    float area = 0;
    // Adds up to twice the signed area, of which only the sign counts: a unit square listed
    // clockwise gives -2.
    for (size_t i = 0; i < outline.size(); ++i) area += cross2(outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0) std::reverse(outline.begin(), outline.end());
}

/// Anticlockwise triangles that fill an anticlockwise outline, by cutting off one ear at a time.
std::vector<uint32_t> triangulate(const std::vector<Vec2>& outline) {
    std::vector<uint32_t> left(outline.size()), triangles;
    std::iota(left.begin(), left.end(), 0);
    const auto earAt = [&](size_t i) {
        return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    const auto canCut = [&](size_t i) {
        const auto ear = earAt(i);
        const Vec2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
        // An ear sticks out and has no other remaining corner inside it or on its edge. Points
        // that coincide with its own corners do not block it.
        return cross2(b - a, c - b) > 0 && std::none_of(left.begin(), left.end(), [&](uint32_t other) {
                   const Vec2 p = outline[other];
                   if (p == a || p == b || p == c) return false;
                   return cross2(b - a, p - a) >= 0 && cross2(c - b, p - b) >= 0 && cross2(a - c, p - c) >= 0;
               });
    };
    while (left.size() >= 3) {
        // If no corner qualifies, the search stops at the last one, which is cut anyway. So each
        // round removes a corner, the loop ends, and n corners give n - 2 triangles.
        size_t i = 0;
        while (i + 1 < left.size() && !canCut(i)) ++i;
        for (const uint32_t corner : earAt(i)) triangles.push_back(corner);
        left.erase(left.begin() + static_cast<ptrdiff_t>(i));
    }
    return triangles;
}

std::vector<Vec2> inset(const std::vector<Vec2>& outline, float by) {
    constexpr float kLongestMitre = 2.5f;
    std::vector<Vec2> inner;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 in = normalized(outline[i] - outline[(i + outline.size() - 1) % outline.size()]);
        const Vec2 out = normalized(outline[(i + 1) % outline.size()] - outline[i]);
        const Vec2 along = normalized(in + out);
        // Dividing by the cosine makes the edges themselves move by `by`: at a right angle it is
        // 0.707, so the corner shifts 1.41 times as far. Sharp points stop at 2.5 times. Number
        // and order of the points stay the same, by which `extrude` pairs them with the outline.
        inner.push_back(outline[i] + Vec2{-along.y, along.x} * by / std::max(glm::dot(along, in), 1 / kLongestMitre));
    }
    return inner;
}

/// One circle of a tube.
struct Ring {
    Vec3 centre;
    Vec3 along;
    Vec3 side;
    float radius = 0;
    float lean = 0;  ///< The sine of the angle by which its normals lean along the tube.
};

std::vector<Ring> ringsAlong(const std::vector<Vec3>& path, float startRadius, float endRadius) {
    // Needs at least two points, and neighbours that stand apart, since each step gives a
    // direction and `last` is a divisor below.
    const size_t last = path.size() - 1;
    const bool closed = last > 2 && nearlyEqual(path.front(), path.back());
    std::vector<Ring> rings;
    Vec3 side{0};
    for (size_t i = 0; i <= last; ++i) {
        // In a loop the first and last points coincide, so the neighbour is the next one in. At an
        // open end it is the point itself, which adds nothing to the direction.
        const Vec3 before = path[i > 0 ? i - 1 : closed ? last - 1 : 0];
        const Vec3 after = path[i < last ? i + 1 : closed ? 1 : last];
        const Vec3 along = normalized(normalized(path[i] - before) + normalized(after - path[i]));
        // Carrying the side on from ring to ring keeps the tube from twisting.
        side = normalized(side - along * glm::dot(side, along));
        // The first ring has no side to carry on, so one is made from an axis that `along` does
        // not nearly follow.
        if (side == Vec3{0}) side = normalized(glm::cross(along, std::abs(along.z) < 0.9f ? kForward : kUp));
        rings.push_back({path[i], along, side, lerp(startRadius, endRadius, static_cast<float>(i) / last)});
    }
    return rings;
}

/// The rings that close the end `ring`, from it outwards; `way` is 1 at the path's end and -1 at its start.
std::vector<Ring> capOf(const Ring& ring, float way, Ends ends, int sides) {
    if (ends == Ends::Open) return {};
    // The first ring repeats the end at full radius but with normals straight along the tube,
    // which keeps the rim sharp. The second shrinks to the centre.
    if (ends == Ends::Flat)
        return {{ring.centre, ring.along, ring.side, ring.radius, way}, {ring.centre, ring.along, ring.side, 0, way}};
    std::vector<Ring> cap;
    // About as fine as the tube is around: 12 sides give 3 steps, at 30, 60 and 90 degrees. 0 is
    // left out, as `ring` already stands there.
    const int steps = std::max(2, (sides + 2) / 4);
    for (const Vec2& at : arc({}, 1, 90.0f / steps, 90, steps - 1))
        cap.push_back({ring.centre + ring.along * (way * at.y * ring.radius), ring.along, ring.side, ring.radius * at.x,
                       way * at.y});
    return cap;
}

}  // namespace

Mesh box(const Vec3& size) {
    return roundedBox(size, 0, 0);
}

Mesh roundedBox(const Vec3& size, float radius, int steps) {
    // A sphere of that radius, cut into eighths that are pulled out to the corners.
    radius = std::min({radius, size.x / 2, size.y / 2, size.z / 2});
    const bool sharp = steps <= 0 || radius <= 0;
    if (sharp) radius = 0;
    // Each quarter holds both its end angles. With 2 steps, columns 0 to 2 are at 0, 45 and 90
    // degrees and columns 3 to 5 at 90, 135 and 180. The two columns at 90 belong to different
    // corners, and the strip between them is a flat side.
    const size_t perQuarter = std::max(steps, 1) + 1;
    const Vec3 inner = size / 2.0f - radius;
    const auto angleOf = [&](size_t i) {
        const size_t quarter = i / perQuarter;
        return (static_cast<float>(quarter) + static_cast<float>(i % perQuarter) / (perQuarter - 1)) * kPi / 2;
    };
    Mesh mesh = sheet(4 * perQuarter + 1, 2 * perQuarter, [&](size_t column, size_t row) {
        column %= 4 * perQuarter;
        const size_t quarter = column / perQuarter;
        const float around = angleOf(column), up = angleOf(row) - kPi / 2;
        const Vec3 normal{std::cos(around) * std::cos(up), std::sin(up), std::sin(around) * std::cos(up)};
        const Vec3 corner{quarter == 0 || quarter == 3 ? 1 : -1, row < perQuarter ? -1 : 1, quarter < 2 ? 1 : -1};
        return Vertex{corner * inner + normal * radius, normal};
    });
    // The outermost rows end at the inner corners and leave a rectangular hole above and below,
    // which the lid and its mirror image close.
    const Vec3 top{inner.x, size.y / 2, inner.z};
    const Mesh lid = Mesh{}.addFace({top, top * Vec3{1, 1, -1}, top * Vec3{-1, 1, -1}, top * Vec3{-1, 1, 1}});
    mesh.addMirrored(lid, kUp).mapUv([&](const Vec3& p) { return Vec2{0.5f + p.x / size.x, 0.5f - p.y / size.y}; });
    // Even without a radius the sheet's normals fan out around each corner, so `flat` replaces
    // them.
    return sharp ? std::move(mesh.flat()) : mesh;
}

Mesh sphere(float radius, int sides) {
    return lathe(arc({}, radius, -90, 90, std::max(2, sides / 2)), sides, 180);
}

Mesh icosphere(float radius, int detail) {
    const float ringY = 1 / std::sqrt(5.0f);
    const auto ring = [&](int i) {
        const float angle = static_cast<float>(i) * kPi / 5;
        return Vec3{2 * ringY * std::cos(angle), i % 2 == 0 ? ringY : -ringY, 2 * ringY * std::sin(angle)};
    };
    std::vector<std::array<Vec3, 3>> faces;
    for (int i = 0; i < 10; i += 2) {
        // `% 10` reuses the exact corners of the start. Angles past a full turn would round
        // differently, and the exact search below would not match them.
        const Vec3 a = ring(i), b = ring(i + 1), c = ring((i + 2) % 10), d = ring((i + 3) % 10);
        faces.insert(faces.end(), {{kUp, c, a}, {a, c, b}, {b, c, d}, {-kUp, b, d}});
    }
    for (int level = 0; level < detail; ++level) {
        for (const auto& [a, b, c] : std::exchange(faces, {})) {
            // Each level cuts a triangle into four, so detail 2 gives 20 * 16 = 320. `a + b`
            // equals `b + a` exactly, so neighbours agree on their shared midpoint.
            const Vec3 ab = normalized(a + b), bc = normalized(b + c), ca = normalized(c + a);
            faces.insert(faces.end(), {{a, ab, ca}, {ab, b, bc}, {ca, bc, c}, {ab, bc, ca}});
        }
    }
    Mesh mesh;
    for (const auto& face : faces) {
        for (const Vec3& corner : face) {
            const auto shared = std::ranges::find(mesh.vertices, corner, &Vertex::normal);
            // For a new corner `shared` is the end, which gives the number the vertex is about to
            // get. This must come first, because adding a vertex can invalidate `shared`.
            mesh.subMeshes[0].push_back(static_cast<uint32_t>(shared - mesh.vertices.begin()));
            if (shared == mesh.vertices.end()) mesh.vertices.push_back({corner * radius, corner});
        }
    }
    return mesh;
}

Mesh cylinder(float radius, float height, int sides, float bevel) {
    if (bevel <= 0) return cone(radius, height, sides, radius);
    const float inner = radius - bevel;
    return lathe({{0, 0}, {inner, 0}, {radius, bevel}, {radius, height - bevel}, {inner, height}, {0, height}}, sides);
}

Mesh cone(float radius, float height, int sides, float topRadius) {
    // If `topRadius` is 0 the last two points coincide, and `lathe` skips the step between them.
    return lathe({{0, 0}, {radius, 0}, {topRadius, height}, {0, height}}, sides, 5);
}

Mesh torus(float radius, float thickness, int sides, int tubeSides) {
    return lathe(arc({radius, 0}, thickness, -180, 180, tubeSides), sides, 180);
}

Mesh disc(float radius, int sides) {
    // Running from the rim inwards makes the front face up; the other way it would face down.
    return lathe({{radius, 0}, {0, 0}}, sides).mapUv([&](const Vec3& p) {
        return Vec2{p.x, -p.z} / (2 * radius) + 0.5f;
    });
}

Mesh plane(const Vec2& size) {
    return sheet(2, 2, [&](size_t x, size_t z) {
        return Vertex{Vec3{x - 0.5f, 0, z - 0.5f} * Vec3{size.x, 0, size.y}, kUp, {x, 1 - z}};
    });
}

// In `profile`, x is the distance from the axis and y the height. The front lies to the right of
// its direction, so a stretch that climbs faces outwards.
Mesh lathe(const std::vector<Vec2>& profile, int sides, float creaseDegrees) {
    struct Row {
        Vec2 point;
        Vec2 normal;
        float along;
    };
    std::vector<Row> rows;
    float length = 0;
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
        const Vec2 step = normalized(profile[i + 1] - profile[i]);
        if (step == Vec2{0}) continue;
        const Vec2 normal{step.y, -step.x};
        // A soft bend keeps one row, with the mean of both normals. A sharp one gets a second row
        // at the same point, so the three steps of a plain cylinder make six rows.
        if (!rows.empty() && glm::dot(rows.back().normal, normal) >= std::cos(creaseDegrees * kDegToRad)) {
            rows.back().normal = normalized(rows.back().normal + normal);
        } else {
            rows.push_back({profile[i], normal, length});
        }
        length += glm::distance(profile[i], profile[i + 1]);
        rows.push_back({profile[i + 1], normal, length});
    }
    // A dome's pole looks straight along the axis, while a cone's tip keeps its slope.
    for (Row& row : rows)
        if (std::abs(row.point.x) < 1e-5f && std::abs(row.normal.y) > 0.9f) row.normal = {0, glm::sign(row.normal.y)};

    const std::vector<Vec2> circle = arc({}, 1, 0, 360, sides);
    return sheet(circle.size(), rows.size(), [&](size_t column, size_t index) {
        const Row& row = rows[index];
        // The last column stands exactly on the first, so no gap opens, but has its own u of 1
        // where the texture meets itself.
        const Vec2 out = circle[column % sides];
        const auto spun = [&](const Vec2& v) { return Vec3{out.x * v.x, v.y, out.y * v.x}; };
        return Vertex{spun(row.point), spun(row.normal), {static_cast<float>(column) / sides, 1 - row.along / length}};
    });
}

Mesh polygon(std::vector<Vec2> outline) {
    tidy(outline);
    Mesh mesh;
    for (const Vec2& point : outline) mesh.vertices.push_back({{point.x, 0, point.y}, kUp, point});
    mesh.subMeshes[0] = triangulate(outline);
    // Anticlockwise in x and z would face down. Reversing the whole list turns each triangle
    // round.
    std::reverse(mesh.subMeshes[0].begin(), mesh.subMeshes[0].end());
    return mesh;
}

Mesh extrude(std::vector<Vec2> outline, float depth, float bevel) {
    constexpr float kCrease = 35;
    tidy(outline);
    if (outline.size() < 3) return {};
    const std::vector<Vec2> face = inset(outline, bevel);
    const float half = depth / 2;
    const float depths[] = {half, half - bevel, bevel - half, -half};
    // Four rings from z = `half` to -`half`: inset, outline, outline, inset. With no bevel the
    // pairs coincide and `sheet` drops the strips between them.
    Mesh mesh = sheet(outline.size() + 1, 4, [&](size_t column, size_t row) {
        return Vertex{{(row == 0 || row == 3 ? face : outline)[column % outline.size()], depths[row]}};
    });
    // Smoothing comes before the faces are added, so they keep their flat normals. `polygon` faces
    // up; it is turned to face -z, and its mirror image closes the other end.
    mesh.smooth(kCrease).addMirrored(polygon(face).turn({-90, 0, 0}).move({0, 0, -half}), kForward);
    return std::move(mesh.mapUv([](const Vec3& p) { return Vec2{p.x, -p.y}; }));
}

Mesh tube(const std::vector<Vec3>& path, float radius, int sides, Ends ends) {
    return tube(path, radius, radius, sides, ends);
}

Mesh tube(const std::vector<Vec3>& path, float startRadius, float endRadius, int sides, Ends ends) {
    std::vector<Vec3> points = path;
    points.erase(std::unique(points.begin(), points.end(), [](Vec3 a, Vec3 b) { return nearlyEqual(a, b); }),
                 points.end());
    if (points.size() < 2) return {};
    std::vector<Ring> rings = ringsAlong(points, startRadius, endRadius);
    // Both caps are taken before the inserts, which change what is first and last. `capOf` lists
    // rings outwards, so the start cap goes in reversed.
    const std::vector<Ring> start = capOf(rings.front(), -1, ends, sides), end = capOf(rings.back(), 1, ends, sides);
    rings.insert(rings.begin(), start.rbegin(), start.rend());
    rings.insert(rings.end(), end.begin(), end.end());

    const std::vector<Vec2> circle = arc({}, 1, 0, 360, sides);
    return sheet(circle.size(), rings.size(), [&](size_t column, size_t row) {
        const Ring& ring = rings[row];
        const Vec2 around = circle[column % sides];
        const Vec3 out = ring.side * around.x + glm::cross(ring.side, ring.along) * around.y;
        // Keeps the normal at unit length: a lean of 0.6 leaves 0.8 for `out`, and the lean of 1
        // at a flat end leaves nothing.
        const Vec3 normal = out * std::sqrt(std::max(0.0f, 1 - ring.lean * ring.lean)) + ring.along * ring.lean;
        return Vertex{ring.centre + out * ring.radius, normal, Vec2{column, row} / Vec2{sides, rings.size() - 1}};
    });
}

Mesh heightField(int columns, int rows, const Vec2& size, const std::function<float(int x, int z)>& heightAt) {
    // Needs at least two columns and two rows, or this divides by 0. Five columns over 8 units
    // stand 2 apart.
    const Vec2 cell = size / Vec2{columns - 1, rows - 1};
    Mesh mesh = sheet(columns, rows, [&](size_t x, size_t z) {
        const Vec2 at = Vec2{x, z} * cell;
        return Vertex{{at.x, heightAt(static_cast<int>(x), static_cast<int>(z)), at.y}, kUp, at};
    });
    const auto vertex = [&](int x, int z) -> Vertex& {
        return mesh.vertices[std::clamp(z, 0, rows - 1) * columns + std::clamp(x, 0, columns - 1)];
    };
    // The slope is taken between the neighbours on either side. At the border `vertex` clamps to
    // the edge, so the slope there is one-sided.
    for (int z = 0; z < rows; ++z)
        for (int x = 0; x < columns; ++x)
            vertex(x, z).normal = normalized(glm::cross(vertex(x, z + 1).position - vertex(x, z - 1).position,
                                                        vertex(x + 1, z).position - vertex(x - 1, z).position));
    return mesh;
}

std::vector<Vec2> arc(const Vec2& centre, float radius, float fromDegrees, float toDegrees, int steps) {
    std::vector<Vec2> points;
    for (int i = 0; i <= steps; ++i) {
        // `max` lets 0 steps give just the first point instead of dividing 0 by 0.
        const float angle = lerp(fromDegrees, toDegrees, static_cast<float>(i) / std::max(steps, 1)) * kDegToRad;
        points.push_back(centre + Vec2{std::cos(angle), std::sin(angle)} * radius);
    }
    return points;
}

std::vector<Vec2> star(int points, float outerRadius, float innerRadius) {
    std::vector<Vec2> outline = arc({}, 1, 90, 450, 2 * points);
    // The point at 450 degrees repeats the one at 90.
    outline.pop_back();
    for (size_t i = 0; i < outline.size(); ++i) outline[i] *= i % 2 == 0 ? outerRadius : innerRadius;
    return outline;
}

std::vector<Vec3> roundCorners(const std::vector<Vec3>& path, float radius, int steps) {
    if (path.size() < 3) return path;
    std::vector<Vec3> rounded{path.front()};
    for (size_t i = 1; i + 1 < path.size(); ++i) {
        // Goes at most half way along an edge, so that the curves at its two ends do not overlap:
        // radius 1 on an edge 1.2 long starts 0.6 from the corner.
        const auto towards = [&](const Vec3& other) {
            return path[i] + normalized(other - path[i]) * std::min(radius, glm::distance(other, path[i]) / 2);
        };
        const Vec3 from = towards(path[i - 1]), to = towards(path[i + 1]);
        for (int step = 0; step <= steps; ++step) {
            const float t = static_cast<float>(step) / std::max(steps, 1);
            // The curve leaves along one edge and arrives along the other. Half way, `from`, the
            // corner and `to` weigh 1/4, 1/2 and 1/4.
            rounded.push_back(lerp(lerp(from, path[i], t), lerp(path[i], to, t), t));
        }
    }
    rounded.push_back(path.back());
    return rounded;
}

}  // namespace varlo::render
