#include "engine/core/scheduler.h"

namespace varlo {

struct RoutineTask {
    RoutineTask(const Scheduler& scheduler, const Component& owner, Routine routine)
        : scheduler(scheduler), owner(&owner), routine(std::move(routine)) {}

    const Scheduler& scheduler;
    const Component* owner;
    Routine routine;
    std::coroutine_handle<> waiting;  ///< The innermost of the routines that await each other.
    double dueTime = 0;
    long waitFrame = 0;
    bool ended = false;
};

void Wait::await_suspend(Routine::Handle waiting) const {
    constexpr double kRounding = 1e-5;  // so that a wait of a whole number of frames takes just that many
    RoutineTask& task = *waiting.promise().task;
    task.waiting = waiting;
    task.dueTime = task.scheduler.now_ + duration_ - kRounding;
    task.waitFrame = task.scheduler.frame_;
}

Routine until(std::function<bool()> done) {
    while (!done()) co_await nextFrame();
}

bool RoutineHandle::running() const {
    const auto task = task_.lock();
    return task && !task->ended;
}

void RoutineHandle::stop() {
    if (const auto task = task_.lock()) task->ended = true;
}

RoutineHandle Scheduler::start(const Component& owner, Routine routine) {
    const auto task = std::make_shared<RoutineTask>(*this, owner, std::move(routine));
    task->routine.handle_.promise().task = task.get();
    task->waiting = task->routine.handle_;
    tasks_.push_back(task);
    resume(*task);
    return RoutineHandle{task};
}

void Scheduler::stopAll(const Component& owner) {
    for (const auto& task : tasks_)
        if (task->owner == &owner) task->ended = true;
}

void Scheduler::beginFrame(double now) {
    now_ = now;
    ++frame_;
}

void Scheduler::resumeDue() {
    for (size_t i = 0; i < tasks_.size(); ++i) {
        RoutineTask& task = *tasks_[i];
        if (!task.ended && task.waitFrame < frame_ && task.dueTime <= now_) resume(task);
    }
}

void Scheduler::sweep() {
    std::erase_if(tasks_, [](const auto& task) { return task->ended; });
}

void Scheduler::resume(RoutineTask& task) {
    task.waiting.resume();
    if (!task.routine.handle_.done()) return;
    task.ended = true;
    try {
        task.routine.await_resume();
    } catch (const std::exception& failure) {
        report_(failure);
    }
}

}  // namespace varlo
