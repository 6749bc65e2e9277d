#pragma once

#include "engine/core/clock.h"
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
    /// Paid out with each, in the same transaction, so that a repeat of the order never pays them twice.
    int coins = 0;
    /// A room's fee, which the match that it paid for may give back.
    bool refundable = false;
};

/// By item id.
using Catalogue = std::map<std::string, Offer>;

/// From the same files that the game's store reads, and the text resource "RepeatableItems".
Catalogue loadCatalogue(const Resources& resources);

/// Balances and owned items.
///
/// Each order is remembered with what it was charged, so that a repeat, sent by a device that never heard the answer,
/// is answered as the order was and not paid again. A device sends its unanswered orders again at each login, so they
/// are kept for `kOrderMemory`, however many come after them. An order that is taken back is remembered in the same
/// way, as an order of its own under the same id, so that it is given back once.
class Shop {
public:
    static constexpr std::chrono::days kOrderMemory{400};
    /// Runs inside the transaction of an order or a take-back that adds a row, once all else has succeeded; it may
    /// refuse it by throwing, which leaves everything as it was. A repeat adds none, and is answered without it.
    using Admission = std::function<void()>;

    /// Stamps the orders of a database from before orders had a time as placed now.
    Shop(Database& database, Catalogue catalogue, const Clock& clock);

    backend::Inventory inventory(const std::string& account) const;
    /// The new balance.
    int addCurrency(const std::string& account, const std::string& currency, int amount);
    backend::Receipt buy(const std::string& account, const backend::Purchase& purchase, const std::string& orderId,
                         const Admission& admit = {});
    /// Gives back what a room's fee was charged, once, and answers every time with that fee's receipt.
    backend::Receipt takeBack(const std::string& account, const std::string& orderId, const Admission& admit = {});

private:
    int changeBalance(const std::string& account, const std::string& currency, int by);
    std::optional<backend::Receipt> recordedOrder(const std::string& account, const std::string& orderId,
                                                  const backend::Purchase& purchase) const;
    /// False when it has been seen before.
    bool recordOrder(const std::string& account, const std::string& orderId, const backend::Purchase& terms);

    Database& database_;
    Catalogue catalogue_;
    const Clock& clock_;
};

}  // namespace varlo::server
