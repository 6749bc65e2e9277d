#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Where the pushes that the cloud database has not taken yet are kept on the device, from before they are first sent
/// until the database has them, across a restart.
namespace varlo::account {

inline constexpr const char* kWaitingPushesKey = "cloud_waiting_pushes";

struct WaitingPush {
    /// Unique among those waiting.
    int serial = 0;
    /// The account that wrote it, the only one that may send it.
    std::string account;
    std::string section;
    std::string owner;
    std::string value;
    /// When it was made, in minutes of the calendar: an invitation or an online notice is old news after a while.
    int made = 0;
    /// The database may hold it already, since it has left and no answer has said otherwise (it is stored so before
    /// it leaves), or it goes only once: it is looked for before it is sent.
    bool sent = false;
};

struct WaitingPushes {
    /// Oldest first.
    std::vector<WaitingPush> pushes;

    std::string toJson() const;
    /// Nothing for malformed text, and an empty list for no text.
    static std::optional<WaitingPushes> fromJson(std::string_view json);
};

}  // namespace varlo::account
