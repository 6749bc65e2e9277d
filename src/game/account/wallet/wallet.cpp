/*
 * Keeps the player's balances and owned items in step in three places: the player object in
 * memory, the device's settings and, once logged in, the backend. Loading fills memory from
 * settings, and later changes write both. Synchronising hands the merge to the purchases, which
 * run it between settling the orders that may already have been charged and sending the ones made
 * here. The merge raises whichever side holds less, under flags that limit when this device may be
 * raised or an empty backend filled, and adds the items the backend lists without removing others.
 */
#include "game/account/wallet/wallet.h"

#include <fmt/format.h>

#include "engine/core/analytics.h"
#include "engine/core/text.h"
#include "game/account/account_parts.h"
#include "game/account/profile/picture_catalogue.h"
#include "game/account/settings_keys.h"
#include "game/match/records/item_catalogue.h"
#include "game/match/records/level_curve.h"

namespace varlo::account {
namespace {

using backend::kCoins;
using backend::kGoldTickets;
using backend::kRegularTickets;

// Each of these serves both as a purchase type and as the prefix of a backend id, so changing one
// breaks the match with ids the backend already holds.
constexpr const char* kChat = "Chat";
constexpr const char* kEmoji = "Emoji";

bool isPack(std::string_view purchaseType) {
    return purchaseType == kChat || purchaseType == kEmoji;
}

/// Ignores what is not a group's number.
void setGroupUnlocked(std::vector<int>& groups, std::string_view number, bool unlocked) {
    // Text that is no number becomes -1, which the check below keeps out of the list, as it does a
    // group already there.
    const int group = parseInt(number).value_or(-1);
    if (!unlocked) {
        std::erase(groups, group);
    } else if (group >= 0 && std::ranges::count(groups, group) == 0) {
        groups.push_back(group);
    }
}

}  // namespace

// Pack ids are bare group numbers, so the type goes in front to tell them apart: chat group 3
// becomes "Chat_3", which mergeItem splits again.
std::string backendItemId(const OfflinePurchaseItem& item) {
    return isPack(item.item_type) ? item.item_type + "_" + item.item_id : item.item_id;
}

void Wallet::loadCache() {
    PlayerHandler& self = player();
    // A larger backend balance may raise this device's until a merge has succeeded and stored its
    // flag.
    allowRemoteInventoryOverride = settings().getInt(keys::kInventoryMerged) != 1;
    self.ballType = settings().getString(keys::PLAYER_BALL_KEY, match::kBasicBall);
    self.malletType = settings().getString(keys::PLAYER_MALLET_KEY, match::kBasicMallet);
    for (const char* item : {match::kBasicBall, match::kBasicMallet, kDefaultFemale, kDefaultMale})
        setItemOwned(item, true);

    // Emptied first, because the loops below only add, and a second load would keep the groups of
    // the first. With nothing stored, group 0 is unlocked.
    self.unlockedChats.clear();
    self.unlockedEmojis.clear();
    for (const std::string& number : split(settings().getString(keys::UNLOCKED_CHATS_KEY, "0"), ','))
        setGroupUnlocked(self.unlockedChats, number, true);
    for (const std::string& number : split(settings().getString(keys::UNLOCKED_EMOJIS_KEY, "0"), ','))
        setGroupUnlocked(self.unlockedEmojis, number, true);

    for (const char* currency : {kCoins, kGoldTickets, kRegularTickets}) {
        const Purse purse = purseOf(currency);
        purse.amount = std::max(0, settings().getInt(purse.key));
    }
}

void Wallet::synchronise() {
    // What the backend may have taken without saying so would make the two disagree.
    parts().purchases.settle(guarded(*this, &Wallet::mergeInventory));
}

/// What a purchase made here has taken or given is left out: the backend learns of it when the purchase is sent.
void Wallet::mergeInventory(const std::function<void()>& then) {
    // The answer shows the backend as it was when asked, so it is compared with this device as it was then.
    Purchases& purchases = parts().purchases;
    const int coins = match::addSaturating(balance(kCoins), purchases.unsentChange(kCoins));
    const int tickets = match::addSaturating(balance(kGoldTickets), purchases.unsentChange(kGoldTickets));
    backend().getInventory(forThisAccount([this, coins, tickets, then](const Result<backend::Inventory>& inventory) {
        if (inventory) {
            settings().together([&] {
                mergeBalance(*inventory, kCoins, "Player_Coins", coins);
                mergeBalance(*inventory, kGoldTickets, "Player_Golden_Tickets", tickets);
                for (const std::string& item : inventory->items) mergeItem(item);
                settings().setInt(keys::kInventoryMerged, 1);
            });
            // A failed answer leaves both flags as they were, so a later merge can still do the
            // first one's work.
            allowRemoteInventoryOverride = fillEmptyBackend = false;
        } else {
            log().error("Error: Failed to get local user data from playfab");
        }
        player().updatePlayerInfoIfHome();
        // Runs after a failed answer too, so that the settling which waits for the merge can go
        // on.
        then();
    }));
}

void Wallet::mergeBalance(const backend::Inventory& inventory, const char* currency, const char* event, int local) {
    const auto reported = inventory.currencies.find(currency);
    if (reported == inventory.currencies.end()) return;
    const int remote = reported->second;
    analytics().send(event, {{currency, remote}});

    // The difference is applied, not the total, so coins spent while the answer was on its way
    // stay spent: asked at 300, now at 250, with 500 on the backend, gives 450. With 100 there
    // instead, the backend is sent 200. A backend at zero gets nothing unless fillEmptyBackend is
    // set.
    if (remote > local && allowRemoteInventoryOverride) {
        change(currency, remote - local);
    } else if ((remote > 0 || fillEmptyBackend) && remote < local) {
        addOnBackend(currency, local - remote);
    }
}

void Wallet::mergeItem(const std::string& backendId) {
    for (const std::string pack : {kChat, kEmoji}) {
        if (backendId.size() <= 4 || !backendId.starts_with(pack)) continue;
        // "Chat_3" unlocks chat group 3. An id with a pack's prefix but no second piece is dropped
        // and never stored as a plain item.
        if (const std::vector<std::string> pieces = split(backendId, '_'); pieces.size() >= 2)
            setOwned(pack, pieces[1], true);
        return;
    }
    log().info("ItemID:{}", backendId);
    setItemOwned(backendId, true);
}

// The amount is a reference into the player object, so assigning to it changes the live balance. A
// currency that is neither kind of ticket falls through to coins.
Wallet::Purse Wallet::purseOf(const std::string& currency) const {
    if (currency == kGoldTickets) return {player().playerTicketsGold, keys::PLAYER_TICKETS_G_KEY};
    if (currency == kRegularTickets) return {player().playerTicketsRegular, keys::PLAYER_TICKETS_R_KEY};
    return {player().playerCoins, keys::PLAYER_COINS_KEY};
}

// Changes memory and settings, not the backend. The balance stops at zero: 50 changed by -80
// leaves 0.
void Wallet::change(const std::string& currency, int by) {
    const Purse purse = purseOf(currency);
    purse.amount = std::max(0, match::addSaturating(purse.amount, by));
    settings().setInt(purse.key, purse.amount);
}

void Wallet::add(const std::string& currency, int amount) {
    change(currency, amount);
    addOnBackend(currency, amount);
}

// Without a login nothing is sent or queued here; the difference remains for a later merge to
// find.
void Wallet::addOnBackend(const std::string& currency, int amount) {
    if (backend().loggedIn()) backend().addCurrency(currency, amount, loggingUpdateFailure());
}

// Refuses without changing anything. A negative amount is turned away because negating it below
// would add to the balance.
bool Wallet::remove(const std::string& currency, int amount) {
    if (amount < 0 || balance(currency) < amount) return false;
    if (currency == kGoldTickets) log().info("Removing Gold Tickets");
    change(currency, -amount);
    return true;
}

bool Wallet::hasItem(const std::string& itemID) const {
    return settings().getInt(keys::ITEM_PREFIX + itemID) > 0;
}

void Wallet::setItemOwned(const std::string& itemID, bool owned) {
    settings().setInt(keys::ITEM_PREFIX + itemID, owned ? 1 : 0);
}

// Pack groups are stored as one comma-separated list, in the form loadCache reads: adding "5" to
// groups 0 and 2 writes "0,2,5". Other items have a setting each.
void Wallet::setOwned(const std::string& purchaseType, const std::string& itemID, bool owned) {
    if (!isPack(purchaseType)) return setItemOwned(itemID, owned);
    const bool isChat = purchaseType == kChat;
    std::vector<int>& groups = isChat ? player().unlockedChats : player().unlockedEmojis;
    setGroupUnlocked(groups, itemID, owned);
    settings().setString(isChat ? keys::UNLOCKED_CHATS_KEY : keys::UNLOCKED_EMOJIS_KEY,
                         fmt::to_string(fmt::join(groups, ",")));
}

// Packs are looked up in the lists in memory, so loadCache must have filled them; other items are
// read from settings. A pack id that is no number counts as not owned.
bool Wallet::owns(const std::string& purchaseType, const std::string& itemID) const {
    if (!isPack(purchaseType)) return hasItem(itemID);
    const std::vector<int>& groups = purchaseType == kChat ? player().unlockedChats : player().unlockedEmojis;
    const std::optional<int> group = parseInt(itemID);
    return group && std::ranges::count(groups, *group) > 0;
}

}  // namespace varlo::account
