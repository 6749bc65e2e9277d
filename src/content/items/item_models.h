#pragma once

#include <string_view>

#include "engine/core/game_object.h"
#include "engine/render/mesh.h"

namespace varlo::content {

struct BallModel {
    std::string_view type;
    /// Of radius 0.5 around the origin, and mostly of `paint`, by which players tell whose ball it is.
    render::Mesh (*mesh)(const Color& paint);
    /// The colour of its aim strip.
    Color strip = kWhite;
    /// Adds to the object that already shows the mesh whatever a mesh cannot say.
    void (*dress)(GameObject& ball, const Color& paint) = nullptr;
};

/// How far a mallet's head reaches either way from its centre.
inline constexpr float kMalletHeadReach = 0.75f;

struct MalletModel {
    std::string_view type;
    /// The head lies along x around the origin and strikes with its -x end. The handle rises about 3 units.
    render::Mesh (*mesh)();
    /// Adds to its regular look whatever a mesh cannot say.
    void (*dress)(GameObject& look) = nullptr;
};

/// The basic model for a type that has none of its own.
const BallModel& ballModel(std::string_view type);
const MalletModel& malletModel(std::string_view type);

/// Gives a model that swings the two looks of a mallet, `offset` behind the ball, and a `MalletController`.
void addMalletLooks(GameObject& mallet, render::Mesh (*mesh)(), const Vec3& offset);

}  // namespace varlo::content
