#pragma once

#include <string>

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
    void abandonRequest();
    /// Whether it has got into a room.
    bool admitted() const { return admitted_; }

private:
    void onConnected() override;
    void onConnectedToMaster() override;
    void onConnectFailed() override;
    void onConnectionLost() override { onConnectFailed(); }
    void onServiceFull() override;
    void onDisconnected() override;
    void onJoinedLobby() override;
    void onLeftLobby() override;
    void onRoomListUpdated() override;
    void onCreatedRoom() override;
    void onCreateRoomFailed() override;
    void onJoinedRoom() override;
    void onJoinRoomFailed() override;
    void onJoinRandomFailed() override;
    void onLeftRoom() override;
    void onPlayerJoined(int player) override;
    void onPlayerLeft(int player) override;
    void onMasterSwitched(int newMaster) override;
    void onRoomPropertiesChanged() override;
    void onEvent(uint8_t code, const rooms::Value& content, int sender) override;

    void openLobbyScreen();
    /// Ends the oldest request under way; true when it had been given up.
    bool answered();

    std::string tmpPassword_;
    GameNetworkManager::CreateMatchCallback createMatchCallback_;
    bool admitted_ = false;
    /// Room requests whose answers are on their way; the service answers each one, in the order asked.
    int requests_ = 0;
    /// How many of the oldest of those have been given up.
    int abandoned_ = 0;
};

}  // namespace varlo::net
