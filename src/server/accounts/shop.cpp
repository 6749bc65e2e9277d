#include "server/accounts/shop.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/core/resources.h"
#include "server/core/refusal.h"

namespace varlo::server {
namespace {

constexpr std::array<std::string_view, 3> kCurrencies{backend::kCoins, backend::kGoldTickets, backend::kRegularTickets};
constexpr int kLargestBalance = std::numeric_limits<int>::max();
constexpr size_t kLongestOrderId = 64;
constexpr int kOrdersRemembered = 32;

bool isCurrency(std::string_view code) {
    return std::ranges::count(kCurrencies, code) > 0;
}

std::string packId(const Record& row) {
    return (row["type"].integer() == 0 ? "Chat_" : "Emoji_") + std::to_string(row["data_id"].integer());
}

}  // namespace

Catalogue loadCatalogue(const Resources& resources) {
    Catalogue catalogue;
    const auto addRows = [&](std::string_view resource, auto idOf, bool repeatable) {
        for (const Record& row : resources.textRecord(resource)["data"].items()) {
            const backend::Purchase terms{idOf(row), row["currency"].text(), row["price"].integer(0, kLargestBalance),
                                          row["catalog_version"].text()};
            if (!isCurrency(terms.currency)) row["currency"].fail("expected CN, GT or RT");
            if (!catalogue.try_emplace(terms.itemId, Offer{terms, repeatable}).second)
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

backend::Inventory Shop::inventory(const std::string& account) const {
    backend::Inventory inventory;
    for (const std::string_view currency : kCurrencies) inventory.currencies[std::string{currency}] = 0;
    for (const auto& row : database_.rows("SELECT currency, amount FROM balances WHERE account = ?", {account}))
        inventory.currencies[row[0]] = std::stoi(row[1]);
    for (const auto& row : database_.rows("SELECT item FROM items WHERE account = ? ORDER BY rowid", {account}))
        inventory.items.push_back(row[0]);
    return inventory;
}

int Shop::addCurrency(const std::string& account, const std::string& currency, int amount) {
    require(isCurrency(currency), ServiceError::InvalidParams, "There is no such currency");
    require(amount >= 0, ServiceError::InvalidParams, "The amount is negative");
    int balance = 0;
    database_.transaction([&] { balance = changeBalance(account, currency, amount); });
    return balance;
}

backend::Receipt Shop::buy(const std::string& account, const backend::Purchase& purchase, const std::string& orderId) {
    // A repeat is answered as the order was, even if the catalogue has changed since: a device that never heard the
    // first answer would otherwise take the item back and pay it back to itself.
    if (isKnownOrder(account, orderId, purchase.itemId)) return {purchase.itemId, purchase.currency, purchase.price};
    const auto found = catalogue_.find(purchase.itemId);
    require(found != catalogue_.end() && found->second.terms.catalogVersion == purchase.catalogVersion,
            ServiceError::ItemNotFound, "There is no such item in that catalogue");
    const Offer& offer = found->second;
    const backend::Purchase& terms = offer.terms;
    require(terms.currency == purchase.currency && terms.price == purchase.price, ServiceError::WrongPrice,
            "That is not the item's price");

    database_.transaction([&] {
        if (!orderId.empty() && !recordOrder(account, orderId, terms.itemId)) return;
        if (!offer.repeatable)
            require(database_.run("INSERT OR IGNORE INTO items VALUES (?, ?)", {account, terms.itemId}) == 1,
                    ServiceError::AlreadyOwned, "The item is owned already");
        changeBalance(account, terms.currency, -terms.price);
    });
    return {terms.itemId, terms.currency, terms.price};
}

int Shop::changeBalance(const std::string& account, const std::string& currency, int by) {
    const int64_t balance =
        database_.number("SELECT amount FROM balances WHERE account = ? AND currency = ?", {account, currency}) + by;
    require(balance >= 0, ServiceError::InsufficientFunds, "Insufficient funds");
    require(balance <= kLargestBalance, ServiceError::LimitExceeded, "The balance would be too large");
    database_.run("INSERT INTO balances VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET amount = ?3",
                  {account, currency, balance});
    return static_cast<int>(balance);
}

bool Shop::isKnownOrder(const std::string& account, const std::string& orderId, const std::string& item) const {
    if (orderId.empty()) return false;
    return database_.number("SELECT COUNT(*) FROM orders WHERE account = ? AND id = ? AND item = ?",
                            {account, orderId, item}) > 0;
}

bool Shop::recordOrder(const std::string& account, const std::string& orderId, const std::string& item) {
    require(orderId.size() <= kLongestOrderId, ServiceError::InvalidParams, "The order id is too long");
    if (database_.run("INSERT OR IGNORE INTO orders VALUES (?, ?, ?)", {account, orderId, item}) == 0) return false;
    database_.run(R"(DELETE FROM orders WHERE rowid IN
                     (SELECT rowid FROM orders WHERE account = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?))",
                  {account, kOrdersRemembered});
    return true;
}

}  // namespace varlo::server
