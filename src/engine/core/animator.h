#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/component.h"

namespace varlo {

struct AnimationState {
    float duration = 0;
    /// Poses the object for a progress of 0 to 1.
    std::function<void(float)> apply;
    bool loops = false;
    /// Called exactly once for each play: when the state ends or another play replaces it.
    std::function<void()> onExit;
};

/// Plays named animation states, one at a time. A state that has ended leaves its last pose.
class Animator final : public Component {
public:
    Animator& define(std::string name, AnimationState state);
    /// From its beginning, also when it is already playing. Throws for an unknown state.
    void play(const std::string& name);
    /// Empty while nothing plays.
    const std::string& playing() const { return playing_; }

private:
    void update() override;
    void exitState();

    std::map<std::string, AnimationState> states_;
    std::string playing_;
    float elapsed_ = 0;
};

/// Easing curves from 0 to 1.
namespace ease {

constexpr float in(float t) {
    return t * t;
}

constexpr float out(float t) {
    return 1 - in(1 - t);
}

constexpr float inOut(float t) {
    return t * t * (3 - 2 * t);
}

/// Overshoots a little and settles.
constexpr float pop(float t) {
    constexpr float kOvershoot = 1.7f;
    return 1 + in(t - 1) * ((kOvershoot + 1) * (t - 1) + kOvershoot);
}

}  // namespace ease
}  // namespace varlo
