#pragma once

#include <string_view>

#include "engine/render/material.h"

namespace varlo {
class Context;
}

namespace varlo::content {

class Swatch;

/// The fine grain of a kind of ground, as a grey texture that repeats. The ground's own colour tints it.
struct Surface {
    std::string_view name;
    float tileSize = 1;  ///< In units.
    void (*paint)(Swatch&) = nullptr;
};

/// Null for an unknown name.
const Surface* findSurface(std::string_view name);
/// For a mesh whose uv is (x, z). A device paints each surface once, when it first shows.
render::Material materialOf(const Surface& surface, Context& context);

}  // namespace varlo::content
