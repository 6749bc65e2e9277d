#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/net/network_part.h"

namespace varlo::net {

/// The way through the room service: connecting, its lobby, finding or making a room, and what each notice sets off.
class RoomConnection final : public NetworkPart, private rooms::RoomListener {
public:
    using NetworkPart::NetworkPart;

    void listen();
    void stopListening();
    void connect(const GameNetworkManager::ConnectedCallback& callback);
    void joinRandomRoom(int seats);
    void createRoom(int seats, const std::string& roomName, const std::string& password,
                    GameNetworkManager::CreateMatchCallback callback);
    void joinRoom(const std::string& roomName, const std::string& password);
    std::shared_ptr<RoomWaiter> await(std::function<void(RoomWaiter::Refusal)> onRefused);
    void abandon(RoomWaiter& waiter);
    /// Whether it has got into a room.
    bool admitted() const { return admitted_; }

private:
    void onConnected() override;
    void onConnectedToMaster() override;
    void onConnectFailed() override;
    void onConnectionLost() override { onConnectFailed(); }
    void onServiceFull(const std::string& reason) override;
    void onDisconnected() override;
    void onJoinedLobby() override;
    void onLeftLobby() override;
    void onRoomListUpdated() override;
    void onCreatedRoom(rooms::RequestId request) override;
    void onCreateRoomFailed(rooms::RequestId request) override;
    void onJoinedRoom(rooms::RequestId request) override;
    void onJoinRoomFailed(rooms::RequestId request) override;
    void onJoinRandomFailed(rooms::RequestId request) override;
    void onLeftRoom() override;
    void onPlayerJoined(int player) override;
    void onPlayerLeft(int player) override;
    void onMasterSwitched(int newMaster) override;
    void onRoomPropertiesChanged() override;
    void onEvent(uint8_t code, const rooms::Value& content, int sender) override;

    /// A request under way, with what its answer is for.
    struct Asked {
        rooms::RequestId id = 0;
        std::string password;
        GameNetworkManager::CreateMatchCallback onCreated;
        std::shared_ptr<RoomWaiter> waiter;
        /// A leave sent after it takes the player out of whatever room it brings.
        bool leftAhead = false;

        bool givenUp() const { return waiter && waiter->givenUp; }
    };

    void openLobbyScreen();
    /// Before a request: the room that a request given up may still bring is left first.
    void clearTheWay();
    void ask(rooms::RequestId request, const std::string& password, GameNetworkManager::CreateMatchCallback onCreated);
    /// Null, and empty, for a request that this did not make, or that is answered already.
    Asked* find(rooms::RequestId request);
    /// Takes the request out of those under way.
    std::optional<Asked> answered(rooms::RequestId request);
    static void refuse(const Asked& asked, RoomWaiter::Refusal refusal);

    bool admitted_ = false;
    /// Oldest first.
    std::vector<Asked> asked_;
    /// The one for whom requests are made now.
    std::shared_ptr<RoomWaiter> waiter_;
};

}  // namespace varlo::net
