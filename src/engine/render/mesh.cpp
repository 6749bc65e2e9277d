/*
 * Edits triangle meshes in place: joins, moves, colours and shades them. Triangles share vertices
 * through the index lists, so a change that differs per triangle goes through `rewriteCorners`,
 * which splits a vertex only where its triangles disagree. Matrix operations end in `transform`,
 * which keeps normals and winding in step with the positions. `roughen` and `smooth` match
 * separate vertices at one place by `cornerKey`. `LazyMesh` puts off making a mesh until its first
 * use and keeps its bounds until the next `edit`.
 */
#include "engine/render/mesh.h"

#include <numeric>
#include <unordered_map>
#include <utility>

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "engine/core/random.h"

namespace varlo::render {
namespace {

/// The same for vertices that stand at one corner.
uint64_t cornerKey(const Vec3& position) {
    constexpr float kStepsPerUnit = 1013;  // prime, so that round coordinates do not fall on the edge of a step
    // Only the low 21 bits of a step are kept, so keys repeat about every 2070 units (2^21 / 1013)
    // along an axis.
    constexpr uint64_t kMask = (1 << 21) - 1;
    // At 0.5 the product is 506.5, right between two steps. The added quarter makes it 506.75, so
    // a small rounding error either way still gives 507.
    const auto step = [](float value) {
        return static_cast<uint64_t>(std::lround(value * kStepsPerUnit + 0.25f)) & kMask;
    };
    return step(position.x) << 42 | step(position.y) << 21 | step(position.z);
}

template <class Visit>
void forEachTriangle(Mesh& mesh, Visit visit) {
    // `visit` may change the three indices in place but must not resize the list. Leftover indices
    // at the end are skipped.
    for (auto& indices : mesh.subMeshes)
        for (size_t i = 0; i + 2 < indices.size(); i += 3) visit(&indices[i]);
}

/// Twice the triangle's area long.
Vec3 faceVector(const Mesh& mesh, const uint32_t* corner) {
    const Vec3& a = mesh.vertices[corner[0]].position;
    return glm::cross(mesh.vertices[corner[1]].position - a, mesh.vertices[corner[2]].position - a);
}

Vec3 unitOrUp(const Vec3& v) {
    const float length = glm::length(v);
    return length > 0 ? v / length : kUp;
}

/// Rewrites each corner of each triangle with `change`. Corners that shared a vertex and still agree keep sharing.
template <class Change>
void rewriteCorners(Mesh& mesh, Change change) {
    constexpr uint32_t kNone = ~0u;
    constexpr float kSameDirection = 0.9999f;
    std::vector<Vertex> rewritten;
    // The copies of an old vertex form a chain: `latestCopy` holds the newest, and `earlierCopy`,
    // parallel to `rewritten`, leads to the one before, until `kNone`.
    std::vector<uint32_t> latestCopy(mesh.vertices.size(), kNone);
    std::vector<uint32_t> earlierCopy;
    forEachTriangle(mesh, [&](uint32_t* corner) {
        // Kept because the loop overwrites `corner` while `change` still needs the whole old
        // triangle.
        const uint32_t old[] = {corner[0], corner[1], corner[2]};
        for (int i = 0; i < 3; ++i) {
            Vertex vertex = mesh.vertices[old[i]];
            change(vertex, old);
            // Position and uv are not compared, so `change` must leave them alone: a difference
            // there would be lost on sharing. The limit allows about 0.8 degrees between normals.
            const auto agrees = [&](const Vertex& other) {
                return other.color == vertex.color && glm::dot(other.normal, vertex.normal) > kSameDirection;
            };
            uint32_t copy = latestCopy[old[i]];
            while (copy != kNone && !agrees(rewritten[copy])) copy = earlierCopy[copy];
            if (copy == kNone) {
                copy = static_cast<uint32_t>(rewritten.size());
                earlierCopy.push_back(std::exchange(latestCopy[old[i]], copy));
                rewritten.push_back(vertex);
            }
            corner[i] = copy;
        }
    });
    // Comes last, since `change` may read the old vertices. Vertices that no triangle uses are
    // dropped here.
    mesh.vertices = std::move(rewritten);
}

void reverseWinding(Mesh& mesh) {
    forEachTriangle(mesh, [](uint32_t* corner) { std::swap(corner[1], corner[2]); });
}

}  // namespace

Mesh& Mesh::add(const Mesh& other) {
    // A vector cannot insert its own range into itself, so a mesh added to itself is copied first.
    if (&other == this) return add(Mesh{other});
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    subMeshes.resize(std::max(subMeshes.size(), other.subMeshes.size()));
    for (size_t i = 0; i < other.subMeshes.size(); ++i)
        for (const uint32_t index : other.subMeshes[i]) subMeshes[i].push_back(first + index);
    return *this;
}

Mesh& Mesh::addAround(const Mesh& other, int count) {
    // Gathered apart, so that `other` may be this mesh without growing between copies.
    Mesh ring;
    for (int i = 0; i < count; ++i) ring.add(Mesh{other}.turn({0, 360.0f * i / count, 0}));
    return add(ring);
}

Mesh& Mesh::addMirrored(const Mesh& other, const Vec3& axis) {
    // Copied before `add`, which would change `other` if it is this mesh. The axis (1, 0, 0) gives
    // the factors (-1, 1, 1).
    Mesh image = other;
    return add(other).add(image.scale(Vec3{1} - 2.0f * glm::abs(axis)));
}

Mesh& Mesh::addFace(const std::vector<Vec3>& corners, const Color& color) {
    const auto first = static_cast<uint32_t>(vertices.size());
    Vec3 area{0};
    // A fan around the first corner, which is why the face must be convex. Five corners give three
    // triangles, and their summed vectors give one normal.
    for (uint32_t i = 2; i < corners.size(); ++i) {
        area += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
        subMeshes[0].insert(subMeshes[0].end(), {first, first + i - 1, first + i});
    }
    for (const Vec3& corner : corners) vertices.push_back({corner, unitOrUp(area), {}, color});
    return *this;
}

Mesh& Mesh::move(const Vec3& offset) {
    for (Vertex& vertex : vertices) vertex.position += offset;
    return *this;
}

Mesh& Mesh::turn(const Vec3& degrees) {
    return transform(composeMatrix({}, fromEuler(degrees)));
}

Mesh& Mesh::scale(const Vec3& factors) {
    return transform(composeMatrix({}, {}, factors));
}

Mesh& Mesh::transform(const Mat4& matrix) {
    // The cofactors turn normals as the inverse transpose does, and also exist for a matrix that flattens.
    const glm::mat3 m{matrix};
    // Under a mirroring matrix the cofactors alone would point outward normals inwards. The factor
    // -1 undoes that, and the reversed winding below matches it.
    const bool mirrors = glm::determinant(m) < 0;
    const glm::mat3 forNormals =
        glm::mat3{glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1])} * (mirrors ? -1.0f : 1.0f);
    for (Vertex& vertex : vertices) {
        vertex.position = m * vertex.position + Vec3{matrix[3]};
        vertex.normal = unitOrUp(forNormals * vertex.normal);
    }
    if (mirrors) reverseWinding(*this);
    return *this;
}

