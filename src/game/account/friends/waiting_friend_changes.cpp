/*
 * Writes the waiting changes as JSON and reads them back, with both directions relying on the same
 * keys and enum numbers.
 */
#include "game/account/friends/waiting_friend_changes.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/record.h"

namespace varlo::account {

std::string WaitingFriendChanges::toJson() const {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    // Kinds and identifiers are stored as their enum values, Add as 0 and Remove as 1, so
    // renumbering them would change what stored lists mean.
    for (const WaitingFriendChange& change : changes)
        list.push_back({{"serial", change.serial},
                        {"account", change.account},
                        {"kind", static_cast<int>(change.kind)},
                        {"by", static_cast<int>(change.by)},
                        {"value", change.value},
                        {"key", change.key},
                        {"sent", change.sent}});
    // `replace` puts a replacement character where text is not valid UTF-8; the default handler
    // would throw.
    return nlohmann::ordered_json{{"changes", list}}.dump(-1, ' ', false,
                                                          nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<WaitingFriendChanges> WaitingFriendChanges::fromJson(std::string_view json) {
    if (json.empty()) return WaitingFriendChanges{};
    return tryRead(json, [](const Record& record) {
        WaitingFriendChanges list;
        // The values follow the member order of `WaitingFriendChange`. A third kind would need the
        // upper bound of 1 raised.
        for (const Record& change : record["changes"].items())
            list.changes.push_back({change["serial"].integer(0, std::numeric_limits<int>::max()),
                                    change["account"].text(),
                                    static_cast<WaitingFriendChange::Kind>(change["kind"].integer(0, 1)),
                                    static_cast<backend::Identifier>(change["by"].integer(0, 3)),
                                    change["value"].text(), change["key"].text(), change["sent"].flag()});
        return list;
    });
}

}  // namespace varlo::account
