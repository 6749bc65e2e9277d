#pragma once

#include <functional>

#include "engine/core/context.h"
#include "engine/render/texture.h"

namespace varlo::render {

/// Lets game code take a picture of its own screen: `context.shared<ScreenCapture>().grab().png()`.
class ScreenCapture {
public:
    explicit ScreenCapture(Context& context) : context_(context) {}

    /// The screen as the scene stands now, opaque; plain black on a device that draws nothing.
    Bitmap grab() const;

    /// Set by whoever owns the renderer.
    std::function<Bitmap()> source;

private:
    Context& context_;
};

}  // namespace varlo::render
