/*
 * Turns the account's records into JSON text and back, and picks single values out of the
 * backend's user data. Empty text gives an empty record before any parsing, while other text goes
 * through `tryRead`, so a caller can tell "nothing stored" from text that cannot be read. The
 * order formats share one reader for the purchase fields, which therefore keep the same names in
 * each.
 */
#include "game/account/records.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/record.h"
#include "engine/core/text.h"
#include "engine/device/settings_store.h"
#include "game/account/settings_keys.h"

namespace varlo::account {
namespace {

using nlohmann::ordered_json;

std::string dump(const ordered_json& record) {
    // Bytes that are not valid UTF-8 are replaced; the library's default handler would throw on
    // them, and one bad name would stop the whole record from being written. The -1 keeps the text
    // on one line.
    return record.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

// Fits a record whose first member is its list of ids, because the vector is put there by
// position. A missing field reads as an empty list.
template <class List>
std::optional<List> readIds(std::string_view json, const char* field) {
    if (json.empty()) return List{};
    return tryRead(json,
                   [field](const Record& record) { return List{record.get<std::vector<std::string>>(field, {})}; });
}

/// The fields of a purchase, which stand alone in the old offline queue and beside an order's own.
ordered_json purchaseFields(const OfflinePurchaseItem& item) {
    return {{"item_id", item.item_id},
            {"item_type", item.item_type},
            {"currency_type", item.currency_type},
            {"catalog_version", item.catalog_version},
            {"cost", item.cost}};
}

OfflinePurchaseItem readPurchase(const Record& fields) {
    return {fields["item_id"].text(), fields["item_type"].text(), fields["currency_type"].text(),
            fields["catalog_version"].text(), fields["cost"].integer(0, std::numeric_limits<int>::max())};
}

}  // namespace

std::string textIn(const backend::UserData& data, const char* key) {
    const auto found = data.find(key);
    return found == data.end() ? "" : found->second;
}

std::optional<int> countIn(const backend::UserData& data, const char* key) {
    const std::optional<int> count = parseInt(textIn(data, key));
    // An empty optional compares as less than any number, so one test covers both cases: "12"
    // gives 12, while "-3" and "abc" give nothing.
    return count >= 0 ? count : std::nullopt;
}

std::optional<OfflinePurchases> OfflinePurchases::fromJson(std::string_view json) {
    if (json.empty()) return OfflinePurchases{};
    return tryRead(json, [](const Record& record) {
        OfflinePurchases queue;
        for (const Record& item : record["purchases"].items()) queue.purchases.push_back(readPurchase(item));
        return queue;
    });
}

std::optional<UnansweredOrders> UnansweredOrders::fromJson(std::string_view json) {
    if (json.empty()) return UnansweredOrders{};
    return tryRead(json, [](const Record& record) {
        UnansweredOrders list;
        for (const Record& order : record["orders"].items())
            list.orders.push_back({order["order_id"].text(), readPurchase(order), order["refund"].flag()});
        return list;
    });
}

std::string Orders::toJson() const {
    ordered_json list = ordered_json::array();
    for (const Order& order : orders) {
        ordered_json entry{{"order_id", order.order_id}, {"account", order.account}};
        // The purchase's fields go in beside the order's own, not in a nested object, which is why
        // `readPurchase` can be handed the whole order.
        entry.update(purchaseFields(order.item));
        entry.update({{"paid_here", order.paid_here},
                      {"sent", order.sent},
                      {"refund", order.refund},
                      {"taking_back", order.taking_back}});
        list.push_back(std::move(entry));
    }
    return dump({{"orders", list}});
}

std::optional<Orders> Orders::fromJson(std::string_view json) {
    if (json.empty()) return Orders{};
    return tryRead(json, [](const Record& record) {
        Orders list;
        // The values fill `Order` by position, so they have to follow its member order; two flags
        // exchanged would still compile. An entry without "taking_back" reads as false.
        for (const Record& order : record["orders"].items())
            list.orders.push_back({order["order_id"].text(), order["account"].text(), readPurchase(order),
                                   order["paid_here"].flag(), order["sent"].flag(), order["refund"].flag(),
                                   order.get("taking_back", false)});
        return list;
    });
}

std::string ConfirmedFriendsJSON::toJson() const {
    return dump({{"friendIDs", friendIDs}});
}

std::optional<ConfirmedFriendsJSON> ConfirmedFriendsJSON::fromJson(std::string_view json) {
    return readIds<ConfirmedFriendsJSON>(json, "friendIDs");
}

std::string IsOnlineJSON::toJson() const {
    return dump({{"sendername", sendername}, {"friendIDs", friendIDs}});
}

void LocalConfirmedFriends::serializeToJSON(device::SettingsStore& settings, const std::vector<std::string>& ids) {
    // The field is "friendids" here but "friendIDs" in the published list. It has to match the
    // spelling in `getFromStorage`, since a missing field reads as no friends and not as an error.
    settings.setString(keys::kConfirmedFriends, dump({{"friendids", ids}}));
}

std::optional<LocalConfirmedFriends> LocalConfirmedFriends::getFromStorage(device::SettingsStore& settings) {
    return readIds<LocalConfirmedFriends>(settings.getString(keys::kConfirmedFriends), "friendids");
}

}  // namespace varlo::account
