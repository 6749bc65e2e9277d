#include "game/net/room/room_connection.h"

#include "engine/core/analytics.h"
#include "engine/core/log.h"
#include "game/net/lobby/one_on_one_lobby_input_handler.h"
#include "game/net/network_parts.h"
#include "game/net/pregame/color_selection_handler.h"
#include "game/scene_names.h"
#include "game/shell/loading/loading_animator_controller.h"
#include "game/shell/startup/last_scene_type.h"

namespace varlo::net {
namespace {

constexpr const char* kApplicationVersion = "1.0.2";
constexpr const char* kLevelProperty = "level";
constexpr const char* kTypeProperty = "type";

std::string roomType(int seats) {
    return seats < 3 ? "1v1" : "Group";
}

}  // namespace

void RoomConnection::listen() {
    if (!net_.object().doomed()) rooms().addListener(net_, *this);
}

void RoomConnection::stopListening() {
    rooms().removeListener(*this);
}

void RoomConnection::connect(const GameNetworkManager::ConnectedCallback& callback) {
    listen();
    net_.photonConnectedCallback = callback;
    if (rooms().connecting()) return;
    if (!rooms().connected() || rooms().offlineMode()) return rooms().connect(kApplicationVersion);
    if (callback) return callback(net_);
    // A player whom the host dropped comes back to the lobby screen still connected.
    rooms().inLobby() ? openLobbyScreen() : rooms().joinLobby();
}

void RoomConnection::joinRandomRoom(int seats) {
    ++requests_;
    rooms().joinRandomRoom(net_.levelID, {{kTypeProperty, roomType(seats)}}, seats);
}

void RoomConnection::createRoom(int seats, const std::string& roomName, const std::string& password,
                                GameNetworkManager::CreateMatchCallback callback) {
    createMatchCallback_ = std::move(callback);
    tmpPassword_ = password;
    ++requests_;
    net_.service<Analytics>().send("New Multiplayer Game", {{"Court", net_.levelID}, {"Game Type", roomType(seats)}});
    rooms().createRoom({
        .name = roomName,
        .lobby = net_.isPrivateMatch ? "" : net_.levelID,
        .seats = seats,
        .visible = !net_.isPrivateMatch,
        .properties = {{kLevelProperty, net_.levelID},
                       {kTypeProperty, roomType(seats)},
                       {rooms::kPasswordProperty, password}},
        .listedProperties = {kLevelProperty, kTypeProperty, rooms::kPasswordProperty},
    });
}

void RoomConnection::joinRoom(const std::string& roomName, const std::string& password) {
    tmpPassword_ = password;
    ++requests_;
    rooms().joinRoom(roomName, password);
}

void RoomConnection::abandonRequest() {
    net_.photonConnectedCallback = {};
    createMatchCallback_ = {};
    abandoned_ = requests_;
}

bool RoomConnection::answered() {
    if (requests_ > 0) --requests_;
    if (abandoned_ == 0) return false;
    --abandoned_;
    return true;
}

void RoomConnection::onConnected() {
    log().info("Successsfully connected to photon");
}

void RoomConnection::onConnectedToMaster() {
    log().info("Connected to Master");
    if (!rooms().offlineMode()) rooms().joinLobby();
}

void RoomConnection::onConnectFailed() {
    log().info("Failed to connect to photon");
}

void RoomConnection::onServiceFull() {
    log().info("Max CCU reached");
}

void RoomConnection::onDisconnected() {
    log().info("On Disconnected From Photon");
    requests_ = abandoned_ = 0;
    parts().events.inOrder([this] { net_.OnDisconnectedFromPhoton(); });
}

void RoomConnection::onJoinedLobby() {
    log().info("Successfully Joined Lobby");
    openLobbyScreen();
    if (const auto callback = std::exchange(net_.photonConnectedCallback, {})) callback(net_);
}

void RoomConnection::openLobbyScreen() {
    if (world().sceneName() != scenes::kHome) shell::removeLoadingPanel(world());
    if (!shell::consumeShowCoins(world())) return;
    if (auto* lobby = world().find<OneOnOneLobbyInputHandler>(OneOnOneLobbyInputHandler::kObjectName))
        lobby->onActiveMatchesPressed();
}

void RoomConnection::onLeftLobby() {
    log().info("Left Lobby");
}

void RoomConnection::onRoomListUpdated() {
    log().info("Received Room List Update");
}

void RoomConnection::onCreatedRoom() {
    log().info("Successfully created photon room");
    if (createMatchCallback_ && rooms().room()) createMatchCallback_(true, rooms().room()->name, tmpPassword_);
}

void RoomConnection::onCreateRoomFailed() {
    log().info("Failed to create room");
    if (answered()) return;
    if (createMatchCallback_) createMatchCallback_(false, {}, tmpPassword_);
}

void RoomConnection::onJoinedRoom() {
    log().info("On Joined Room");
    if (answered()) return rooms().leaveRoom();
    if (!rooms().room()) return;
    const rooms::Properties& properties = rooms().room()->properties;
    const auto password = properties.find(rooms::kPasswordProperty);
    if (net_.isPrivateMatch && (password == properties.end() ? "" : password->second) != tmpPassword_)
        return net_.leavePhotonUnityRoom();
    admitted_ = true;
    net_.returnHomeOnDisconnect = true;
    world().loadScene(scenes::kColorSelection);
}

void RoomConnection::onJoinRoomFailed() {
    log().info("Failed to join photon room");
    answered();
}

void RoomConnection::onJoinRandomFailed() {
    log().info("Failed to join random room");
    if (answered()) return;
    net_.startPublicInternetMatch(net_.multiplayerTypeIsOneOnOne ? 2 : match::kMaxSeats, net_.roomCost);
}

void RoomConnection::onLeftRoom() {
    log().info("Left Photon Room");
    if (!admitted_) return;
    net_.returnHomeOnDisconnect = true;
    parts().events.inOrder([this] { net_.OnDisconnectedFromPhoton(); });
}

void RoomConnection::onPlayerJoined(int player) {
    log().info("Player connected to room");
    parts().roster.onPlayerJoined(player);
}

void RoomConnection::onPlayerLeft(int player) {
    log().info("Player Disconnected");
    parts().events.inOrder([this, player] { parts().roster.onPlayerLeft(player); });
}

void RoomConnection::onMasterSwitched(int /*newMaster*/) {
    log().info("Master Client Switched");
    if (auto* room = ColorSelectionHandler::find(world())) room->onHostChanged();
}

void RoomConnection::onRoomPropertiesChanged() {
    log().info("Room properties changed");
}

void RoomConnection::onEvent(uint8_t code, const rooms::Value& content, int sender) {
    if (admitted_) net_.OnEvent(code, content, sender);
}

}  // namespace varlo::net
