#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/backend/records.h"

namespace varlo::device {
class SettingsStore;
}

/// The records that the account stores on the device, on the backend and in the cloud database. Reading gives
/// nothing for malformed text, and an empty record for no text.
namespace varlo::account {

inline constexpr const char* kPointsData = "points";
inline constexpr const char* kGamesPlayedData = "games_played";
inline constexpr const char* kPictureData = "profile_pic_name";
inline constexpr const char* kActiveGameData = "active_game";

/// Empty when the key is missing.
std::string textIn(const backend::UserData& data, const char* key);
/// Nothing when the key is missing, or holds anything but a count.
std::optional<int> countIn(const backend::UserData& data, const char* key);

struct OfflinePurchaseItem {
    std::string item_id;
    std::string item_type;
    std::string currency_type;
    std::string catalog_version;
    int cost = 0;
};

/// The queue of purchases made offline, as earlier versions stored it; read once, into the orders.
struct OfflinePurchases {
    /// Oldest first.
    std::vector<OfflinePurchaseItem> purchases;

    static std::optional<OfflinePurchases> fromJson(std::string_view json);
};

/// A purchase or a room fee that was sent, but whose answer was lost, as earlier versions stored it; read once, into
/// the orders.
struct UnansweredOrder {
    std::string order_id;
    OfflinePurchaseItem item;
    bool refund = false;
};

struct UnansweredOrders {
    /// Oldest first.
    std::vector<UnansweredOrder> orders;

    static std::optional<UnansweredOrders> fromJson(std::string_view json);
};

/// A purchase or a room fee, from the moment that it is made until the backend's answer is known.
struct Order {
    /// The backend answers a repeat of an order as it answered the first, and takes it once.
    std::string order_id;
    /// The backend account that it is sent under, and no other; empty for one made before the first login.
    std::string account;
    OfflinePurchaseItem item;
    /// Paid and granted on this device when it was made, for want of the backend.
    bool paid_here = false;
    /// It has left at least once, so the backend may have taken it without its answer arriving.
    bool sent = false;
    /// A room fee that its match owes back once it is known to be paid.
    bool refund = false;
    /// A room fee that the backend was paid and gives back under the same id. The refund is counted here already; the
    /// order goes, and goes again after a lost answer, until the backend has answered.
    bool taking_back = false;
};

struct Orders {
    /// Oldest first.
    std::vector<Order> orders;

    std::string toJson() const;
    static std::optional<Orders> fromJson(std::string_view json);
};

/// The list that a player publishes, for friends to see whether they are on it.
struct ConfirmedFriendsJSON {
    std::vector<std::string> friendIDs;

    std::string toJson() const;
    static std::optional<ConfirmedFriendsJSON> fromJson(std::string_view json);
};

struct IsOnlineJSON {
    std::string sendername;
    std::vector<std::string> friendIDs;

    std::string toJson() const;
};

struct SocialFriendJSON {
    std::string name;
    std::string facebookid;
    std::string email;
    int points = 0;
};

/// This device's memory of who is a mutual friend.
struct LocalConfirmedFriends {
    std::vector<std::string> friendids;

    static void serializeToJSON(device::SettingsStore& settings, const std::vector<std::string>& ids);
    static std::optional<LocalConfirmedFriends> getFromStorage(device::SettingsStore& settings);
};

}  // namespace varlo::account
