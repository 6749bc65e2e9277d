#pragma once

#include "engine/render/texture.h"

namespace varlo::ui {

/// Each new pixel is the mean of the area that it covers, so that fine lines survive any reduction.
render::Bitmap resampled(const render::Bitmap& source, int width, int height);

}  // namespace varlo::ui
