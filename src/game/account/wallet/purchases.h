#pragma once

#include "game/account/account_part.h"
#include "game/account/records.h"

namespace varlo::account {

/// Spending: on the backend when it is there, and otherwise on this device, queued for the next login. Each request
/// carries its own completion, so any number may be under way.
class Purchases : public AccountPart {
public:
    static constexpr const char* LEVEL_CATALOG_VERSION = "1.0.2";

    using AccountPart::AccountPart;

    /// A replay was paid for on this device when it was queued.
    void makePurchase(const OfflinePurchaseItem& item, bool isReplay, const PurchaseCompletion& done);
    void payForRoom(int roomID, int cost, const Completion& done);
    void showNotEnoughCoinsPopup(const std::string& currency);

    /// Always read from the settings store, so that what an earlier run queued is never overwritten.
    OfflinePurchases offlineQueue() const;
    /// What the queue has taken from this device's balance, and has yet to take from the one in `inventory`.
    int owedTo(const backend::Inventory& inventory, const std::string& currency) const;
    /// One at a time, oldest first, up to the first that fails.
    void replayOfflinePurchases();

private:
    void report(const OfflinePurchaseItem& item);
    void buyOffline(const OfflinePurchaseItem& item);
    bool settle(const OfflinePurchaseItem& item, bool isReplay, const Result<backend::Receipt>& receipt);
    std::string orderOfOldest();
    void dequeueOldest();

    bool replaying_ = false;
};

}  // namespace varlo::account
