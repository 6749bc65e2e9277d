#pragma once

#include <map>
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
    /// anything. The balances that it agrees with are those from which the next comparison starts.
    std::optional<std::string> disagreementWith(const backend::Inventory& server);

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
    /// True when the change came by an order, whose coins reach the server with it.
    bool checkCoins(int change, bool gainedItem, bool spentTicket);
    std::set<std::string> ownedItems() const;

    Device& device_;
    Match match_;
    int matchesBegun_ = 0;
    int matchesFinished_ = 0;
    std::optional<int> coins_;
    std::optional<int> tickets_;
    std::set<std::string> items_;
    /// By currency: what came to this device by a bare increment, not by an order, since the last comparison, added to
    /// what the server did not hold then. Such an increment that the link loses reaches the server only with the merge
    /// of a later login, and never raises a balance of nothing there, so it is all that may differ once the orders are
    /// settled.
    std::map<std::string, int> leftHere_;
};

}  // namespace varlo::drive
