/*
 * Polls SDL's events and translates them into calls on `Input`, while tracking whether the window
 * was closed or is out of sight. Each polled event is offered to the pointer, window, key, text
 * and sensor handling in turn, and each part ignores what is not its own. Pointer positions leave
 * here in picture pixels measured from the bottom left, whatever units SDL gave them in.
 */
#include "engine/device/window_events.h"

#include <SDL.h>

#include "engine/core/owned.h"
#include "engine/device/platform.h"

namespace varlo::device {
namespace {

// Only editing keys are listed; printable characters arrive separately as SDL_TEXTINPUT, so adding
// them here would type them twice.
constexpr std::pair<SDL_Keycode, Key> kEditingKeys[] = {
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},      {SDLK_END, Key::End},
    {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter}, {SDLK_TAB, Key::Tab},
    {SDLK_ESCAPE, Key::Escape}};

// SDL repeats SDL_KEYDOWN while a key is held and repeats are not filtered, so holding Backspace
// goes on deleting and holding F12 keeps restarting the shake.
void handleKey(const SDL_Keysym& key, Input& input) {
    if (key.sym == SDLK_F12) input.shake();
    if (key.sym == SDLK_v && (key.mod & (KMOD_CTRL | KMOD_GUI)) != 0)
        input.type(std::string{Owned<char, SDL_free>{SDL_GetClipboardText()}.get()});
    for (const auto& [code, meaning] : kEditingKeys)
        if (key.sym == code) input.type(meaning);
}

}  // namespace

WindowEvents::WindowEvents(SDL_Window& window) : window_(window) {
    // `Input` makes a finger of the mouse itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The two hints cover both directions: with either conversion on, one press could reach
    // `Input` both as a finger and as a mouse button.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window into focus also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // An accelerometer sends updates only once it is opened.
    SDL_InitSubSystem(SDL_INIT_SENSOR);
    for (int i = 0; i < SDL_NumSensors(); ++i)
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) SDL_SensorOpen(i);
}

WindowEvents::~WindowEvents() {
    SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

// The callback captures nothing, so it stays valid after the `WindowEvents` is gone.
void WindowEvents::serve(Links& links) {
    links.opener = [](const std::string& url) { SDL_OpenURL(url.c_str()); };
}

void WindowEvents::pump(Input& input, const Screen& screen) {
    // SDL is called only when the wish and its current state differ, not in every frame.
    if (input.wantsText != (SDL_IsTextInputActive() == SDL_TRUE))
        input.wantsText ? SDL_StartTextInput() : SDL_StopTextInput();

    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        handlePointer(event, input, screen);
        handleWindow(event, input);
        if (event.type == SDL_KEYDOWN) handleKey(event.key.keysym, input);
        if (event.type == SDL_TEXTINPUT) input.type(std::string{event.text.text});
        // SDL gives metres per second squared, with about +9.8 on the axis pointing up at rest.
        // Dividing by negative gravity turns that into -1, which matches the resting value in
        // `Input`.
        if (event.type == SDL_SENSORUPDATE)
            input.setAcceleration(Vec3{event.sensor.data[0], event.sensor.data[1], event.sensor.data[2]} /
                                  -SDL_STANDARD_GRAVITY);
    }
}

// Positions become shares of the window first, so window and picture may differ in size. In a
// 640x360 window with a 1280x720 picture, the mouse at (160, 90) has the share (0.25, 0.25), is
// flipped to (0.25, 0.75) and lands at (320, 540).
void WindowEvents::handlePointer(const SDL_Event& event, Input& input, const Screen& screen) const {
    const auto fromTopLeft = [&](const Vec2& share) { return Vec2{share.x, 1 - share.y} * screen.size(); };
    const auto mouseAt = [&](int x, int y) {
        int width = 1;
        int height = 1;
        SDL_GetWindowSize(&window_, &width, &height);
        return fromTopLeft(Vec2{x, y} / Vec2{width, height});
    };
    // SDL's ids have 64 bits. The mask keeps the low 31, so the result is never negative and
    // cannot meet the ids that `Input` uses for mouse buttons.
    const auto fingerId = [&] { return static_cast<int>(event.tfinger.fingerId & INT32_MAX); };
    const auto fingerAt = [&] { return fromTopLeft({event.tfinger.x, event.tfinger.y}); };

    switch (event.type) {
        case SDL_FINGERDOWN:
            return input.fingerDown(fingerId(), fingerAt());
        case SDL_FINGERMOTION:
            return input.fingerMove(fingerId(), fingerAt());
        case SDL_FINGERUP:
            return input.fingerUp(fingerId(), fingerAt());
        case SDL_MOUSEMOTION:
            return input.mouseMove(mouseAt(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL:
            return input.mouseWheel(event.wheel.preciseY);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT && event.button.button != SDL_BUTTON_RIGHT) return;
            // The move comes first because `mouseButton` presses or lifts at the last pointer
            // position it was told.
            input.mouseMove(mouseAt(event.button.x, event.button.y));
            return input.mouseButton(event.button.button == SDL_BUTTON_LEFT ? MouseButton::Left : MouseButton::Right,
                                     event.type == SDL_MOUSEBUTTONDOWN);
        default:
            return;
    }
}

void WindowEvents::handleWindow(const SDL_Event& event, Input& input) {
    // SDL_Event is a union, so the window field means something only for SDL_WINDOWEVENT.
    const int change = event.type == SDL_WINDOWEVENT ? event.window.event : int{SDL_WINDOWEVENT_NONE};
    if (event.type == SDL_QUIT) closed_ = true;
    if (event.type == SDL_APP_WILLENTERBACKGROUND || change == SDL_WINDOWEVENT_MINIMIZED ||
        change == SDL_WINDOWEVENT_HIDDEN) {
        outOfSight_ = true;
        // The lifting of a finger may go unreported once the window is out of sight, and its touch
        // would then stay held.
        input.cancelTouches();
    }
    if (event.type == SDL_APP_DIDENTERFOREGROUND || change == SDL_WINDOWEVENT_RESTORED ||
        change == SDL_WINDOWEVENT_MAXIMIZED || change == SDL_WINDOWEVENT_SHOWN)
        outOfSight_ = false;
}

}  // namespace varlo::device
