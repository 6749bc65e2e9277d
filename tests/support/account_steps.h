/*
 * Steps for tests that drive simulated devices through names, friends, inventory and email. Some
 * tap the controls as a player would, others call the device's `PlayerHandler` or `Backend`
 * directly. The waits between steps let the device's frames and the server's answers catch up.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/driver.h"
#include "game/account/player_handler.h"
#include "game/scene_names.h"
#include "services/backend/backend.h"

namespace varlo::test {

using drive::Device;
using Reach = server::LinkConditions::Reach;

inline account::PlayerHandler& playerOf(Device& device) {
    return device.find<account::PlayerHandler>("Player");
}

/// At the home screen, with `name` as the display name.
inline Device& named(drive::Driver& driver, const std::string& name) {
    Device& device = driver.regular(name).wait(0.2f);
    playerOf(device).setPlayerName(name, {});
    return device.wait(0.2f);
}

/// Quits if need be, and comes back to the home screen.
inline Device& relaunch(Device& device) {
    device.quit();
    // Callers should go on with the device returned here.
    return device.driver().regular(device.name()).wait(0.5f);
}

/// As in "bob mutual", in the order of the list.
inline std::vector<std::string> friendsOf(Device& device) {
    std::vector<std::string> states;
    // The first state that fits wins, so a mutual friend is never shown as incoming or outgoing.
    for (const account::SocialFriend& each : playerOf(device).friends)
        states.push_back(each.titleDisplayName + (each.isMutual()         ? " mutual"
                                                  : each.isIncoming()     ? " incoming"
                                                  : each.confirmedLocally ? " outgoing"
                                                                          : " unconfirmed"));
    return states;
}

// The request skips the screens, but the answer is a tap, so `other` must be where "AcceptButton"
// can appear.
inline void befriend(Device& asker, Device& other) {
    playerOf(asker).addFriendWithPlayerID(playerOf(other).playfabID);
    other.tap("AcceptButton").wait(0.5f);
}

inline backend::Inventory inventoryOnServer(Device& device) {
    std::optional<backend::Inventory> inventory;
    // The callback writes to a local variable, so the function must not return before the answer
    // has come.
    device.context().get<backend::Backend>().getInventory([&](const auto& answer) { inventory = *answer; });
    device.driver().waitUntil("the inventory", [&] { return inventory.has_value(); });
    return *inventory;
}

/// From the account screen.
inline Device& linkEmail(Device& device, const std::string& address, const std::string& password) {
    device.tap("EmailButton").tap("EmailField").type(address).tap("PasswordField").type(password);
    return device.tap("SubmitEmailButton").wait(0.5f);
}

}  // namespace varlo::test
