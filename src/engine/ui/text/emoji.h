#pragma once

#include <string_view>

#include "engine/core/context.h"
#include "engine/render/texture.h"

namespace varlo::ui {

/// One emoji of the installed colour font as a square picture, painted when it is first shown.
render::TexturePtr emojiTexture(Context& context, std::string_view emoji);

}  // namespace varlo::ui
