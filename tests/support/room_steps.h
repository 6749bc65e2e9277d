#pragma once

#include "game/net/game_network_manager.h"
#include "game/scene_names.h"
#include "services/rooms/room_service.h"
#include "support/account_steps.h"

/// The way from the home screen through a public room into its match, by touch.
namespace varlo::test {

using Devices = std::vector<Device*>;

inline net::GameNetworkManager& networkOf(Device& device) {
    return device.find<net::GameNetworkManager>(net::GameNetworkManager::kObjectName);
}

inline rooms::RoomService& roomsOf(Device& device) {
    return device.context().get<rooms::RoomService>();
}

inline void openPublicLobby(Device& device, const std::string& course) {
    device.tap("PublicButton").waitScene(scenes::kPublicLobby).tap("Course" + course);
}

inline Device& enterRoom(Device& device, int seats, const std::string& course = "Professional") {
    openPublicLobby(device, course);
    return device.tap(seats == 2 ? "OneOnOneButton" : "GroupButton").waitScene(scenes::kColorSelection).wait(0.1f);
}

/// Device i takes colour i.
inline void pickColors(const Devices& all) {
    for (int seat = 0; seat < std::ssize(all); ++seat) all[seat]->tap(fmt::format("{}Button", match::colorName(seat)));
    all.front()->wait(1);
}

/// Until that many have joined a lone player who has a colour, and have chosen theirs.
inline void waitForBots(Device& host, int count) {
    const int freeColors = match::kColorCount - 1 - count;
    host.driver().waitUntil("the bots", [&] { return std::ssize(networkOf(host).getAvailableColors()) == freeColors; });
}

/// Every room that the device's room service gets into, whatever the game makes of it.
struct RoomsEntered final : Referable, rooms::RoomListener {
    explicit RoomsEntered(Device& device) : rooms(roomsOf(device)) { rooms.addListener(*this, *this); }
    void onJoinedRoom(rooms::RequestId) override { entered.push_back(*rooms.room()); }

    rooms::RoomService& rooms;
    std::vector<rooms::Room> entered;
};

/// Whether `stranger`, whose game must not be in a room of its own, can get into that room on the server.
inline bool serverStillHas(Device& stranger, const rooms::Room& room) {
    rooms::RoomService& service = roomsOf(stranger);
    service.connect("1.0.2");
    stranger.driver().waitUntil("a connection", [&] { return service.connected(); });
    service.joinRoom(room.name, room.properties.at(rooms::kPasswordProperty));
    stranger.wait(2);
    const bool found = service.room() != nullptr;
    service.disconnect();
    return found;
}

/// The first device is the host.
inline void start(const Devices& all) {
    const std::string scene = scenes::match(networkOf(*all.front()).levelID);
    all.front()->tap("Start Game");
    for (Device* each : all) each->waitScene(scene);
    all.front()->wait(1);
}

}  // namespace varlo::test
