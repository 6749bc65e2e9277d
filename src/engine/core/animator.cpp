/*
 * Steps the playing state by the frame time, poses it by its progress and leaves it through
 * `exitState`, whether it ran out or was replaced.
 */
#include "engine/core/animator.h"

#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

namespace varlo {

Animator& Animator::define(std::string name, AnimationState state) {
    states_.insert_or_assign(std::move(name), std::move(state));
    return *this;
}

void Animator::play(const std::string& name) {
    const auto state = states_.find(name);
    if (state == states_.end()) throw std::invalid_argument(fmt::format("there is no animation state \"{}\"", name));
    // Comes after the lookup, so an unknown name leaves the current state playing. It empties
    // `playing_`, which `name` may refer to, hence `state->first` below.
    exitState();
    playing_ = state->first;
    elapsed_ = 0;
    if (state->second.apply) state->second.apply(0);
}

void Animator::update() {
    if (playing_.empty()) return;
    const AnimationState& state = states_.at(playing_);
    elapsed_ += deltaTime();
    // Keeps the excess: 1.05 s into a 1 s loop becomes 0.05 s.
    if (state.loops && state.duration > 0) elapsed_ = std::fmod(elapsed_, state.duration);
    // A state with no duration ends here on its first update, before anything is divided by it.
    const bool ended = elapsed_ >= state.duration;
    if (state.apply) state.apply(ended ? 1 : elapsed_ / state.duration);
    if (ended) exitState();
}

void Animator::exitState() {
    if (playing_.empty()) return;
    // Cleared before the callback, so an `onExit` that calls `play` does not set itself off again.
    const AnimationState& state = states_.at(std::exchange(playing_, {}));
    if (state.onExit) state.onExit();
}

}  // namespace varlo
