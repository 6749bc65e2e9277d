/*
 * Joins an application to a display: `pump` carries the window's size and events in, and `draw`
 * shows the world without advancing it.
 */
#include "app/view.h"

namespace varlo::app {

View::View(Kind kind, const Options& options)
    : resources_(options.assetsFolder.empty() ? Resources::locate() : options.assetsFolder),
      display_({.title = "Varlo Zelkin",
                .size = options.size,
                .offscreen = kind == Kind::Offscreen,
                .fullscreen = kind == Kind::Fullscreen}),
      renderer_(display_, resources_) {
    if (kind != Kind::Offscreen) events_.emplace(*display_.window());
}

void View::pump(Application& application) {
    // Offscreen there are no events, so the device keeps the size from its options and is not
    // paused from here.
    if (!events_) return;
    application.screen() = display_.size();
    events_->pump(application.input(), application.screen());
    application.setPaused(events_->outOfSight());
}

void View::draw(Application& application) {
    renderer_.draw(application.world());
    display_.present();
}

}  // namespace varlo::app
