#pragma once

#include "game/account/account_part.h"
#include "game/account/records.h"

namespace varlo::account {

/// The id under which the backend sells it: "Chat_3" for the chat group 3.
std::string backendItemId(const OfflinePurchaseItem& item);

/// Balances and belongings. Every change is written to the settings store at once.
class Wallet : public AccountPart {
public:
    using AccountPart::AccountPart;

    /// What it held before is forgotten.
    void loadCache();
    /// Settles the orders that may have been taken without an answer, merges the backend's inventory with this
    /// device's, then sends the purchases that were made offline.
    void synchronise();

    /// Any code but those of the tickets means coins.
    int balance(const std::string& currency) const { return purseOf(currency).amount; }
    /// On the backend too.
    void add(const std::string& currency, int amount);
    /// On this device alone; false, and nothing taken, when there is too little.
    bool remove(const std::string& currency, int amount);
    /// On this device alone, and never below nothing: what a purchase made here gave or took, or gives back.
    void changeHere(const std::string& currency, int by) { change(currency, by); }
    /// On the backend alone: what this device was given before the backend could know.
    void addOnBackend(const std::string& currency, int amount);

    bool hasItem(const std::string& itemID) const;
    void setItemOwned(const std::string& itemID, bool owned);
    /// As above, but a chat or emoji group goes into its list.
    void setOwned(const std::string& purchaseType, const std::string& itemID, bool owned);
    /// Whether `setOwned` last made it owned.
    bool owns(const std::string& purchaseType, const std::string& itemID) const;

    /// The next merge may raise this device's balances to the backend's.
    bool allowRemoteInventoryOverride = false;
    /// The next merge raises the backend's balances to this device's even from nothing, as for an account that was made
    /// again for a device that already has a profile.
    bool fillEmptyBackend = false;

private:
    struct Purse {
        int& amount;
        const char* key;
    };

    void mergeInventory(const std::function<void()>& then);
    Purse purseOf(const std::string& currency) const;
    void change(const std::string& currency, int by);
    void mergeBalance(const backend::Inventory& inventory, const char* currency, const char* event, int local);
    void mergeItem(const std::string& backendId);
};

}  // namespace varlo::account
