#pragma once

#include <optional>
#include <set>
#include <string>

#include "drive/driver.h"
#include "services/backend/records.h"

namespace varlo::drive {

/// Watches one device for what must hold however it is played, and fails the device when something does not: a turn
/// that never ends, a lost item, or coins that come or go without a cause.
class Audit {
public:
    explicit Audit(Device& device) : device_(device) {}

    /// After every frame.
    void check();
    /// Once every order of the device is settled: what its coins and gold tickets differ in from the server's, if
    /// anything.
    std::optional<std::string> disagreementWith(const backend::Inventory& server) const;

    int matchesBegun() const { return matchesBegun_; }
    int matchesFinished() const { return matchesFinished_; }
    size_t itemsOwned() const { return items_.size(); }

private:
    struct Match {
        Ref<GameObject> controller;
        int fee = 0;
        bool feePaid = false;
        bool credited = false;
        bool finished = false;
        std::string turn;
        double turnBegan = 0;
    };

    void checkMatch();
    void checkWallet();
    void checkCoins(int change, bool gainedItem);
    std::set<std::string> ownedItems() const;

    Device& device_;
    Match match_;
    int matchesBegun_ = 0;
    int matchesFinished_ = 0;
    std::optional<int> coins_;
    std::set<std::string> items_;
};

}  // namespace varlo::drive
