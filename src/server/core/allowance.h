#pragma once

#include <algorithm>
#include <string>
#include <unordered_map>

#include "engine/core/clock.h"

namespace varlo::server {

/// `burst` things at once, and after that one more every `period`.
struct Rate {
    int burst;
    Duration period;
};

/// What is left of a `Rate`, kept as the time at which all of it will be back.
class Allowance {
public:
    bool spend(const Rate& rate, Duration now, int cost = 1) {
        const Duration restored = std::max(restored_, now) + cost * rate.period;
        if (restored - now > rate.burst * rate.period) return false;
        restored_ = restored;
        return true;
    }
    bool untouched(Duration now) const { return restored_ <= now; }
    /// How long until `cost` may be spent: nothing when it may be now.
    Duration wait(const Rate& rate, Duration now, int cost = 1) const {
        return std::max(Duration{}, std::max(restored_, now) + (cost - rate.burst) * rate.period - now);
    }

private:
    Duration restored_ = Duration::min();
};

/// An allowance for each of any number of names or addresses.
class Allowances {
public:
    Allowances(Rate rate, const Clock& clock) : rate_(rate), clock_(clock) {}

    bool spend(const std::string& key, int cost = 1) {
        const Duration now = clock_.elapsed();
        if (byKey_.size() >= forgetAt_) {
            std::erase_if(byKey_, [now](const auto& entry) { return entry.second.untouched(now); });
            forgetAt_ = 2 * byKey_.size() + kFewKeys;
        }
        return byKey_[key].spend(rate_, now, cost);
    }
    /// How long until `spend` of `key` may succeed.
    Duration wait(const std::string& key, int cost = 1) const {
        const auto found = byKey_.find(key);
        return found == byKey_.end() ? Duration{} : found->second.wait(rate_, clock_.elapsed(), cost);
    }

private:
    static constexpr size_t kFewKeys = 256;

    Rate rate_;
    const Clock& clock_;
    std::unordered_map<std::string, Allowance> byKey_;
    size_t forgetAt_ = kFewKeys;
};

}  // namespace varlo::server
