/*
 * Takes the picture from `source` when that is set, and otherwise makes a black one.
 */
#include "engine/render/screen_capture.h"

#include "engine/device/input.h"

namespace varlo::render {

Bitmap ScreenCapture::grab() const {
    if (source) return source();
    const auto& screen = context_.get<device::Screen>();
    return {screen.width, screen.height, Pixel::of(kBlack)};
}

}  // namespace varlo::render
