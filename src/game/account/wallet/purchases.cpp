#include "game/account/wallet/purchases.h"

#include <utility>

#include "engine/core/analytics.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/ui/widgets/text.h"
#include "game/account/account_parts.h"
#include "game/account/settings_keys.h"
#include "game/match/records/level_curve.h"
#include "game/net/popups/error_popup.h"

namespace varlo::account {
namespace {

constexpr const char* kExchange = "CurrencyExchange";
constexpr const char* kRoomFee = "RoomFee";

const char* analyticsWord(const std::string& currency) {
    if (currency == backend::kGoldTickets) return "Gold Ticket ";
    return currency == backend::kRegularTickets ? "Regular Ticket " : "Coin ";
}

/// An exchange pays out through its caller, and a fee buys a seat, not an item.
bool grantsNothing(const std::string& purchaseType) {
    return purchaseType == kExchange || purchaseType == kRoomFee;
}

backend::Purchase termsOf(const OfflinePurchaseItem& item) {
    return {backendItemId(item), item.currency_type, item.cost, item.catalog_version};
}

OfflinePurchaseItem itemOf(const RoomFee& fee) {
    return {fmt::format("Level_{}", fee.roomID), kRoomFee, backend::kCoins, Purchases::LEVEL_CATALOG_VERSION, fee.cost};
}

bool isLost(const Result<backend::Receipt>& receipt) {
    return receipt.failedWith(ServiceError::ConnectionLost) || receipt.failedWith(ServiceError::NotConnected);
}

/// The backend will never sell it on these terms, however often it is asked.
bool isRefusedForGood(const Result<backend::Receipt>& receipt) {
    return receipt.failedWith(ServiceError::ItemNotFound) || receipt.failedWith(ServiceError::WrongPrice) ||
           receipt.failedWith(ServiceError::InvalidParams);
}

/// In the player's words where the reason is one that the store gives; else the server's own.
std::string refusalText(const ServiceError& error) {
    switch (error.number) {
        case ServiceError::InsufficientFunds:
            return "your account has too few coins or tickets for it.";
        case ServiceError::WrongPrice:
            return "its price has changed.";
        case ServiceError::ItemNotFound:
            return "it is no longer sold.";
        default:
            return error.message;
    }
}

}  // namespace

void Purchases::makePurchase(const OfflinePurchaseItem& item, bool isReplay, const PurchaseCompletion& done) {
    if (!isReplay && parts().wallet.balance(item.currency_type) < item.cost) {
        showNotEnoughCoinsPopup(item.currency_type);
        return complete(done, false, item.item_id);
    }
    report(item);
    if (isReplay)
        return replay(item,
                      [done, id = item.item_id](Replay outcome) { complete(done, outcome == Replay::Bought, id); });
    const UnansweredOrder order = orderFor(item);
    if (!backend().loggedIn()) {
        // Bought here as well, it would be paid twice if the backend did take the one it never answered.
        if (isUnanswered(order.order_id)) {
            showFailure(Outcome::Lost, {});
            return complete(done, false, item.item_id);
        }
        buyOffline(item);
        return complete(done, true, item.item_id);
    }
    send(order, true, [this, done, id = item.item_id](Outcome outcome, const ServiceError* error) {
        if (error) showFailure(outcome, *error);
        complete(done, outcome == Outcome::Paid, id);
    });
}

void Purchases::report(const OfflinePurchaseItem& item) {
    static const std::map<std::string, std::string> kEvents{{"Mallet", "Mallet Purchased"},
                                                            {"Ball", "Ball Purchased"},
                                                            {"Chat", "Chat Purchased"},
                                                            {"Emoji", "Emoji Purchased"},
                                                            {"ProfilePicture", "Profile Picture Purchased"}};
    if (item.item_type == kExchange) analytics().send("Gold Ticket Exchanged");
    if (const auto event = kEvents.find(item.item_type); event != kEvents.end())
        analytics().send(event->second, {{"Type", item.item_id}, {"Currency", analyticsWord(item.currency_type)}});
}

void Purchases::buyOffline(const OfflinePurchaseItem& item) {
    OfflinePurchases queue = offlineQueue();
    queue.purchases.push_back(item);
    settings().together([&] {
        parts().wallet.remove(item.currency_type, item.cost);
        settings().setString(keys::kOfflinePurchases, queue.toJson());
        if (item.item_type != kExchange) parts().wallet.setOwned(item.item_type, item.item_id, true);
    });
}

/// Kept as unanswered before it leaves, so that a process that dies before the answer still knows to ask again.
void Purchases::send(const UnansweredOrder& order, bool awaited,
                     const std::function<void(Outcome, const ServiceError*)>& then) {
    UnansweredOrders list = unanswered();
    const auto same = [&](const UnansweredOrder& each) { return each.order_id == order.order_id; };
    if (std::ranges::none_of(list.orders, same)) {
        list.orders.push_back(order);
        storeUnanswered(list);
    }
    inFlight_.insert(order.order_id);
    backend().purchase(termsOf(order.item), order.order_id,
                       guarded(*this, [this, id = order.order_id, awaited, then](const auto& receipt) {
                           inFlight_.erase(id);
                           const Outcome outcome = settle(id, awaited, receipt);
                           then(outcome, outcome == Outcome::Paid ? nullptr : &receipt.error());
                       }));
}

Purchases::Outcome Purchases::settle(const std::string& orderId, bool awaited,
                                     const Result<backend::Receipt>& receipt) {
    // Bought on another device, or by a request whose answer was lost: it is the player's, and is not paid twice.
    const bool ownedAlready = receipt.failedWith(ServiceError::AlreadyOwned);
    if (!receipt && !ownedAlready) log().error("Error: Failed to start purchase:{}", receipt.error().report());
    if (isLost(receipt)) return Outcome::Lost;

    const std::optional<UnansweredOrder> order = takeUnanswered(orderId);
    if (!receipt && !ownedAlready) {
        if (const auto fee = liveFee(orderId)) fee->state = RoomFee::State::Unpaid;
        return Outcome::Refused;
    }
    // Without the order, another answer to it has paid for it already.
    if (order) pay(*order, ownedAlready ? 0 : receipt->unitPrice, awaited);
    return Outcome::Paid;
}

void Purchases::pay(const UnansweredOrder& order, int price, bool awaited) {
    const OfflinePurchaseItem& item = order.item;
    log().info("Purchase Success isOffline:false item_ID:{} Currency:{} Price:{}", item.item_id, item.currency_type,
               price);
    const std::shared_ptr<RoomFee> fee = liveFee(order.order_id);
    const bool refund = order.refund || (fee && fee->refundOwed);
    Wallet& wallet = parts().wallet;
    settings().together([&] {
        wallet.remove(item.currency_type, price);
        if (!grantsNothing(item.item_type)) wallet.setOwned(item.item_type, item.item_id, true);
        if (refund) wallet.add(item.currency_type, item.cost);
        // The one who asked for it was told that it failed, and pays out nothing.
        if (!awaited && item.item_type == kExchange) wallet.add(backend::kCoins, kCoinsPerGoldTicket * item.cost);
    });
    if (fee) fee->state = refund ? RoomFee::State::Refunded : RoomFee::State::Paid;
    log().info("Successfully purchased");
}

void Purchases::showFailure(Outcome outcome, const ServiceError& error) {
    if (outcome == Outcome::Lost) {
        net::showFailurePopup(world(), "No Answer",
                              "The store did not answer.\nThe purchase is checked once you are online.");
    } else {
        net::showFailurePopup(world(), "Purchase Failed", "The store refused this purchase:\n" + refusalText(error));
    }
}

void Purchases::payForRoom(const std::shared_ptr<RoomFee>& fee, const Completion& done) {
    using State = RoomFee::State;
    if (fee->state == State::Paid || fee->state == State::Refunded) return complete(done, true);
    if (!backend().loggedIn()) {
        // One whose answer was lost may have been taken: the next login settles it, and it is not paid here as well.
        if (fee->state == State::Sent) return complete(done, false);
        const bool paid = parts().wallet.remove(backend::kCoins, fee->cost);
        if (paid) fee->state = State::Paid;
        return complete(done, paid);
    }
    if (fee->orderId.empty()) fee->orderId = newOrderId();
    fee->state = State::Sent;
    // The fees of matches that are over have nothing left to follow.
    std::erase_if(fees_, [](const auto& entry) { return entry.second.expired(); });
    fees_[fee->orderId] = fee;
    send({fee->orderId, itemOf(*fee), fee->refundOwed}, true,
         [done](Outcome outcome, const ServiceError*) { complete(done, outcome == Outcome::Paid); });
}

void Purchases::refundRoomFee(const std::shared_ptr<RoomFee>& fee) {
    if (fee->state == RoomFee::State::Paid) {
        parts().wallet.add(backend::kCoins, fee->cost);
        fee->state = RoomFee::State::Refunded;
    } else if (fee->state == RoomFee::State::Sent && !std::exchange(fee->refundOwed, true)) {
        // Stored with the order, for a receipt that only a later run receives.
        UnansweredOrders list = unanswered();
        for (UnansweredOrder& order : list.orders) order.refund |= order.order_id == fee->orderId;
        storeUnanswered(list);
    }
}

void Purchases::settleUnanswered(const std::function<void()>& next) {
    const UnansweredOrders list = unanswered();
    if (list.orders.empty()) return next();
    if (std::exchange(settling_, true)) return;
    send(list.orders.front(), false, [this, next](Outcome outcome, const ServiceError*) {
        settling_ = false;
        if (outcome != Outcome::Lost) settleUnanswered(next);
    });
}

UnansweredOrders Purchases::unanswered() const {
    const auto list = UnansweredOrders::fromJson(settings().getString(keys::kUnansweredOrders));
    if (!list) log().warning("Skipped the malformed list of unanswered orders");
    return list.value_or(UnansweredOrders{});
}

void Purchases::storeUnanswered(const UnansweredOrders& list) {
    if (list.orders.empty()) return settings().remove(keys::kUnansweredOrders);
    settings().setString(keys::kUnansweredOrders, list.toJson());
}

UnansweredOrder Purchases::orderFor(const OfflinePurchaseItem& item) {
    // One still under way is another purchase of the same item, which must not pass for this one.
    const auto same = [&](const UnansweredOrder& order) {
        const OfflinePurchaseItem& other = order.item;
        return !inFlight_.contains(order.order_id) && other.item_id == item.item_id &&
               other.item_type == item.item_type && other.currency_type == item.currency_type &&
               other.catalog_version == item.catalog_version && other.cost == item.cost;
    };
    const UnansweredOrders list = unanswered();
    const auto found = std::ranges::find_if(list.orders, same);
    return found != list.orders.end() ? *found : UnansweredOrder{newOrderId(), item};
}

bool Purchases::isUnanswered(const std::string& orderId) const {
    return std::ranges::count(unanswered().orders, orderId, &UnansweredOrder::order_id) > 0;
}

std::optional<UnansweredOrder> Purchases::takeUnanswered(const std::string& orderId) {
    UnansweredOrders list = unanswered();
    const auto found = std::ranges::find(list.orders, orderId, &UnansweredOrder::order_id);
    if (found == list.orders.end()) return std::nullopt;
    UnansweredOrder order = *found;
    list.orders.erase(found);
    storeUnanswered(list);
    return order;
}

std::string Purchases::newOrderId() {
    const auto now = player().service<Clock>().utcNow().time_since_epoch().count();
    return fmt::format("{}-{:x}", now, player().random().bits());
}

std::shared_ptr<RoomFee> Purchases::liveFee(const std::string& orderId) const {
    const auto found = fees_.find(orderId);
    return found == fees_.end() ? nullptr : found->second.lock();
}

void Purchases::showNotEnoughCoinsPopup(const std::string& currency) {
    GameObject* canvas = world().find("Canvas");
    if (!canvas) canvas = world().find("ShopCanvas");
    if (!canvas) return;
    const bool tickets = currency == backend::kGoldTickets || currency == backend::kRegularTickets;
    const GameObject& popup = world().instantiate(player().notEnoughCoinsPopupPrefab, canvas);
    popup.getInChildren<ui::Text>()->setText(std::string{"Not Enough "} + (tickets ? "Tickets" : "Coins"));
}

OfflinePurchases Purchases::offlineQueue() const {
    const auto queue = OfflinePurchases::fromJson(settings().getString(keys::kOfflinePurchases));
    if (!queue) log().warning("Skipped the malformed queue of offline purchases");
    return queue.value_or(OfflinePurchases{});
}

int Purchases::owedTo(const backend::Inventory& inventory, const std::string& currency) const {
    std::vector<OfflinePurchaseItem> queue = offlineQueue().purchases;
    // An exchange leaves no item to show that it was paid. One that has been sent counts as paid, since the next
    // merge makes up a balance that is too low, but none takes back one that is too high.
    if (!queue.empty() && queue.front().item_type == kExchange && settings().has(keys::kOfflineOrder))
        queue.erase(queue.begin());
    int owed = 0;
    for (const OfflinePurchaseItem& item : queue)
        if (item.currency_type == currency && std::ranges::count(inventory.items, backendItemId(item)) == 0)
            owed = match::addSaturating(owed, item.cost);
    return owed;
}

void Purchases::replayOfflinePurchases() {
    const OfflinePurchases queue = offlineQueue();
    if (queue.purchases.empty() || std::exchange(replaying_, true)) return;
    report(queue.purchases.front());
    replay(queue.purchases.front(), [this](Replay outcome) {
        replaying_ = false;
        if (outcome != Replay::Stopped) replayOfflinePurchases();
    });
}

void Purchases::replay(const OfflinePurchaseItem& item, const std::function<void(Replay)>& then) {
    if (!backend().loggedIn()) return then(Replay::Stopped);
    backend().purchase(termsOf(item), orderOfOldest(),
                       guarded(*this, [this, item, then](const Result<backend::Receipt>& receipt) {
                           then(answerReplay(item, receipt));
                       }));
}

/// Whatever the answer, the player ends with the item or with what it cost, never with neither for good.
Purchases::Replay Purchases::answerReplay(const OfflinePurchaseItem& item, const Result<backend::Receipt>& receipt) {
    Wallet& wallet = parts().wallet;
    const bool ownedAlready = receipt.failedWith(ServiceError::AlreadyOwned);
    if (receipt || ownedAlready) {
        log().info("Purchase Success isOffline:true item_ID:{} Currency:{} Price:{}", item.item_id, item.currency_type,
                   ownedAlready ? 0 : receipt->unitPrice);
        settings().together([&] {
            if (!grantsNothing(item.item_type)) wallet.setOwned(item.item_type, item.item_id, true);
            // Bought since on another device or online: this order took nothing, since a repeat of one that did is
            // answered with its receipt, so what it took here comes back.
            if (ownedAlready) wallet.giveBack(item.currency_type, item.cost);
            dequeueOldest();
        });
        log().info("Successfully purchased");
        return Replay::Bought;
    }
    log().error("Error: Failed to start purchase:{}", receipt.error().report());
    const bool forGood = isRefusedForGood(receipt);
    // Short of coins on the backend, it keeps its place and what it cost, and is tried again at each login.
    if (!forGood && !receipt.failedWith(ServiceError::InsufficientFunds)) return Replay::Stopped;
    settings().together([&] {
        if (!grantsNothing(item.item_type)) wallet.setOwned(item.item_type, item.item_id, false);
        if (!forGood) return;
        wallet.giveBack(item.currency_type, item.cost);
        // An exchange paid out its coins when it was queued; they go back with it, as far as they are still there.
        if (item.item_type == kExchange)
            wallet.remove(backend::kCoins, std::min(wallet.balance(backend::kCoins), kCoinsPerGoldTicket * item.cost));
        dequeueOldest();
    });
    return forGood ? Replay::Refused : Replay::Stopped;
}

/// Stored before it is sent, so that a replay whose answer was lost is known to the server when it comes again.
std::string Purchases::orderOfOldest() {
    if (!settings().has(keys::kOfflineOrder)) settings().setString(keys::kOfflineOrder, newOrderId());
    return settings().getString(keys::kOfflineOrder);
}

void Purchases::dequeueOldest() {
    OfflinePurchases queue = offlineQueue();
    if (!queue.purchases.empty()) queue.purchases.erase(queue.purchases.begin());
    settings().together([&] {
        settings().setString(keys::kOfflinePurchases, queue.toJson());
        settings().remove(keys::kOfflineOrder);
    });
}

}  // namespace varlo::account
