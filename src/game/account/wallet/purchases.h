#pragma once

#include <map>
#include <memory>
#include <set>

#include "game/account/account_part.h"
#include "game/account/records.h"

namespace varlo::account {

/// Spending: on the backend when it is there, and otherwise on this device, queued for the next login. Each request
/// carries its own completion, so any number may be under way.
///
/// Every request to the backend carries an order id. One whose answer is lost is kept, and sent again under the same
/// id before the next merge, so the backend, which answers a repeat as it answered the first, never takes it twice.
class Purchases : public AccountPart {
public:
    static constexpr const char* LEVEL_CATALOG_VERSION = "1.0.2";

    using AccountPart::AccountPart;

    /// A replay was paid for on this device when it was queued.
    void makePurchase(const OfflinePurchaseItem& item, bool isReplay, const PurchaseCompletion& done);
    void payForRoom(const std::shared_ptr<RoomFee>& fee, const Completion& done);
    void refundRoomFee(const std::shared_ptr<RoomFee>& fee);
    void showNotEnoughCoinsPopup(const std::string& currency);

    /// Always read from the settings store, so that what an earlier run queued is never overwritten.
    OfflinePurchases offlineQueue() const;
    /// What the queue has taken from this device's balance, and has yet to take from the one in `inventory`.
    int owedTo(const backend::Inventory& inventory, const std::string& currency) const;
    /// Sends again, oldest first, what was sent without an answer, and then calls `next`; while one of them stays
    /// unanswered, `next` is not called.
    void settleUnanswered(const std::function<void()>& next);
    /// One at a time, oldest first, up to the first that fails for now.
    void replayOfflinePurchases();

private:
    enum class Outcome { Paid, Refused, Lost };
    enum class Replay { Bought, Refused, Stopped };

    void report(const OfflinePurchaseItem& item);
    void buyOffline(const OfflinePurchaseItem& item);
    /// Without `awaited`, nobody waits for the outcome, and what a caller would do on success is done here.
    void send(const UnansweredOrder& order, bool awaited,
              const std::function<void(Outcome, const ServiceError*)>& then);
    Outcome settle(const std::string& orderId, bool awaited, const Result<backend::Receipt>& receipt);
    void pay(const UnansweredOrder& order, int price, bool awaited);
    void showFailure(Outcome outcome, const ServiceError& error);

    UnansweredOrders unanswered() const;
    void storeUnanswered(const UnansweredOrders& list);
    /// The order under which `item` went unanswered, or a new one.
    UnansweredOrder orderFor(const OfflinePurchaseItem& item);
    bool isUnanswered(const std::string& orderId) const;
    std::optional<UnansweredOrder> takeUnanswered(const std::string& orderId);
    std::string newOrderId();
    std::shared_ptr<RoomFee> liveFee(const std::string& orderId) const;

    /// Of the oldest entry of the queue, which `item` is.
    void replay(const OfflinePurchaseItem& item, const std::function<void(Replay)>& then);
    Replay answerReplay(const OfflinePurchaseItem& item, const Result<backend::Receipt>& receipt);
    std::string orderOfOldest();
    void dequeueOldest();

    bool replaying_ = false;
    bool settling_ = false;
    std::set<std::string> inFlight_;
    /// The fees of this run by order id, so that one settled after its match still learns it.
    std::map<std::string, std::weak_ptr<RoomFee>> fees_;
};

}  // namespace varlo::account