Mesh& Mesh::point(const Vec3& direction) {
    const Vec3 to = unitOrUp(direction);
    const Vec3 axis = normalized(glm::cross(kUp, to));
    const float angle = std::acos(std::clamp(to.y, -1.0f, 1.0f)) * kRadToDeg;
    // Straight up or down leaves no axis, so `kRight` steps in: down becomes a half turn and up no
    // turn.
    return transform(composeMatrix({}, angleAxis(angle, axis == Vec3{0} ? kRight : axis)));
}

Mesh& Mesh::deform(const std::function<Vec3(const Vec3&)>& to) {
    for (Vertex& vertex : vertices) vertex.position = to(vertex.position);
    return *this;
}

Mesh& Mesh::roughen(float amount, uint32_t seed) {
    for (Vertex& vertex : vertices) {
        // Seeded by place, so that separate vertices at one corner shift alike and no crack opens
        // between them.
        Random random{cornerKey(vertex.position) * 31 + seed};
        for (int axis = 0; axis < 3; ++axis) vertex.position[axis] += random.real(-amount, amount);
    }
    return flat();
}

Mesh& Mesh::paint(const Color& color) {
    for (Vertex& vertex : vertices) vertex.color = color;
    return *this;
}

Mesh& Mesh::paint(const std::function<Color(const Vec3&)>& colorAt) {
    for (Vertex& vertex : vertices) vertex.color = colorAt(vertex.position);
    return *this;
}

Mesh& Mesh::paintFaces(const std::function<Color(const Vec3&)>& colorAt) {
    int cornersSeen = 0;
    Color color;
    rewriteCorners(*this, [&](Vertex& vertex, const uint32_t* corner) {
        const auto at = [&](int i) { return vertices[corner[i]].position; };
        // `rewriteCorners` calls this three times running for each triangle, so the first corner
        // picks the colour and the other two reuse it.
        if (cornersSeen++ % 3 == 0) color = colorAt((at(0) + at(1) + at(2)) / 3.0f);
        vertex.color = color;
    });
    return *this;
}

