#pragma once

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/device/settings_store.h"
#include "game/account/player_handler.h"
#include "services/backend/backend.h"

namespace varlo {
class Analytics;
}

namespace varlo::account {

/// The base of `PlayerHandler`'s collaborators: the way to the player, to each other and to the device's services.
class AccountPart : public Referable {
public:
    AccountPart(PlayerHandler& owner, AccountParts& parts) : player_(owner), parts_(parts) {}

protected:
    PlayerHandler& player() const { return player_; }
    AccountParts& parts() const { return parts_; }
    World& world() const { return player_.world(); }
    Log& log() const { return player_.log(); }
    Analytics& analytics() const { return player_.service<Analytics>(); }
    device::SettingsStore& settings() const { return player_.service<device::SettingsStore>(); }
    backend::Backend& backend() const { return player_.service<backend::Backend>(); }

    /// A list kept in the settings store as JSON under `key`, empty when there is none. A malformed one is skipped,
    /// with a warning that names `what`.
    template <class List>
    List readList(const char* key, std::string_view what) const {
        const std::optional<List> list = List::fromJson(settings().getString(key));
        if (!list) log().warning("Skipped the malformed {}", what);
        return list.value_or(List{});
    }
    /// Written under `key`, or taken out of the store when `empty`.
    template <class List>
    void storeList(const char* key, const List& list, bool empty) const {
        if (empty) return settings().remove(key);
        settings().setString(key, list.toJson());
    }

    /// A callback that is dropped once the player has gone, or has switched to another account.
    template <class Callback>
    auto forThisAccount(Callback callback) const {
        return guarded(*this, [this, id = player_.playfabID, callback = std::move(callback)](const auto& result) {
            if (player_.playfabID == id) callback(result);
        });
    }

    /// For a write whose failure is only logged.
    auto loggingUpdateFailure() const {
        return guarded(*this, [this](const auto& result) {
            if (!result) log().error("Error: Failed to update user data{}", result.error().message);
        });
    }

private:
    PlayerHandler& player_;
    AccountParts& parts_;
};

/// Marks the entry of that serial in a list that waits on the device as possibly sent, or as not; false when there is
/// none or it was so already.
template <class Entry>
bool markSent(std::vector<Entry>& entries, int serial, bool sent) {
    const auto entry = std::ranges::find(entries, serial, &Entry::serial);
    if (entry == entries.end() || entry->sent == sent) return false;
    entry->sent = sent;
    return true;
}

/// Calls a completion that may be empty.
template <class Callback, class... Args>
void complete(const Callback& done, const Args&... args) {
    if (done) done(args...);
}

}  // namespace varlo::account
