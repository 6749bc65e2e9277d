#pragma once

#include "engine/render/gl/gpu.h"

namespace varlo::render {

/// Draws those of `wanted` that are pictures of a model or a scene and have not been drawn yet. Unless told to finish,
/// it stops as soon as it has used its share of a frame.
void developPictures(Gpu& gpu, const World& world, const std::vector<TexturePtr>& wanted, bool finish);

}  // namespace varlo::render
