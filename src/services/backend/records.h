#pragma once

#include <map>
#include <string>
#include <vector>

namespace varlo::backend {

inline constexpr const char* kCoins = "CN";
inline constexpr const char* kGoldTickets = "GT";
inline constexpr const char* kRegularTickets = "RT";

/// What stands in for a password on a device: a secret that only it knows.
enum class DeviceKind { Android, IOS, Custom };

/// What another player is looked up by.
enum class Identifier { PlayerId, DisplayName, Username, Email };

struct AccountInfo {
    std::string playerId;
    std::string displayName;
    /// These two are told only to the account's owner.
    std::string email;
    std::string socialId;
};

struct Friend {
    std::string playerId;
    std::string displayName;
};

using UserData = std::map<std::string, std::string>;

struct UserDataUpdate {
    UserData write;
    std::vector<std::string> remove;
    /// Whether other players may read what is written.
    bool isPublic = true;
};

struct Inventory {
    std::map<std::string, int> currencies;
    std::vector<std::string> items;
};

struct Purchase {
    std::string itemId;
    std::string currency;
    /// What the player was shown. The server refuses the purchase when its catalogue says otherwise.
    int price = 0;
    std::string catalogVersion;
};

struct Receipt {
    std::string itemId;
    std::string currency;
    int unitPrice = 0;
};

}  // namespace varlo::backend
