#include "game/account/wallet/purchases.h"

#include <climits>
#include <utility>

#include "engine/core/analytics.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/ui/widgets/text.h"
#include "game/account/account_parts.h"
#include "game/account/profile/picture_catalogue.h"
#include "game/account/settings_keys.h"
#include "game/match/records/item_catalogue.h"
#include "game/match/records/level_curve.h"
#include "game/net/popups/error_popup.h"
#include "game/scene_names.h"

namespace varlo::account {
namespace {

constexpr const char* kExchange = "CurrencyExchange";
/// The exchange that servers of earlier versions sell, which pays no coins: the device adds them itself.
constexpr const char* kExchangeForTicketAlone = "gold_ticket_exchange";
constexpr const char* kRoomFee = "RoomFee";

const char* analyticsWord(const std::string& currency) {
    if (currency == backend::kGoldTickets) return "Gold Ticket ";
    return currency == backend::kRegularTickets ? "Regular Ticket " : "Coin ";
}

/// An exchange pays out coins, and a fee buys a seat, not an item.
bool grantsNothing(const std::string& purchaseType) {
    return purchaseType == kExchange || purchaseType == kRoomFee;
}

/// The coins that an exchange gives for its tickets; nothing for anything else.
int payoutOf(const OfflinePurchaseItem& item) {
    if (item.item_type != kExchange) return 0;
    return static_cast<int>(std::min<int64_t>(int64_t{kCoinsPerGoldTicket} * item.cost, INT_MAX));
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

void Purchases::loadCache() {
    orders_ = readList<Orders>(keys::kOrders, "list of orders");
    if (!settings().has(keys::kOfflinePurchases) && !settings().has(keys::kUnansweredOrders)) return;

    // The orders sent without an answer and the queue of purchases made offline, as earlier versions kept them.
    // Neither says for which account; the next login takes them on.
    const auto unanswered = readList<UnansweredOrders>(keys::kUnansweredOrders, "list of unanswered orders");
    for (const auto& [id, item, refund] : unanswered.orders)
        orders_.orders.push_back({.order_id = id, .item = item, .sent = true, .refund = refund});

    const auto queue = readList<OfflinePurchases>(keys::kOfflinePurchases, "queue of offline purchases");
    // The oldest entry may have been sent under this id.
    std::string oldest = settings().getString(keys::kOfflineOrder);
    for (const OfflinePurchaseItem& item : queue.purchases) {
        const bool sent = !oldest.empty();
        orders_.orders.push_back({.order_id = sent ? std::exchange(oldest, {}) : newOrderId(),
                                  .item = item,
                                  .paid_here = true,
                                  .sent = sent});
    }
    settings().together([&] {
        store();
        for (const char* earlier : {keys::kOfflinePurchases, keys::kOfflineOrder, keys::kUnansweredOrders})
            settings().remove(earlier);
    });
}

void Purchases::makePurchase(const OfflinePurchaseItem& item, const PurchaseCompletion& done) {
    // Asked for again after a lost answer, it is the same order, whose cost the wallet already keeps for it.
    Order* unanswered = unansweredLike(item);
    const int kept = unanswered ? item.cost : 0;
    if (match::addSaturating(spendable(item.currency_type), kept) < item.cost) {
        showNotEnoughCoinsPopup(item.currency_type);
        return complete(done, false, item.item_id);
    }
    report(item);
    if (!backend().loggedIn()) {
        // Bought here as well, it would be paid twice if the backend did take the one it never answered.
        if (unanswered) {
            showFailure(Outcome::Lost, {});
            return complete(done, false, item.item_id);
        }
        return complete(done, buyHere(newOrder(item)), item.item_id);
    }
    std::string orderId = unanswered ? unanswered->order_id : "";
    if (!unanswered) {
        orderId = orders_.orders.emplace_back(newOrder(item)).order_id;
        store();
    }
    send(orderId, [this, done, id = item.item_id](Outcome outcome, const ServiceError* error) {
        if (error && outcome != Outcome::Paid) showFailure(outcome, *error);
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

/// Paid and granted at once, and sent once the backend is back.
bool Purchases::buyHere(Order order) {
    order.paid_here = true;
    if (spendable(order.item.currency_type) < order.item.cost) return false;
    settings().together([&] {
        parts().wallet.remove(order.item.currency_type, order.item.cost);
        grant(order.item);
        orders_.orders.push_back(std::move(order));
        store();
    });
    return true;
}

/// Stored as sent before it leaves, so that a process that dies before the answer still knows to ask again.
void Purchases::send(const std::string& orderId, const std::function<void(Outcome, const ServiceError*)>& then) {
    Order* order = find(orderId);
    if (!order) return;
    const bool sentBefore = std::exchange(order->sent, true);
    // An exchange goes as the server knows it the first time, and under the same terms ever after, which alone find
    // its receipt again.
    if (!sentBefore && order->item.item_id == kExchangeItem && !backend().takesBack()) {
        order->item.item_id = kExchangeForTicketAlone;
        addsCoins_.insert(orderId);
    }
    if (!sentBefore) store();
    inFlight_.insert(orderId);
    auto answered = guarded(*this, [this, orderId, then](const Result<backend::Receipt>& receipt) {
        inFlight_.erase(orderId);
        const Outcome outcome = answer(orderId, receipt);
        then(outcome, receipt ? nullptr : &receipt.error());
        if (afterFlights_ && settlingFor_ && !anyInFlight(*settlingFor_)) std::exchange(afterFlights_, nullptr)();
    });
    if (order->taking_back && !backend().takesBack()) return addBack(*order, sentBefore, std::move(answered));
    if (order->taking_back) return backend().takeBack(orderId, std::move(answered));
    backend().purchase(termsOf(order->item), orderId, std::move(answered));
}

/// A server of an earlier version takes nothing back: the fee, counted here already, is added there as coins, as those
/// versions gave it back, and forgotten as it leaves, so that it goes once and never as a take-back to a later server.
/// One that may have been given back already is not added again. What the backend lacks after a lost answer, the merge
/// tells it of.
void Purchases::addBack(const Order& fee, bool sentBefore,
                        const std::function<void(const Result<backend::Receipt>&)>& then) {
    const OfflinePurchaseItem item = fee.item;
    forget(fee.order_id);
    const backend::Receipt receipt{backendItemId(item), item.currency_type, item.cost};
    // Adding nothing only asks for the balance, so that the answer comes in its turn as for every other order.
    backend().addCurrency(item.currency_type, sentBefore ? 0 : item.cost, [receipt, then](const Result<int>& added) {
        then(added ? Result<backend::Receipt>{receipt} : Result<backend::Receipt>{added.error()});
    });
}

/// Whatever the answer, the player ends with what was bought or with what it cost, never with neither for good.
Purchases::Outcome Purchases::answer(const std::string& orderId, const Result<backend::Receipt>& receipt) {
    // Bought on another device, or by a request whose answer was lost: a repeat of an order that the backend took is
    // answered with its receipt, so this one took nothing.
    const bool ownedAlready = receipt.failedWith(ServiceError::AlreadyOwned);
    if (!receipt && !ownedAlready) log().error("Error: Failed to start purchase:{}", receipt.error().report());
    const Order* found = find(orderId);
    // Another answer to it has settled it already.
    if (!found) return receipt || ownedAlready ? Outcome::Paid : Outcome::Refused;
    const Order order = *found;
    // One sent just before a switch to another account waits for its own account's next login.
    if (isLost(receipt) || order.account != player().playfabID) return Outcome::Lost;
    if (order.taking_back) return tookBack(order, receipt);

    if (receipt || ownedAlready) {
        pay(order, ownedAlready ? std::nullopt : std::optional{receipt->unitPrice});
        return Outcome::Paid;
    }
    const bool forGood = isRefusedForGood(receipt);
    const auto fee = liveFee(orderId);
    if (!order.paid_here) {
        if (fee) fee->state = RoomFee::State::Unpaid;
        forget(orderId);
        return Outcome::Refused;
    }
    // Short of coins on the backend, it keeps what it cost and its place, and is tried again at each login; but a fee
    // that its match gives back is not asked for again.
    if (!forGood && !order.refund) {
        settings().together([&] {
            if (receipt.failedWith(ServiceError::InsufficientFunds)) takeBack(order.item);
            find(orderId)->sent = false;
            store();
        });
        return Outcome::Kept;
    }
    settings().together([&] {
        takeBack(order.item);
        parts().wallet.changeHere(order.item.currency_type, order.item.cost);
        payBackExchange(order);
        forget(orderId);
    });
    if (fee) fee->state = RoomFee::State::Unpaid;
    return Outcome::Refused;
}

void Purchases::pay(const Order& order, std::optional<int> price) {
    const OfflinePurchaseItem& item = order.item;
    log().info("Purchase Success isOffline:{} item_ID:{} Currency:{} Price:{}", order.paid_here, item.item_id,
               item.currency_type, price.value_or(0));
    const std::shared_ptr<RoomFee> fee = liveFee(order.order_id);
    const bool owedBack = order.refund || (fee && fee->refundOwed);
    Wallet& wallet = parts().wallet;
    settings().together([&] {
        if (!order.paid_here) {
            // What the wallet keeps for its unanswered orders covers this one, unless the backend took another price.
            if (!wallet.remove(item.currency_type, price.value_or(0))) {
                log().warning("The backend took {} {} for {}, more than this device had left", price.value_or(0),
                              item.currency_type, item.item_id);
                wallet.changeHere(item.currency_type, -price.value_or(0));
            }
            grant(item);
        } else if (!price) {
            // Owned already: what it took here comes back.
            wallet.changeHere(item.currency_type, item.cost);
        }
        // Taken back once for want of funds, it is the player's again.
        if (!grantsNothing(item.item_type)) wallet.setOwned(item.item_type, item.item_id, true);
        // An exchange whose coins the server did not pay: this run adds those of one that it sent so, as the
        // versions of that server did; the merge tells the backend of any other's, as this device's own.
        if (addsCoins_.erase(order.order_id) > 0) wallet.addOnBackend(backend::kCoins, payoutOf(item));
        if (owedBack) return refund(order);
        forget(order.order_id);
    });
    if (fee) fee->state = owedBack ? RoomFee::State::Refunded : RoomFee::State::Paid;
    log().info("Successfully purchased");
}

void Purchases::refund(Order fee) {
    fee.refund = fee.taking_back = true;
    fee.sent = false;
    const std::string orderId = fee.order_id;
    settings().together([&] {
        parts().wallet.changeHere(fee.item.currency_type, fee.item.cost);
        if (Order* kept = find(orderId)) {
            *kept = std::move(fee);
        } else {
            orders_.orders.push_back(std::move(fee));
        }
        store();
    });
    if (backend().loggedIn()) send(orderId, [](Outcome, const ServiceError*) {});
}

/// The answer to a fee given back. One that the backend cannot give back, for it knows no such fee, is taken back here
/// too, so that both sides agree.
Purchases::Outcome Purchases::tookBack(const Order& order, const Result<backend::Receipt>& receipt) {
    if (receipt) {
        forget(order.order_id);
        return Outcome::Paid;
    }
    // Asked again at the next login, before the merge, which would otherwise count it twice.
    if (!isRefusedForGood(receipt)) return Outcome::Lost;
    log().warning("The backend gave back no fee for the order {}: {}", order.order_id, receipt.error().report());
    settings().together([&] {
        parts().wallet.changeHere(order.item.currency_type, -order.item.cost);
        forget(order.order_id);
    });
    return Outcome::Refused;
}

void Purchases::grant(const OfflinePurchaseItem& item) {
    if (!grantsNothing(item.item_type)) parts().wallet.setOwned(item.item_type, item.item_id, true);
    parts().wallet.changeHere(backend::kCoins, payoutOf(item));
}

/// No longer owned, and no longer in use either.
void Purchases::takeBack(const OfflinePurchaseItem& item) {
    if (grantsNothing(item.item_type)) return;
    parts().wallet.setOwned(item.item_type, item.item_id, false);
    PlayerHandler& self = player();
    if (item.item_type == "Ball" && self.ballType == item.item_id) self.setPlayerBall(match::kBasicBall);
    if (item.item_type == "Mallet" && self.malletType == item.item_id) self.setPlayerMallet(match::kBasicMallet);
    if (item.item_type == "ProfilePicture" && self.profilePicName == item.item_id)
        self.setProfilePicture(kDefaultFemale);
}

/// An exchange refused for good takes back the coins that it gave. Those that have been spent here since were spent
/// on purchases that are not sent yet, and those are cancelled, newest first, as far as it takes.
void Purchases::payBackExchange(const Order& exchange) {
    const int owed = payoutOf(exchange.item);
    Wallet& wallet = parts().wallet;
    std::set<std::string> cancelled;
    for (auto later = orders_.orders.rbegin(); later != orders_.orders.rend(); ++later) {
        if (wallet.balance(backend::kCoins) >= owed) break;
        const OfflinePurchaseItem& item = later->item;
        if (!later->paid_here || later->sent || later->taking_back || later->account != exchange.account ||
            item.currency_type != backend::kCoins || inFlight_.contains(later->order_id))
            continue;
        log().info("Cancelled the purchase of {}, paid with the coins of a refused exchange", item.item_id);
        takeBack(item);
        wallet.changeHere(item.currency_type, item.cost);
        cancelled.insert(later->order_id);
    }
    std::erase_if(orders_.orders, [&](const Order& order) { return cancelled.contains(order.order_id); });
    store();
    wallet.changeHere(backend::kCoins, -owed);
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
    // One whose answer was lost may have been taken: the next login settles it, and it is not paid here as well.
    if (!backend().loggedIn() && fee->state == State::Sent) return complete(done, false);
    if (fee->orderId.empty() || !find(fee->orderId)) {
        Order order = newOrder(itemOf(*fee));
        if (fee->orderId.empty()) {
            fee->orderId = order.order_id;
            fee->account = order.account;
        }
        order.order_id = fee->orderId;
        order.account = fee->account;
        order.refund = fee->refundOwed;
        // The fees of matches that are over have nothing left to follow.
        std::erase_if(fees_, [](const auto& entry) { return entry.second.expired(); });
        fees_[fee->orderId] = fee;
        if (!backend().loggedIn()) {
            const bool paid = buyHere(std::move(order));
            if (paid) fee->state = State::Paid;
            return complete(done, paid);
        }
        if (spendable(backend::kCoins) < fee->cost) return complete(done, false);
        orders_.orders.push_back(std::move(order));
        store();
    }
    fee->state = State::Sent;
    send(fee->orderId, [done](Outcome outcome, const ServiceError*) { complete(done, outcome == Outcome::Paid); });
}

void Purchases::refundRoomFee(const std::shared_ptr<RoomFee>& fee) {
    using State = RoomFee::State;
    Order* order = find(fee->orderId);
    if (order && order->paid_here && !order->sent && !inFlight_.contains(order->order_id)) {
        // Paid here and never sent: the order is taken back, and the backend never hears of it.
        settings().together([&] {
            parts().wallet.changeHere(backend::kCoins, fee->cost);
            forget(fee->orderId);
        });
        fee->state = State::Refunded;
    } else if (order) {
        // Paid back once its receipt has come, which perhaps only a later run receives.
        fee->refundOwed = true;
        if (!std::exchange(order->refund, true)) store();
    } else if (fee->state == State::Paid) {
        refund({.order_id = fee->orderId, .account = fee->account, .item = itemOf(*fee)});
        fee->state = State::Refunded;
    }
}

int Purchases::unsentChange(const std::string& currency) const {
    int change = 0;
    for (const Order& order : orders_.orders) {
        if (!order.paid_here || order.sent || order.taking_back || order.account != player().playfabID) continue;
        if (order.item.currency_type == currency) change = match::addSaturating(change, order.item.cost);
        // The coins of an exchange that earlier versions made were the device's own, which the merge tells the
        // backend of; the server pays those of one made now with the order, or this run adds them once it is paid.
        if (currency == backend::kCoins && (order.item.item_id == kExchangeItem || addsCoins_.contains(order.order_id)))
            change = match::addSaturating(change, -payoutOf(order.item));
    }
    return change;
}

void Purchases::settle(const Merge& merge) {
    const std::string account = player().playfabID;
    if (std::exchange(settlingFor_, account) == account) return;
    afterFlights_ = nullptr;
    kept_.clear();
    putAway_.clear();
    // Made by an earlier version that did not say for whom, or before this device knew any account: this account's,
    // which came first.
    for (Order& order : orders_.orders)
        if (order.account.empty()) order.account = account;
    store();
    settleNext(account, true, merge);
}

void Purchases::settleNext(const std::string& account, bool beforeMerge, const Merge& merge) {
    // A loop of an account that has since been left stops here; the one of the account that followed goes on.
    if (player().playfabID != account) return;
    const auto stop = [this] {
        settlingFor_.reset();
        // Told of what it put away only while it still waits.
        if (std::ranges::any_of(putAway_, [this](const std::string& id) { return find(id) != nullptr; }))
            owesPutAwayNotice_ = true;
        putAway_.clear();
        showPutAwayNotice();
    };
    if (!backend().loggedIn()) return stop();
    const auto next = std::ranges::find_if(orders_.orders, [&](const Order& order) {
        return order.account == account && !inFlight_.contains(order.order_id) && !kept_.contains(order.order_id) &&
               (order.sent || order.taking_back || !beforeMerge);
    });
    if (next == orders_.orders.end()) {
        if (!beforeMerge) return stop();
        // The backend may have charged an order on its way, which the device does not know yet.
        if (anyInFlight(account))
            return void(afterFlights_ = guarded(*this, [this, account, merge] { settleNext(account, true, merge); }));
        return merge(guarded(*this, [this, account, merge] { settleNext(account, false, merge); }));
    }
    const std::string orderId = next->order_id;
    const OfflinePurchaseItem item = next->item;
    const bool granted = !grantsNothing(item.item_type) && parts().wallet.owns(item.item_type, item.item_id);
    send(orderId,
         [this, account, beforeMerge, merge, stop, orderId, item, granted](Outcome outcome, const ServiceError*) {
             if (player().playfabID != account) return;
             if (outcome == Outcome::Lost) return stop();
             if (outcome == Outcome::Kept) {
                 if (granted && !parts().wallet.owns(item.item_type, item.item_id)) putAway_.insert(orderId);
                 // Kept before the merge, it is tried again after it, which may have given the backend what it
                 // lacked. Kept after it, it waits in its place for the next login, and those after it go on.
                 if (!beforeMerge) kept_.insert(orderId);
             }
             settleNext(account, beforeMerge, merge);
         });
}

void Purchases::showPutAwayNotice() {
    if (!std::exchange(listensForScenes_, true))
        world().onSceneLoaded(*this, [this](const std::string&) { showPutAwayNotice(); });
    const std::string& scene = world().sceneName();
    if (!owesPutAwayNotice_ || scenes::isMatch(scene) || scene == scenes::kColorSelection || world().sceneLoadPending())
        return;
    if (!net::showFailurePopup(world(), "Purchase Waiting",
                               "Your account has too few coins or tickets for what you bought offline.\n"
                               "It is put away until your account can pay for it."))
        return;
    owesPutAwayNotice_ = false;
}

std::string Purchases::account() const {
    const std::string& current = player().playfabID;
    return current.empty() ? settings().getString(keys::kAccountId) : current;
}

int Purchases::spendable(const std::string& currency) const {
    int spendable = parts().wallet.balance(currency);
    const std::string owner = account();
    for (const Order& order : orders_.orders)
        if (!order.paid_here && !order.taking_back && order.account == owner && order.item.currency_type == currency)
            spendable = match::addSaturating(spendable, -order.item.cost);
    return spendable;
}

bool Purchases::anyInFlight(const std::string& account) const {
    return std::ranges::any_of(orders_.orders, [&](const Order& order) {
        return order.account == account && inFlight_.contains(order.order_id);
    });
}

void Purchases::store() const {
    storeList(keys::kOrders, orders_, orders_.orders.empty());
}

Order* Purchases::find(const std::string& orderId) {
    const auto found = std::ranges::find(orders_.orders, orderId, &Order::order_id);
    return found == orders_.orders.end() ? nullptr : &*found;
}

void Purchases::forget(const std::string& orderId) {
    std::erase_if(orders_.orders, [&](const Order& order) { return order.order_id == orderId; });
    store();
}

Order Purchases::newOrder(const OfflinePurchaseItem& item) const {
    return {.order_id = newOrderId(), .account = account(), .item = item};
}

Order* Purchases::unansweredLike(const OfflinePurchaseItem& item) {
    // What grants nothing can be bought again and again, so each exchange is an order of its own.
    if (grantsNothing(item.item_type)) return nullptr;
    // One still under way is another purchase of the same item, which must not pass for this one.
    const std::string owner = account();
    const auto found = std::ranges::find_if(orders_.orders, [&](const Order& order) {
        const OfflinePurchaseItem& other = order.item;
        return order.sent && !order.paid_here && !order.taking_back && order.account == owner &&
               !inFlight_.contains(order.order_id) && other.item_id == item.item_id &&
               other.item_type == item.item_type && other.currency_type == item.currency_type &&
               other.catalog_version == item.catalog_version && other.cost == item.cost;
    });
    return found == orders_.orders.end() ? nullptr : &*found;
}

std::string Purchases::newOrderId() const {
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

}  // namespace varlo::account
