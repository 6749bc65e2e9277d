#pragma once

#include <span>

#include "content/props/props.h"
#include "engine/core/random.h"
#include "engine/render/mesh_kit.h"

/// What the props are made with: shared colours, and parts that many of them have.
namespace varlo::content::props {

using namespace render;

inline constexpr Color kChalk = Color::hex(0xFFFDF5);
inline constexpr Color kInk = Color::hex(0x2B3442);
inline constexpr Color kRed = Color::hex(0xE5484D);
inline constexpr Color kOrange = Color::hex(0xFF8A24);
inline constexpr Color kYellow = Color::hex(0xFFD23F);
inline constexpr Color kBlue = Color::hex(0x2D9CDB);
inline constexpr Color kPink = Color::hex(0xFF8FB8);
inline constexpr Color kLeaf = Color::hex(0x4FB243);
inline constexpr Color kBark = Color::hex(0x8A5A3A);
inline constexpr Color kTimber = Color::hex(0xC8925A);
inline constexpr Color kStone = Color::hex(0xA9ADB5);
inline constexpr Color kSteel = Color::hex(0xC5CED8);
inline constexpr Color kGlass = Color::hex(0x9ADCF7);
inline constexpr Color kLamplight = Color::hex(0xFFD966);
inline constexpr size_t kGlowing = 1;

/// A box that stands on `base`, a little darker at its foot.
Mesh block(const Vec3& size, const Vec3& base, const Color& color, float bevel = 0);
/// An upright cylinder that stands on `base`.
Mesh pillar(float radius, float height, const Vec3& base, const Color& color, int sides = 8);
Mesh rod(const Vec3& from, const Vec3& to, float radius, const Color& color, int sides = 5);
/// A faceted lump, lighter on top: foliage or rock.
Mesh lump(const Vec3& radii, const Vec3& centre, const Color& color, uint32_t seed, int detail = 1);
/// An upright rectangle that faces -z.
Mesh panel(const Vec2& size, const Vec3& centre, const Color& color);
/// A framed window of four panes that faces -z.
Mesh window(const Vec2& size, const Vec3& centre, const Color& frame = kChalk, bool lit = false);
/// Four walls under a pitched roof whose gables face along z; `size.y` is the height of the eaves.
Mesh gabled(const Vec3& size, float pitchHeight, const Color& walls, const Color& roof);
/// A sloping striped sheet with a scalloped front edge, which lies along the x axis.
Mesh awning(float width, float depth, float rise, const Color& color);
/// A wheel whose axle lies along z.
Mesh wheel(float radius, float width, const Vec3& centre, const Color& hub = kSteel);
/// Paints `count` wedges around the y axis in two colours by turns.
Mesh& paintWedges(Mesh& mesh, int count, const Color& one, const Color& other);

std::span<const Prop> natureProps();
std::span<const Prop> skyProps();
std::span<const Prop> clubProps();
std::span<const Prop> streetProps();
std::span<const Prop> graveyardProps();
std::span<const Prop> ranchProps();
std::span<const Prop> gardenProps();
std::span<const Prop> beachProps();
std::span<const Prop> moonProps();

}  // namespace varlo::content::props
