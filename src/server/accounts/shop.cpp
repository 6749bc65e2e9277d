/*
 * Sells the catalogue's items for the currencies that accounts hold, and keeps balances, owned
 * items and orders in the database. The catalogue is loaded once from resources and handed to the
 * shop, which checks each purchase against it. An order's row, the item and the change of balance
 * are written in one transaction, so a refusal at any step undoes them all. The row also marks the
 * order as done: whoever fails to add it, because it is there already, moves no money.
 */
#include "server/accounts/shop.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/core/resources.h"
#include "server/core/refusal.h"

namespace varlo::server {
namespace {

// `inventory` reports each of these even at zero, and `loadCatalogue` rejects a price in anything
// else.
constexpr std::array<std::string_view, 3> kCurrencies{backend::kCoins, backend::kGoldTickets, backend::kRegularTickets};
constexpr int kLargestBalance = std::numeric_limits<int>::max();
constexpr size_t kLongestOrderId = 64;
/// Before the item of an order that gives back another under the same id; no item of the catalogue begins so.
constexpr std::string_view kTakenBack = "taken back: ";

bool isCurrency(std::string_view code) {
    return std::ranges::count(kCurrencies, code) > 0;
}

// Type 0 is a chat and any other type an emoji: `data_id` 7 gives `Chat_7` or `Emoji_7`.
std::string packId(const Record& row) {
    return (row["type"].integer() == 0 ? "Chat_" : "Emoji_") + std::to_string(row["data_id"].integer());
}

}  // namespace

Catalogue loadCatalogue(const Resources& resources) {
    Catalogue catalogue;
    // All resources share one space of ids, since a purchase names its item by id alone. `idOf`
    // builds the id from a row, as the column differs between resources.
    const auto addRows = [&](std::string_view resource, auto idOf, bool repeatable) {
        for (const Record& row : resources.textRecord(resource)["data"].items()) {
            const backend::Purchase terms{idOf(row), row["currency"].text(), row["price"].integer(0, kLargestBalance),
                                          row["catalog_version"].text()};
            if (!isCurrency(terms.currency)) row["currency"].fail("expected CN, GT or RT");
            // Optional, and zero when absent; `buy` then pays nothing out.
            const int coins = row.has("coins") ? row["coins"].integer(0, kLargestBalance) : 0;
            const bool refundable = row.get("refundable", false);
            if (!catalogue.try_emplace(terms.itemId, Offer{terms, repeatable, coins, refundable}).second)
                row.fail("another item has the id " + terms.itemId);
        }
    };
    const auto field = [](const char* name) { return [name](const Record& row) { return row[name].text(); }; };
    addRows("Balls/Balls", field("data_name"), false);
    addRows("Mallets/Mallets", field("data_name"), false);
    addRows("ProfilePictures/ProfilePictures", field("name"), false);
    addRows("ChatsData", packId, false);
    addRows("RepeatableItems", field("item_id"), true);
    return catalogue;
}

Shop::Shop(Database& database, Catalogue catalogue, const Clock& clock)
    : database_(database), catalogue_(std::move(catalogue)), clock_(clock) {
    // A null time never compares as older, so `recordOrder` would keep such rows for good.
    // Stamped, they last `kOrderMemory` from now, and later starts find none left to stamp.
    database_.run("UPDATE orders SET placed = ? WHERE placed IS NULL", {clock_.utcNow().time_since_epoch().count()});
}

backend::Inventory Shop::inventory(const std::string& account) const {
    backend::Inventory inventory;
    // An account has no row for a currency that it never held, so each starts at zero here.
    for (const std::string_view currency : kCurrencies) inventory.currencies[std::string{currency}] = 0;
    for (const auto& row : database_.rows("SELECT currency, amount FROM balances WHERE account = ?", {account}))
        inventory.currencies[row[0]] = std::stoi(row[1]);
    for (const auto& row : database_.rows("SELECT item FROM items WHERE account = ? ORDER BY rowid", {account}))
        inventory.items.push_back(row[0]);
    return inventory;
}

int Shop::addCurrency(const std::string& account, const std::string& currency, int amount) {
    require(isCurrency(currency), ServiceError::InvalidParams, "There is no such currency");
    // A negative amount would turn this into a charge; zero is allowed and returns the balance as
    // it is.
    require(amount >= 0, ServiceError::InvalidParams, "The amount is negative");
    int balance = 0;
    database_.transaction([&] { balance = changeBalance(account, currency, amount); });
    return balance;
}

backend::Receipt Shop::buy(const std::string& account, const backend::Purchase& purchase, const std::string& orderId,
                           const Admission& admit) {
    // A repeat is answered as the order was, even if the catalogue has changed since: a device that never heard the
    // first answer would otherwise take the item back and pay it back to itself.
    if (const auto recorded = recordedOrder(account, orderId, purchase)) return *recorded;
    // The price that the device names only has to match, so that nobody pays other than what they
    // were shown. What is charged comes from the catalogue.
    const auto found = catalogue_.find(purchase.itemId);
    require(found != catalogue_.end() && found->second.terms.catalogVersion == purchase.catalogVersion,
            ServiceError::ItemNotFound, "There is no such item in that catalogue");
    const Offer& offer = found->second;
    const backend::Purchase& terms = offer.terms;
    require(terms.currency == purchase.currency && terms.price == purchase.price, ServiceError::WrongPrice,
            "That is not the item's price");

    database_.transaction([&] {
        // Finds a repeat that was recorded since the lookup above, and leaves without charging
        // again. An empty id is not recorded: each such purchase is charged, and `admit` is not
        // run.
        if (!orderId.empty() && !recordOrder(account, orderId, terms)) return;
        // The insert is ignored when the item is there already, and the count of zero rows then
        // refuses the purchase.
        if (!offer.repeatable)
            require(database_.run("INSERT OR IGNORE INTO items VALUES (?, ?)", {account, terms.itemId}) == 1,
                    ServiceError::AlreadyOwned, "The item is owned already");
        // Charged before its coins are paid out, so that an exchange priced in coins cannot be
        // paid for from its own proceeds. With 200 held and a price of 300 this throws, which also
        // undoes the item and the order above.
        changeBalance(account, terms.currency, -terms.price);
        if (offer.coins > 0) changeBalance(account, backend::kCoins, offer.coins);
        if (!orderId.empty() && admit) admit();
    });
    return {terms.itemId, terms.currency, terms.price};
}

// Finds what the order was charged, then records the return as a second order under the same id
// and pays the sum back. A later call finds the first row again, fails to add the second, and
// returns the same receipt without paying.
backend::Receipt Shop::takeBack(const std::string& account, const std::string& orderId, const Admission& admit) {
    std::optional<backend::Receipt> charged;
    for (const auto& row : database_.rows("SELECT item, currency, price FROM orders WHERE account = ? AND id = ? "
                                          "ORDER BY rowid",
                                          {account, orderId})) {
        // Rows with the prefix are earlier returns, not charges. An empty currency marks a row
        // without terms, whose price is not parsed.
        if (!charged && !row[0].starts_with(kTakenBack))
            charged = backend::Receipt{row[0], row[1], row[1].empty() ? 0 : std::stoi(row[2])};
    }
    require(!orderId.empty() && charged, ServiceError::ItemNotFound, "There is no such order");
    // Today's catalogue decides whether the item can be given back, but the sum is the one
    // recorded: a fee charged at 100 returns 100 even if it costs 150 now.
    const auto found = catalogue_.find(charged->itemId);
    require(found != catalogue_.end() && found->second.refundable, ServiceError::InvalidParams,
            "Only a room's fee is given back");
    // Recorded before orders kept their terms.
    const backend::Purchase& terms = found->second.terms;
    if (charged->currency.empty()) charged = backend::Receipt{terms.itemId, terms.currency, terms.price};

    // The prefix sets this row apart from the fee's own, which has the same account and id.
    const backend::Purchase givenBack{std::string{kTakenBack} + charged->itemId, charged->currency, charged->unitPrice,
                                      terms.catalogVersion};
    database_.transaction([&] {
        // Recording comes first, so only the call that adds the row gets to the payment.
        if (!recordOrder(account, orderId, givenBack)) return;
        changeBalance(account, charged->currency, charged->unitPrice);
        if (admit) admit();
    });
    return *charged;
}

// Reads the balance and then writes it, so it must run inside the caller's transaction. A currency
// without a row counts as zero.
int Shop::changeBalance(const std::string& account, const std::string& currency, int by) {
    const int64_t balance =
        database_.number("SELECT amount FROM balances WHERE account = ? AND currency = ?", {account, currency}) + by;
    // Holding 50 and paying 80 would leave -30, which is refused before anything is written.
    require(balance >= 0, ServiceError::InsufficientFunds, "Insufficient funds");
    require(balance <= kLargestBalance, ServiceError::LimitExceeded, "The balance would be too large");
    database_.run("INSERT INTO balances VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET amount = ?3",
                  {account, currency, balance});
    return static_cast<int>(balance);
}

// The item is part of the lookup, so the same id with another item is not a repeat. The receipt
// shows what was charged then, whatever the purchase says now.
std::optional<backend::Receipt> Shop::recordedOrder(const std::string& account, const std::string& orderId,
                                                    const backend::Purchase& purchase) const {
    if (orderId.empty()) return std::nullopt;
    const std::vector<Database::Row> found =
        database_.rows("SELECT currency, price FROM orders WHERE account = ? AND id = ? AND item = ?",
                       {account, orderId, purchase.itemId});
    if (found.empty()) return std::nullopt;
    const auto& [currency, price] = std::pair{found[0][0], found[0][1]};
    // Recorded before orders kept their terms.
    if (currency.empty()) return backend::Receipt{purchase.itemId, purchase.currency, purchase.price};
    return backend::Receipt{purchase.itemId, currency, std::stoi(price)};
}

// Adds the order's row, then uses the occasion to drop the account's expired ones. It belongs
// first in a transaction, whose failure takes the row away again and leaves the id free for
// another try.
bool Shop::recordOrder(const std::string& account, const std::string& orderId, const backend::Purchase& terms) {
    require(orderId.size() <= kLongestOrderId, ServiceError::InvalidParams, "The order id is too long");
    const int64_t now = clock_.utcNow().time_since_epoch().count();
    if (database_.run("INSERT OR IGNORE INTO orders VALUES (?, ?, ?, ?, ?, ?)",
                      {account, orderId, terms.itemId, terms.currency, terms.price, now}) == 0)
        return false;
    // Brought to seconds to be subtracted from the clock's count: 400 days are 34,560,000. The row
    // just added is placed now and so survives.
    const auto forgotten = std::chrono::duration_cast<std::chrono::seconds>(kOrderMemory).count();
    database_.run("DELETE FROM orders WHERE account = ? AND placed < ?", {account, now - forgotten});
    return true;
}

}  // namespace varlo::server
