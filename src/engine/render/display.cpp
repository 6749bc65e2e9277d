/*
 * Opens an SDL window, or a surface in memory, with an OpenGL ES 3 context, and throws a
 * DisplayError at the first step that fails. The constructor goes from video subsystem to window
 * to context, since each needs the one before it. Handles declares the three in that order, so
 * they are released in reverse, even when a later step throws. The GL calls here act on the
 * context that the constructor made current.
 */
#include "engine/render/display.h"

#include <array>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/core.h>

#include "engine/core/owned.h"

namespace varlo::render {
namespace {

constexpr const char* kOffscreenDriver = "offscreen";
constexpr device::Screen kSmallestWindow{480, 270};

[[noreturn]] void fail(std::string_view what) {
    throw DisplayError{fmt::format("{}: {}", what, SDL_GetError())};
}

/// SDL's video subsystem, for as long as this lives.
struct Video {
    explicit Video(bool offscreen) {
        // The override priority beats an SDL_VIDEODRIVER variable in the environment.
        if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffscreenDriver, SDL_HINT_OVERRIDE);
#ifdef __LINUX__
        // Wayland cannot work without this folder, and would print a complaint of its own.
        if (!SDL_getenv("XDG_RUNTIME_DIR"))
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,kmsdrm", SDL_HINT_DEFAULT);
#endif
        const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        // SDL has picked its driver by now. Resetting the hint brings back the environment's
        // value, so the check below finds one only if a variable asked for a driver.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (!started) fail("There is no display to open a window on");

        // Finding no display, SDL falls back on drawing into memory, where the player would see nothing.
        if (!offscreen && !SDL_GetHint(SDL_HINT_VIDEODRIVER) &&
            SDL_GetCurrentVideoDriver() == std::string_view{kOffscreenDriver}) {
            // No destructor runs for an object whose constructor throws, so the subsystem is shut
            // down by hand.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw DisplayError{
                "There is no display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY leads to one"};
        }
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

}  // namespace

struct Display::Handles {
    Video video;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<void, SDL_GL_DeleteContext> context;
};

Display::Display(const DisplayOptions& options)
    : handles_(new Handles{Video{options.offscreen}}), offscreen_(options.offscreen) {
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // cameras draw into buffers of their own

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    handles_->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                            options.size.width, options.size.height, flags));
    if (!window()) fail("Cannot open a window");
    if (!offscreen_) SDL_SetWindowMinimumSize(window(), kSmallestWindow.width, kSmallestWindow.height);
    handles_->context.reset(SDL_GL_CreateContext(window()));
    if (!handles_->context) fail("The game needs OpenGL ES 3, which this display does not offer");
    SDL_GL_SetSwapInterval(options.vsync && !offscreen_ ? 1 : 0);

    // The query needs a current context, which SDL_GL_CreateContext left behind. A null answer
    // becomes an empty name, for which software() is false.
    const GLubyte* name = glGetString(GL_RENDERER);
    driverName_ = name ? reinterpret_cast<const char*>(name) : "";
}

Display::~Display() = default;

// With high DPI allowed this can exceed the size asked for: a 960 by 540 window at a scale of 2
// gives 1920 by 1080.
device::Screen Display::size() const {
    device::Screen screen;
    SDL_GL_GetDrawableSize(window(), &screen.width, &screen.height);
    return screen;
}

void Display::present() {
    if (offscreen_) return glFinish();
    SDL_GL_SwapWindow(window());
}

bool Display::software() const {
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "Software"},
                               [this](const char* name) { return driverName_.find(name) != std::string::npos; });
}

SDL_Window* Display::window() const {
    return handles_->window.get();
}

}  // namespace varlo::render

#ifdef __SANITIZE_ADDRESS__
// The graphics driver stays loaded, or the leak checker would blame us for all that it still held when it went.
extern "C" [[gnu::visibility("default")]] int dlclose(void* /*library*/) noexcept {
    return 0;
}
#endif
