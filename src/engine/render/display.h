#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/device/input.h"

struct SDL_Window;

namespace varlo::render {

/// There is no display, or it cannot draw. The message is one line for the player.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DisplayOptions {
    std::string title;
    device::Screen size;
    /// Draws into memory, and needs no display.
    bool offscreen = false;
    bool fullscreen = false;
    /// `present` waits for the display's refresh.
    bool vsync = true;
};

/// A resizable window, or a surface in memory, with its OpenGL ES 3 context. It starts SDL's video subsystem, and
/// leaves the events to its owner. A process has one at a time.
class Display {
public:
    /// Throws a `DisplayError`.
    explicit Display(const DisplayOptions& options);
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display();

    /// In pixels, as it is now.
    device::Screen size() const;
    bool offscreen() const { return offscreen_; }
    /// Shows what was drawn. Offscreen, it waits until the drawing is done.
    void present();

    /// The graphics driver's name for itself.
    const std::string& driverName() const { return driverName_; }
    /// The processor does the drawing.
    bool software() const;
    SDL_Window* window() const;

private:
    struct Handles;

    std::unique_ptr<Handles> handles_;
    bool offscreen_;
    std::string driverName_;
};

}  // namespace varlo::render
