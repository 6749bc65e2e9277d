/*
 * Drives a component through its life. `refresh` compares what the object and the enabled flag
 * call for with what the component was last told, and makes the calls for the difference; `retire`
 * ends it for good. Routines are handed to the world's scheduler under the component's name.
 */
#include "engine/core/component.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"

namespace varlo {
namespace {

// The action is taken by value, so the coroutine keeps its own copy during the wait; a reference
// would dangle once `after` returns.
Routine callAfter(float delay, std::function<void()> action) {
    co_await seconds(delay);
    action();
}

}  // namespace

World& Component::world() const {
    return object_->world();
}

Context& Component::context() const {
    return world().context();
}

Log& Component::log() const {
    return service<Log>();
}

Random& Component::random() const {
    return service<Random>();
}

float Component::deltaTime() const {
    return world().deltaTime();
}

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    // There is no object yet in the constructor; disabling there only sets the flag.
    if (object_) refresh();
}

RoutineHandle Component::run(Routine routine) {
    if (retired_ || !object_->activeInHierarchy()) return {};
    // Set before the start, since the routine runs at once and may itself call `stopRoutines`.
    ranRoutines_ = true;
    return world().scheduler_.start(*this, std::move(routine));
}

RoutineHandle Component::after(float delay, std::function<void()> action) {
    return run(callAfter(delay, std::move(action)));
}

void Component::stopRoutines() {
    if (std::exchange(ranRoutines_, false)) world().scheduler_.stopAll(*this);
}

Routine Component::tween(float duration, std::function<void(float)> apply) const {
    // Summed frame times can land just short of the duration; the tolerance avoids an extra frame
    // before the final 1.
    constexpr float kRounding = 1e-4f;
    for (float elapsed = 0; elapsed < duration - kRounding; elapsed += deltaTime()) {
        apply(elapsed / duration);
        co_await nextFrame();
    }
    apply(1);
}

void Component::refresh() {
    if (held_ || retired_) return;
    if (!object_->activeInHierarchy()) stopRoutines();
    if (!awake_ && object_->activeInHierarchy()) {
        // Set first, so a `refresh` from within `awake` does not call it again.
        awake_ = true;
        world().contain([this] { awake(); });
    }
    // Worked out after `awake`, which may have disabled the component or deactivated its object.
    const bool live = awake_ && enabled_ && object_->activeInHierarchy();
    if (live == std::exchange(live_, live)) return;
    if (live && !started_) world().unstarted_.emplace_back(this);
    world().contain([this, live] { live ? onEnable() : onDisable(); });
}

// Runs once, however often it is called. With `retired_` set first, the callbacks can neither
// start new routines nor bring the component back to life through `refresh`.
void Component::retire() {
    if (std::exchange(retired_, true)) return;
    if (std::exchange(live_, false)) world().contain([this] { onDisable(); });
    if (awake_) world().contain([this] { onDestroy(); });
    stopRoutines();
}

}  // namespace varlo
