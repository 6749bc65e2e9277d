#pragma once

#include "game/net/game_network_manager.h"
#include "services/rooms/room_service.h"

namespace varlo::net {

/// Where a match stands on this device.
enum class MatchPhase {
    Gathering,  ///< In a lobby or the pre-game room.
    Loading,    ///< Started, but its scene is not ready yet.
    Playing,
    Over,
};

/// The base of the network manager's collaborators.
class NetworkPart {
public:
    explicit NetworkPart(GameNetworkManager& manager) : net_(manager) {}
    NetworkPart(const NetworkPart&) = delete;
    NetworkPart& operator=(const NetworkPart&) = delete;

protected:
    ~NetworkPart() = default;

    NetworkParts& parts() const { return net_.parts(); }
    World& world() const { return net_.world(); }
    Log& log() const { return net_.log(); }
    rooms::RoomService& rooms() const { return net_.service<rooms::RoomService>(); }
    match::GameController& game() const { return *net_.localController; }

    GameNetworkManager& net_;
};

}  // namespace varlo::net
