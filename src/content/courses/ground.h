#pragma once

#include "content/courses/landscape.h"
#include "engine/render/mesh.h"

namespace varlo::content {

/// The land out to the horizon. Sub-mesh 0 is its own cover, and each patch has the next. uv is (x, z).
render::Mesh groundMesh(const Landscape& land);
/// The surface of its water, clear at the shore and solid over the deep.
render::Mesh waterMesh(const Landscape& land);

}  // namespace varlo::content
