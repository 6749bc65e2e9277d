#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace varlo::render {

struct Vertex {
    Vec3 position;
    Vec3 normal = kUp;
    Vec2 uv;
    Color color;
};

/// Triangles, as a value. The front of triangle (a, b, c) is the side that cross(b - a, c - a) points to, from which it
/// looks clockwise. Every operation changes the mesh and returns it, so a model reads as a recipe (see mesh_kit.h):
///
///     Mesh mallet = cylinder(0.1f, 3).paint(kAsh);
///     mallet.add(roundedBox({1.6f, 0.6f, 0.6f}, 0.1f).paint(kOak).move({0, 0.3f, 0}));
struct Mesh {
    std::vector<Vertex> vertices;
    /// One list of indices for each of the renderer's materials.
    std::vector<std::vector<uint32_t>> subMeshes{1};

    /// Each of its sub-meshes joins the one of the same number.
    Mesh& add(const Mesh& other);
    /// Adds `count` copies of `other`, spread evenly around the y axis.
    Mesh& addAround(const Mesh& other, int count);
    /// Adds `other` and its mirror image along `axis`: `kRight`, `kUp` or `kForward`.
    Mesh& addMirrored(const Mesh& other, const Vec3& axis);
    /// Adds a flat convex face, whose corners look clockwise from its front.
    Mesh& addFace(const std::vector<Vec3>& corners, const Color& color = kWhite);

    Mesh& move(const Vec3& offset);
    /// About the origin, by Euler angles.
    Mesh& turn(const Vec3& degrees);
    Mesh& scale(const Vec3& factors);
    Mesh& scale(float factor) { return scale(Vec3{factor}); }
    Mesh& transform(const Mat4& matrix);
    /// Turns its +y to `direction`.
    Mesh& point(const Vec3& direction);
    /// Moves every vertex and leaves the normals: follow it with `flat` or `smooth`.
    Mesh& deform(const std::function<Vec3(const Vec3&)>& to);
    /// Shifts each corner by up to `amount`, the same way for the same seed, and shades the result flat.
    Mesh& roughen(float amount, uint32_t seed = 1);

    Mesh& paint(const Color& color);
    /// By each vertex's position, blending across triangles.
    Mesh& paint(const std::function<Color(const Vec3&)>& colorAt);
    /// By each triangle's centre, with sharp edges: stripes, panels, patches.
    Mesh& paintFaces(const std::function<Color(const Vec3&)>& colorAt);
    /// From its lowest point to its highest.
    Mesh& gradient(const Color& bottom, const Color& top);
    Mesh& mapUv(const std::function<Vec2(const Vec3&)>& uvAt);
    /// Gives all its triangles to the renderer's material number `index`.
    Mesh& material(size_t index);

    /// Faceted: every triangle gets its own normal.
    Mesh& flat();
    /// Rounded: triangles that meet at less than `creaseDegrees` share their normals.
    Mesh& smooth(float creaseDegrees = 180);
    /// Inside out.
    Mesh& flip();
    /// Seen from both sides, for leaves and flags.
    Mesh& twoSided();

    Bounds bounds() const;
    size_t triangleCount() const;
};

/// A mesh that is made when it is first needed, which without a renderer is usually never. Renderers may share one.
class LazyMesh {
public:
    explicit LazyMesh(Mesh mesh) : mesh_(std::move(mesh)) {}
    explicit LazyMesh(std::function<Mesh()> make) : make_(std::move(make)) {}

    const Mesh& get() const;
    const Bounds& bounds() const;
    /// Ask again for each change.
    Mesh& edit();
    /// Rises with each `edit`.
    uint32_t version() const { return version_; }

private:
    mutable std::function<Mesh()> make_;
    mutable Mesh mesh_;
    mutable std::optional<Bounds> bounds_;
    uint32_t version_ = 1;
};

using MeshPtr = std::shared_ptr<LazyMesh>;

}  // namespace varlo::render
