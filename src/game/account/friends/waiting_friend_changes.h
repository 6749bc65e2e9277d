#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/backend/records.h"

/// Where the changes to the backend's friends list that the server has not taken yet are kept on the device, from
/// before they are first sent until the server has answered them for good, across a restart.
namespace varlo::account {

inline constexpr const char* kWaitingFriendChangesKey = "friends_waiting_changes";

struct WaitingFriendChange {
    enum class Kind { Add, Remove };

    /// Unique among those waiting.
    int serial = 0;
    /// The account whose list it changes, the only one that may send it.
    std::string account;
    Kind kind = Kind::Add;
    backend::Identifier by = backend::Identifier::PlayerId;
    std::string value;
    /// Of an add, the request that it answers; of a removal, the rejection record that it answers. Either may be empty.
    std::string key;
    /// The server may have taken it already, since it has left and no answer has said otherwise: it is stored so
    /// before it leaves. The repeat of such an add is refused as one, which counts as taken.
    bool sent = false;
};

struct WaitingFriendChanges {
    /// Oldest first.
    std::vector<WaitingFriendChange> changes;

    std::string toJson() const;
    /// Nothing for malformed text, and an empty list for no text.
    static std::optional<WaitingFriendChanges> fromJson(std::string_view json);
};

}  // namespace varlo::account
