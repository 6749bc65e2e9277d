/*
 * Turns the waiting pushes into one JSON object, with an array under "pushes" in the order of the
 * list, and reads the same keys back, so a key renamed in one method has to be renamed in the
 * other.
 */
#include "game/account/cloud/waiting_pushes.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/record.h"

namespace varlo::account {

std::string WaitingPushes::toJson() const {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const WaitingPush& push : pushes)
        list.push_back({{"serial", push.serial},
                        {"account", push.account},
                        {"section", push.section},
                        {"owner", push.owner},
                        {"value", push.value},
                        {"made", push.made},
                        {"sent", push.sent}});
    // A text with invalid UTF-8 gets replacement characters here, where the default handler would
    // throw and leave no JSON to store.
    return nlohmann::ordered_json{{"pushes", list}}.dump(-1, ' ', false,
                                                         nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<WaitingPushes> WaitingPushes::fromJson(std::string_view json) {
    // No text means that nothing waits, which a caller can tell from the nullopt of malformed
    // text.
    if (json.empty()) return WaitingPushes{};
    return tryRead(json, [](const Record& record) {
        WaitingPushes list;
        for (const Record& push : record["pushes"].items())
            list.pushes.push_back({push["serial"].integer(0, std::numeric_limits<int>::max()), push["account"].text(),
                                   push["section"].text(), push["owner"].text(), push["value"].text(),
                                   push["made"].integer(0, std::numeric_limits<int>::max()), push["sent"].flag()});
        return list;
    });
}

}  // namespace varlo::account
