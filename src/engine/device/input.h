#pragma once

#include <deque>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/math.h"

namespace varlo::device {

/// The size of the picture in pixels. Screen positions have their origin at its bottom left.
struct Screen {
    int width = 1280;
    int height = 720;

    Vec2 size() const { return {width, height}; }
    float aspect() const { return static_cast<float>(width) / static_cast<float>(height); }
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    int id = 0;
    Vec2 position;
    Vec2 delta;  ///< Since the last frame.
    TouchPhase phase = TouchPhase::Began;

    bool lifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

struct ButtonState {
    bool held = false;
    bool pressed = false;   ///< In this frame.
    bool released = false;  ///< In this frame.
};

struct Mouse {
    Vec2 position;
    ButtonState left;
    ButtonState right;
    float wheel = 0;  ///< Notches turned away from the player in this frame.
};

enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Tab, Escape };

/// Text that was typed or pasted, as UTF-8, or an editing key.
using Keystroke = std::variant<std::string, Key>;

enum class MouseButton { Left, Right };

/// What the player is doing in this frame. The left mouse button is also a finger, and the right one two fingers, so
/// code that reads `touches` needs no case for the mouse.
class Input {
public:
    /// Oldest first. A touch is listed from the frame in which it begins to a later one in which it ends.
    const std::vector<Touch>& touches() const { return touches_; }
    const Mouse& mouse() const { return mouse_; }
    const std::vector<Keystroke>& keystrokes() const { return keystrokes_; }
    /// In units of standard gravity.
    Vec3 acceleration() const;

    /// Set by the input field that has the caret; the window raises the device's on-screen keyboard while it is.
    bool wantsText = false;

    /// The window or a driver reports these at any time; they show from the next `beginFrame`.
    void fingerDown(int id, Vec2 position);
    void fingerMove(int id, Vec2 position);
    void fingerUp(int id, Vec2 position);
    void cancelTouches();
    void mouseMove(Vec2 position);
    void mouseButton(MouseButton button, bool down);
    void mouseWheel(float notches) { pendingWheel_ += notches; }
    void type(Keystroke keystroke) { pendingKeystrokes_.push_back(std::move(keystroke)); }
    void setAcceleration(const Vec3& acceleration) { acceleration_ = acceleration; }
    /// Jolts the accelerometer for a few frames.
    void shake();

    void beginFrame();

private:
    struct FingerEvent {
        int id;
        Vec2 position;
        TouchPhase phase;
    };

    bool apply(const FingerEvent& event);
    void followMouseButtons();

    std::vector<Touch> touches_;
    std::deque<FingerEvent> pendingFingers_;
    Mouse mouse_;
    Vec2 pointer_;
    float pendingWheel_ = 0;
    std::vector<Keystroke> keystrokes_;
    std::vector<Keystroke> pendingKeystrokes_;
    Vec3 acceleration_{0, -1, 0};
    int shakeFrames_ = 0;
};

}  // namespace varlo::device
