#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/routine.h"

namespace varlo {

class Component;

/// Resumes the running routines of one world, oldest first.
class Scheduler {
public:
    /// `report` is told of each exception that ends a routine.
    explicit Scheduler(std::function<void(const std::exception&)> report) : report_(std::move(report)) {}

    RoutineHandle start(const Component& owner, Routine routine);
    void stopAll(const Component& owner);

    /// Opens a frame: what starts to wait from here on is not resumed before the next one.
    void beginFrame(double now);
    void resumeDue();
    /// Frees what has ended. No routine may be executing.
    void sweep();

private:
    friend class Wait;
    void resume(RoutineTask& task);

    std::function<void(const std::exception&)> report_;
    std::vector<std::shared_ptr<RoutineTask>> tasks_;
    double now_ = 0;
    long frame_ = 0;
};

}  // namespace varlo
