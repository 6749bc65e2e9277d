#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/context.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace varlo {

class GameObject;
class Log;
class Random;
class World;

/// Drawn frames advance the game by exactly this much, whatever the display does.
inline constexpr float kFrameTime = 1.0f / 60;
inline constexpr float kPhysicsStep = 0.02f;

/// One behaviour of a scene object. Its constructor only takes values: the object and the world are there from
/// `awake` on.
class Component : public Referable {
public:
    virtual ~Component() = default;

    GameObject& object() const { return *object_; }
    World& world() const;
    Context& context() const;

    /// A disabled component gets no start and no updates; its routines run on.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Awake and enabled, on an object that is active.
    bool live() const { return live_; }

    /// Runs `routine` at once, up to its first wait. It ends early when this component's object is deactivated or
    /// destroyed, and does not begin on one that is.
    RoutineHandle run(Routine routine);
    /// Calls `action` in `delay` seconds, as a routine.
    RoutineHandle after(float delay, std::function<void()> action);
    void stopRoutines();
    /// Calls `apply` with 0 now, once a frame as it rises, and with exactly 1 after `duration` seconds.
    Routine tween(float duration, std::function<void(float)> apply) const;

    /// A service of this device, as in `service<device::SettingsStore>()`.
    template <class T>
    T& service() const {
        return context().get<T>();
    }
    Log& log() const;
    Random& random() const;
    /// The length of this frame in game time.
    float deltaTime() const;

private:
    friend class GameObject;
    friend class World;

    /// At once on creation, or on the object's first activation.
    virtual void awake() {}
    virtual void onEnable() {}
    /// Before the first update.
    virtual void start() {}
    // A component that leaves one of these three alone is asked only once.
    virtual void fixedUpdate() { unusedPhases_ |= Fixed; }
    virtual void update() { unusedPhases_ |= Update; }
    virtual void lateUpdate() { unusedPhases_ |= Late; }
    virtual void onDisable() {}
    /// Only after `awake`. References to the object still hold.
    virtual void onDestroy() {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationQuit() {}

    enum Phase : uint8_t { Fixed = 1, Update = 2, Late = 4 };

    /// Brings `live_` up to date, with the calls that go with the change.
    void refresh();
    void retire();

    GameObject* object_ = nullptr;
    uint8_t unusedPhases_ = 0;
    bool enabled_ = true;
    bool held_ = false;  ///< Its scene or template is still being built.
    bool awake_ = false;
    bool started_ = false;
    bool live_ = false;
    bool doomed_ = false;
    bool retired_ = false;
    bool ranRoutines_ = false;
};

}  // namespace varlo
