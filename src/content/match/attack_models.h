#pragma once

#include <string_view>

#include "engine/render/mesh.h"

namespace varlo::content {

/// These two stand on the origin. The reverse mine throws along -z, and has the four materials that animate it.
render::Mesh mineModel();
render::Mesh reverseMineModel();
/// Around its foot, with the toe towards -x.
render::Mesh bootModel();
/// The head stands upright around the origin, and the handle reaches `kHammerReach` along +z.
render::Mesh sledgeHammerModel();
inline constexpr float kHammerReach = 3.4f;
/// Broken turf around the origin.
render::Mesh embedRingModel();
/// A glove that points down.
render::Mesh handModel();

/// An attack in small, upright and centred, for platforms and pictures.
render::Mesh attackEmblem(std::string_view attack);

}  // namespace varlo::content
