#pragma once

#include "server/core/database.h"
#include "services/backend/records.h"

namespace varlo {
class Resources;
}

namespace varlo::server {

struct Offer {
    backend::Purchase terms;
    /// A fee or an exchange: it is paid each time, and nothing is owned afterwards.
    bool repeatable = false;
};

/// By item id.
using Catalogue = std::map<std::string, Offer>;

/// From the same files that the game's store reads, and the text resource "RepeatableItems".
Catalogue loadCatalogue(const Resources& resources);

/// Balances and owned items.
class Shop {
public:
    Shop(Database& database, Catalogue catalogue) : database_(database), catalogue_(std::move(catalogue)) {}

    backend::Inventory inventory(const std::string& account) const;
    /// The new balance.
    int addCurrency(const std::string& account, const std::string& currency, int amount);
    backend::Receipt buy(const std::string& account, const backend::Purchase& purchase, const std::string& orderId);

private:
    int changeBalance(const std::string& account, const std::string& currency, int by);
    bool isKnownOrder(const std::string& account, const std::string& orderId, const std::string& item) const;
    /// False when it has been seen before.
    bool recordOrder(const std::string& account, const std::string& orderId, const std::string& item);

    Database& database_;
    Catalogue catalogue_;
};

}  // namespace varlo::server