Mesh& Mesh::gradient(const Color& bottom, const Color& top) {
    const Bounds box = bounds();
    // Keeps a level mesh from dividing by 0; it gets `bottom` throughout.
    const float height = std::max(box.size().y, 1e-6f);
    return paint([&](const Vec3& point) { return lerp(bottom, top, (point.y - box.min.y) / height); });
}

Mesh& Mesh::mapUv(const std::function<Vec2(const Vec3&)>& uvAt) {
    for (Vertex& vertex : vertices) vertex.uv = uvAt(vertex.position);
    return *this;
}

Mesh& Mesh::material(size_t index) {
    std::vector<uint32_t> all;
    for (const auto& indices : subMeshes) all.insert(all.end(), indices.begin(), indices.end());
    // For index 2 this leaves lists 0 and 1 empty, so that a later `add` still joins by material
    // number.
    subMeshes.assign(index + 1, {});
    subMeshes[index] = std::move(all);
    return *this;
}

Mesh& Mesh::flat() {
    rewriteCorners(*this,
                   [this](Vertex& vertex, const uint32_t* face) { vertex.normal = unitOrUp(faceVector(*this, face)); });
    return *this;
}

Mesh& Mesh::smooth(float creaseDegrees) {
    struct Meeting {
        Vec3 normal;
        float angle;  ///< Weighting by this keeps a normal from depending on how a face was split into triangles.
    };
    std::unordered_map<uint64_t, std::vector<Meeting>> meetings;
    forEachTriangle(*this, [&](const uint32_t* corner) {
        const Vec3 area = faceVector(*this, corner);
        if (area == Vec3{0}) return;
        for (int i = 0; i < 3; ++i) {
            const Vec3& here = vertices[corner[i]].position;
            const auto edge = [&](int step) { return unitOrUp(vertices[corner[(i + step) % 3]].position - here); };
            // A square's corner cut by the diagonal counts 45 + 45 degrees, as much as the 90 of
            // an uncut one.
            const float angle = std::acos(std::clamp(glm::dot(edge(1), edge(2)), -1.0f, 1.0f));
            meetings[cornerKey(here)].push_back({unitOrUp(area), angle});
        }
    });

    // At 180 degrees this is -1.0001, which accepts every normal. At 35 it is about 0.819, so
    // faces at a right angle, with a dot product of 0, stay apart.
    const float leastAgreement = std::cos(creaseDegrees * kDegToRad) - 1e-4f;
    rewriteCorners(*this, [&](Vertex& vertex, const uint32_t* face) {
        const Vec3 own = unitOrUp(faceVector(*this, face));
        Vec3 sum{0};
        for (const Meeting& other : meetings[cornerKey(vertex.position)])
            if (glm::dot(other.normal, own) >= leastAgreement) sum += other.normal * other.angle;
        vertex.normal = unitOrUp(sum);
    });
    return *this;
}

Mesh& Mesh::flip() {
    for (Vertex& vertex : vertices) vertex.normal = -vertex.normal;
    reverseWinding(*this);
    return *this;
}

Mesh& Mesh::twoSided() {
    // Each side has its own vertices, as their normals oppose. Call `smooth` before this: at 180
    // degrees the two sides would cancel each other's normals.
    return add(Mesh{*this}.flip());
}

Bounds Mesh::bounds() const {
    if (vertices.empty()) return {};
    Bounds box{vertices[0].position, vertices[0].position};
    for (const Vertex& vertex : vertices) box.include(vertex.position);
    return box;
}

size_t Mesh::triangleCount() const {
    return std::accumulate(subMeshes.begin(), subMeshes.end(), size_t{0},
                           [](size_t sum, const auto& indices) { return sum + indices.size() / 3; });
}

const Mesh& LazyMesh::get() const {
    // `make_` is emptied before it runs, so it runs at most once, even if it throws. The first
    // call writes to `mesh_` although it is const, so it must not overlap with another.
    if (make_) mesh_ = std::exchange(make_, nullptr)();
    return mesh_;
}

const Bounds& LazyMesh::bounds() const {
    if (!bounds_) bounds_ = get().bounds();
    return *bounds_;
}

// The mesh is made first, or `make_` would later overwrite the edit. Changes through a reference
// kept from an earlier call reset neither the bounds nor the version.
Mesh& LazyMesh::edit() {
    get();
    bounds_.reset();
    ++version_;
    return mesh_;
}

}  // namespace varlo::render
