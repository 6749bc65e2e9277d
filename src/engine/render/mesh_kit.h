#pragma once

#include <string_view>

#include "engine/render/mesh.h"

/// The shapes that models are made of, all white. Those with a `height` stand on the origin; the others are centred
/// on it. A software renderer pays for each triangle, so ask for no more sides than show.
namespace varlo::render {

Mesh box(const Vec3& size);
/// One step is a plain bevel, and more are round.
Mesh roundedBox(const Vec3& size, float radius, int steps = 1);
/// u runs around the y axis, and v from the top to the bottom.
Mesh sphere(float radius, int sides = 16);
/// A sphere of 20, 80 or 320 even triangles for detail 0, 1 or 2: foliage, rocks and gems.
Mesh icosphere(float radius, int detail = 1);
Mesh cylinder(float radius, float height, int sides = 16, float bevel = 0);
Mesh cone(float radius, float height, int sides = 16, float topRadius = 0);
/// Lying flat.
Mesh torus(float radius, float thickness, int sides = 24, int tubeSides = 8);
/// These two lie flat and face up. The top of a plane's texture is towards +z.
Mesh disc(float radius, int sides = 24);
Mesh plane(const Vec2& size);

/// A profile of (radius, y) points, from the bottom up along the outside, spun around the y axis. Begin and end at
/// radius 0 to close it. Bends of the profile sharper than `creaseDegrees` stay sharp.
Mesh lathe(const std::vector<Vec2>& profile, int sides = 16, float creaseDegrees = 40);
/// An (x, y) outline that does not cross itself, given `depth` along z, with both rims bevelled.
Mesh extrude(std::vector<Vec2> outline, float depth, float bevel = 0);
/// The same outline as one flat face, read as (x, z) and facing up.
Mesh polygon(std::vector<Vec2> outline);

enum class Ends { Flat, Round, Open };
Mesh tube(const std::vector<Vec3>& path, float radius, int sides = 8, Ends ends = Ends::Flat);
/// Tapering from the path's start to its end.
Mesh tube(const std::vector<Vec3>& path, float startRadius, float endRadius, int sides, Ends ends = Ends::Flat);

/// From the origin to `size` along x and z, split into triangles as `physics::HeightField` is. uv is (x, z).
Mesh heightField(int columns, int rows, const Vec2& size, const std::function<float(int x, int z)>& heightAt);

struct Lettering {
    float weight = 0.24f;  ///< The width of a stroke.
    float depth = 0.3f;
    float spacing = 0.1f;
    int sides = 10;
};
/// Plump capitals and digits one unit high, standing on the origin and centred on it, to be read looking along +z.
/// Lower case is drawn as capitals, and any other character as a space.
Mesh letters(std::string_view text, const Lettering& style = {});
/// How far one character moves the next along, for those who make each letter an object.
float letterAdvance(char character, const Lettering& style = {});

/// Points of a circle in the (x, y) plane, with 0 degrees along +x and 90 along +y; both ends are included.
std::vector<Vec2> arc(const Vec2& centre, float radius, float fromDegrees, float toDegrees, int steps);
std::vector<Vec2> star(int points, float outerRadius, float innerRadius);
/// The path with each of its corners replaced by a curve that begins `radius` before it.
std::vector<Vec3> roundCorners(const std::vector<Vec3>& path, float radius, int steps = 4);

}  // namespace varlo::render
