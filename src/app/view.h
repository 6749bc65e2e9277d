#pragma once

#include <optional>

#include "app/application.h"
#include "engine/core/resources.h"
#include "engine/device/window_events.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"

namespace varlo::app {

/// Where a device is seen and touched: a window, or a picture in memory. One view can show several devices in turn.
class View {
public:
    enum class Kind { Offscreen, Window, Fullscreen };

    View(Kind kind, const Options& options);

    /// Hands the window's size and what the player did to `application`.
    void pump(Application& application);
    void draw(Application& application);
    render::Bitmap capture(Application& application) { return renderer_.capture(application.world()); }

    bool closed() const { return events_ && events_->closed(); }
    bool outOfSight() const { return events_ && events_->outOfSight(); }
    const render::FrameStats& stats() const { return renderer_.stats(); }

private:
    Resources resources_;
    render::Display display_;
    render::Renderer renderer_;
    std::optional<device::WindowEvents> events_;
};

}  // namespace varlo::app
