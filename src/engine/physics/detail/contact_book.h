#pragma once

#include <functional>
#include <vector>

#include "engine/physics/collider.h"

namespace varlo::physics {

/// Who touches whom. It turns what each step finds into paired begins and ends, and tells the listeners.
class ContactBook {
public:
    enum class Kind { Collision, Trigger };

    /// The two touch in this step.
    void note(Kind kind, Collider& first, Collider& second);
    /// Ends what was not noted in this step. A collision is kept as it is while neither of its colliders is `moving`.
    void closeStep(const std::function<bool(const Collider&)>& moving);
    void endAll(const Collider& collider);
    void deliver();

private:
    struct Pair {
        Kind kind;
        Ref<Collider> first;
        Ref<Collider> second;
        int missedSteps = 0;
    };
    struct Notice {
        Pair pair;
        bool begins;
    };

    void endWhere(const std::function<bool(const Pair&)>& ended);

    std::vector<Pair> pairs_;
    std::vector<Notice> notices_;
};

}  // namespace varlo::physics
