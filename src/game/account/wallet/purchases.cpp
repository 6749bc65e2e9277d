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

namespace varlo::account {
namespace {

constexpr const char* kExchange = "CurrencyExchange";

const char* analyticsWord(const std::string& currency) {
    if (currency == backend::kGoldTickets) return "Gold Ticket ";
    return currency == backend::kRegularTickets ? "Regular Ticket " : "Coin ";
}

}  // namespace

void Purchases::makePurchase(const OfflinePurchaseItem& item, bool isReplay, const PurchaseCompletion& done) {
    if (!isReplay && parts().wallet.balance(item.currency_type) < item.cost) {
        showNotEnoughCoinsPopup(item.currency_type);
        return complete(done, false, item.item_id);
    }
    report(item);
    if (!backend().loggedIn()) {
        if (!isReplay) buyOffline(item);
        return complete(done, !isReplay, item.item_id);
    }
    backend().purchase({backendItemId(item), item.currency_type, item.cost, item.catalog_version},
                       isReplay ? orderOfOldest() : "",
                       guarded(*this, [this, item, isReplay, done](const Result<backend::Receipt>& receipt) {
                           complete(done, settle(item, isReplay, receipt), item.item_id);
                       }));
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

bool Purchases::settle(const OfflinePurchaseItem& item, bool isReplay, const Result<backend::Receipt>& receipt) {
    Wallet& wallet = parts().wallet;
    // Bought on another device, or by a request whose answer was lost: it is the player's, and is not paid twice.
    const bool ownedAlready = receipt.failedWith(ServiceError::AlreadyOwned);
    if (!receipt && !ownedAlready) {
        if (isReplay && receipt.failedWith(ServiceError::InsufficientFunds))
            wallet.setOwned(item.item_type, item.item_id, false);
        log().error("Error: Failed to start purchase:{}", receipt.error().report());
        return false;
    }
    const int price = ownedAlready ? 0 : receipt->unitPrice;
    log().info("Purchase Success isOffline:{} item_ID:{} Currency:{} Price:{}", isReplay, item.item_id,
               item.currency_type, price);
    settings().together([&] {
        if (!isReplay) wallet.remove(item.currency_type, price);
        wallet.setOwned(item.item_type, item.item_id, true);
    });
    log().info("Successfully purchased");
    return true;
}

void Purchases::payForRoom(int roomID, int cost, const Completion& done) {
    if (!backend().loggedIn()) return complete(done, parts().wallet.remove(backend::kCoins, cost));
    backend().purchase({fmt::format("Level_{}", roomID), backend::kCoins, cost, LEVEL_CATALOG_VERSION}, "",
                       guarded(*this, [this, done](const Result<backend::Receipt>& receipt) {
                           if (receipt) parts().wallet.remove(backend::kCoins, receipt->unitPrice);
                           complete(done, static_cast<bool>(receipt));
                       }));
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
    makePurchase(queue.purchases.front(), true, [this](bool success, const std::string&) {
        replaying_ = false;
        if (!success) return;
        dequeueOldest();
        replayOfflinePurchases();
    });
}

/// Stored before it is sent, so that a replay whose answer was lost is known to the server when it comes again.
std::string Purchases::orderOfOldest() {
    if (!settings().has(keys::kOfflineOrder)) {
        const auto now = player().service<Clock>().utcNow().time_since_epoch().count();
        settings().setString(keys::kOfflineOrder, fmt::format("{}-{:x}", now, player().random().bits()));
    }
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
