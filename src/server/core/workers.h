#pragma once

#include <functional>
#include <future>
#include <list>

#include "server/core/refusal.h"

namespace varlo::server {

/// Does slow work, such as hashing and mailing, off the hub's thread. Two jobs run at a time, and few may wait.
class Workers {
public:
    /// `Inline` does the work inside `finish`, so that tests repeat exactly.
    enum class Mode { Threads, Inline };

    explicit Workers(Mode mode) : mode_(mode) {}

    /// `then` is handed the finished future, inside a later `finish`, and must not throw. Refuses when too many wait.
    template <class Work, class Then>
    void run(Work work, Then then) {
        require(jobs_.size() < kMostJobs, ServiceError::TooManyRequests, "The server is busy; try again shortly");
        std::packaged_task task{std::move(work)};
        auto conclude = [outcome = task.get_future().share(), then = std::move(then)] { then(outcome); };
        jobs_.push_back({std::packaged_task<void()>{std::move(task)}, std::move(conclude)});
    }

    /// Starts waiting jobs and concludes finished ones.
    void finish();

private:
    static constexpr size_t kMostJobs = 32;
    static constexpr int kThreads = 2;

    struct Job {
        std::packaged_task<void()> work;
        std::function<void()> conclude;
        std::future<void> running;
    };

    Mode mode_;
    std::list<Job> jobs_;
};

}  // namespace varlo::server
