#pragma once

#include "engine/device/input.h"

struct SDL_Window;
union SDL_Event;

namespace varlo::device {

class Links;

/// Turns what happens to the real window into a device's input. F12 is a shake.
class WindowEvents {
public:
    explicit WindowEvents(SDL_Window& window);
    WindowEvents(const WindowEvents&) = delete;
    WindowEvents& operator=(const WindowEvents&) = delete;
    ~WindowEvents();

    /// `screen` is the size of the picture, which on a dense display is not the window's.
    void pump(Input& input, const Screen& screen);

    bool closed() const { return closed_; }
    /// Minimised, or sent to the background on a phone.
    bool outOfSight() const { return outOfSight_; }

    /// Lets `links` open the user's browser and mail program.
    static void serve(Links& links);

private:
    void handlePointer(const SDL_Event& event, Input& input, const Screen& screen) const;
    void handleWindow(const SDL_Event& event, Input& input);

    SDL_Window& window_;
    bool closed_ = false;
    bool outOfSight_ = false;
};

}  // namespace varlo::device
