#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace varlo {

struct RoutineTask;

/// Something that takes time, written as a coroutine in the order it happens. It does nothing until a component runs
/// it or another routine awaits it. Take parameters by value: a reference would dangle after the first wait.
///
/// GCC 12 destroys a temporary lambda or aggregate inside a `co_await` expression twice. One that holds only pointers,
/// references and numbers is safe there; give any other a name first.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle ended) const noexcept { return ended.promise().caller; }
        };

        Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }

        RoutineTask* task = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller) const {
        handle_.promise().task = caller.promise().task;
        handle_.promise().caller = caller;
        return handle_;
    }
    void await_resume() const {
        if (handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
    }

private:
    friend class Scheduler;
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// What `seconds` and `nextFrame` give to `co_await`. Every wait lasts until the next frame at least.
class [[nodiscard]] Wait : public std::suspend_always {
public:
    explicit Wait(float duration) : duration_(duration) {}
    void await_suspend(Routine::Handle waiting) const;

private:
    float duration_;
};

/// In game time, so it follows the time scale.
inline Wait seconds(float duration) {
    return Wait{duration};
}

inline Wait nextFrame() {
    return Wait{0};
}

/// Waits until `done` holds, asking now and then once a frame.
Routine until(std::function<bool()> done);

/// Names a routine that was started; harmless to keep after it has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool running() const;
    void stop();

private:
    friend class Scheduler;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task_(std::move(task)) {}

    std::weak_ptr<RoutineTask> task_;
};

}  // namespace varlo
