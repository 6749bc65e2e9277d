#pragma once

#include <string_view>

#include "engine/render/mesh.h"

namespace varlo::content {

struct PropLook {
    /// Of its main part: a car's paint, a tree's leaves.
    Color color;
    /// Props of one kind and colour differ in small ways by this.
    uint32_t variant = 0;
};

/// The mesh stands on the origin with its front towards -z. Its sub-mesh 1 glows.
using PropMaker = render::Mesh (*)(const PropLook&);

enum class PropKind {
    Solid,
    /// So small that it casts no shadow, and may lie on the course for balls to roll through.
    Litter,
    /// Beyond the light and the haze.
    Sky,
};

enum class Footing { Square, Round };

/// Such as a windmill's sails.
struct MovingPart {
    PropMaker make = nullptr;
    Vec3 pivot;
    Vec3 (*pose)(float time) = nullptr;  ///< As Euler angles.
};

/// One thing of the kit that courses are furnished from.
struct Prop {
    std::string_view name;
    PropMaker make = nullptr;
    /// The room that it takes, and what a ball hits when it is an obstacle.
    Vec3 size;
    Footing footing = Footing::Square;
    Color color;
    PropKind kind = PropKind::Solid;
    MovingPart part;
};

/// What runs round a course.
struct WallStyle {
    std::string_view name;
    /// A piece along x, centred on the origin and about 0.6 thick, whose +z side faces the course. Pieces are numbered
    /// in order, and each brings the post for one of its ends.
    render::Mesh (*make)(float length, uint32_t number) = nullptr;
    float height = 1;
};

std::vector<const Prop*> allProps();
/// Both give null for an unknown name.
const Prop* findProp(std::string_view name);
const WallStyle* findWallStyle(std::string_view name);

}  // namespace varlo::content
