/*
 * Carries the network manager's requests to the room service and turns the service's notices into
 * scene changes, callbacks and roster calls. A request to create or join a room waits in asked_
 * with its password, callback and waiter until an answer with the same id takes it out. If its
 * waiter has given up by then, the answer is dropped and a room it brought is left. Getting into a
 * room sets admitted_, and only then are room events and the leaving of a room passed on to the
 * manager.
 */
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

// Both the property of a new room and the filter of a random join come from here, so the two
// match: 2 seats give "1v1", 3 or more give "Group".
std::string roomType(int seats) {
    return seats < 3 ? "1v1" : "Group";
}

}  // namespace

void RoomConnection::listen() {
    // An object already marked for destruction must not register again after it has stopped
    // listening.
    if (!net_.object().doomed()) rooms().addListener(net_, *this);
}

void RoomConnection::stopListening() {
    rooms().removeListener(*this);
}

// Listening starts before the connection is asked for, so that its notices find a listener. The
// callback is stored for onJoinedLobby to run.
void RoomConnection::connect(const GameNetworkManager::ConnectedCallback& callback) {
    listen();
    net_.photonConnectedCallback = callback;
    // An attempt is already under way; its lobby notice will pick up the callback just stored.
    if (rooms().connecting()) return;
    // Offline mode does not count as a connection, so a player coming from a solo game connects
    // anew.
    if (!rooms().connected() || rooms().offlineMode()) return rooms().connect(kApplicationVersion);
    // Already online: the callback runs at once, with no lobby notice to wait for.
    if (callback) return callback(net_);
    // A player whom the host dropped comes back to the lobby screen still connected.
    rooms().inLobby() ? openLobbyScreen() : rooms().joinLobby();
}

// Searches by the same level and type that createRoom gives its public rooms.
void RoomConnection::joinRandomRoom(int seats) {
    clearTheWay();
    ask(rooms().joinRandomRoom(net_.levelID, {{kTypeProperty, roomType(seats)}}, seats), {}, {});
}

void RoomConnection::createRoom(int seats, const std::string& roomName, const std::string& password,
                                GameNetworkManager::CreateMatchCallback callback) {
    net_.service<Analytics>().send("New Multiplayer Game", {{"Court", net_.levelID}, {"Game Type", roomType(seats)}});
    clearTheWay();
    // A private room is made invisible and outside the level's lobby, so players reach it by name
    // through joinRoom. The password is stored as a room property, which onJoinedRoom reads back
    // and compares.
    const rooms::RequestId request = rooms().createRoom({
        .name = roomName,
        .lobby = net_.isPrivateMatch ? "" : net_.levelID,
        .seats = seats,
        .visible = !net_.isPrivateMatch,
        .properties = {{kLevelProperty, net_.levelID},
                       {kTypeProperty, roomType(seats)},
                       {rooms::kPasswordProperty, password}},
        .listedProperties = {kLevelProperty, kTypeProperty, rooms::kPasswordProperty},
    });
    // The id exists only once the request is sent. An answer whose id is not in asked_ is ignored,
    // so the request is recorded straight away.
    ask(request, password, std::move(callback));
}

void RoomConnection::joinRoom(const std::string& roomName, const std::string& password) {
    clearTheWay();
    ask(rooms().joinRoom(roomName, password), password, {});
}

// Call this before the request it is meant for, since ask attaches the waiter that is current at
// that moment. A new waiter replaces the old one for later requests only.
std::shared_ptr<RoomWaiter> RoomConnection::await(std::function<void(RoomWaiter::Refusal)> onRefused) {
    waiter_ = std::make_shared<RoomWaiter>(RoomWaiter{.onRefused = std::move(onRefused)});
    return waiter_;
}

// The mark reaches requests already sent, because they share the waiter. The stored callback is
// cleared only if no newer waiter has taken over, as it may belong to that one by now.
void RoomConnection::abandon(RoomWaiter& waiter) {
    waiter.givenUp = true;
    if (waiter_.get() != &waiter) return;
    waiter_.reset();
    net_.photonConnectedCallback = {};
}

void RoomConnection::clearTheWay() {
    // The server takes requests in the order sent. Sent before the next one, a leave takes the player out of a room
    // that a request given up brings after all, and is refused, harmlessly, when it brings none.
    bool leave = false;
    // The exchange marks the request as covered, so the next call does not send another leave for
    // it.
    for (Asked& each : asked_)
        if (each.givenUp() && !std::exchange(each.leftAhead, true)) leave = true;
    if (leave) rooms().leaveRoom();
}

void RoomConnection::ask(rooms::RequestId request, const std::string& password,
                         GameNetworkManager::CreateMatchCallback onCreated) {
    asked_.push_back({.id = request, .password = password, .onCreated = std::move(onCreated), .waiter = waiter_});
}

// The pointer holds only until asked_ next changes, which is why onCreatedRoom copies what it
// needs before it calls out.
RoomConnection::Asked* RoomConnection::find(rooms::RequestId request) {
    const auto found = std::ranges::find(asked_, request, &Asked::id);
    return found == asked_.end() ? nullptr : &*found;
}

// The entry is moved out before it is erased, so the caller owns it and may run callbacks that add
// new requests to asked_.
std::optional<RoomConnection::Asked> RoomConnection::answered(rooms::RequestId request) {
    const auto found = std::ranges::find(asked_, request, &Asked::id);
    if (found == asked_.end()) return std::nullopt;
    Asked asked = std::move(*found);
    asked_.erase(found);
    return asked;
}

// Both checks are needed: a request made without await has no waiter, and a waiter may come
// without a callback.
void RoomConnection::refuse(const Asked& asked, RoomWaiter::Refusal refusal) {
    if (asked.waiter && asked.waiter->onRefused) asked.waiter->onRefused(refusal);
}

void RoomConnection::onConnected() {
    log().info("Successsfully connected to photon");
}

void RoomConnection::onConnectedToMaster() {
    log().info("Connected to Master");
    // Offline play has no lobby to join.
    if (!rooms().offlineMode()) rooms().joinLobby();
}

void RoomConnection::onConnectFailed() {
    log().info("Failed to connect to photon");
}

void RoomConnection::onServiceFull(const std::string& /*reason*/) {
    log().info("Max CCU reached");
}

void RoomConnection::onDisconnected() {
    log().info("On Disconnected From Photon");
    // Answers to these requests can no longer come, so they are forgotten without a word to their
    // waiters.
    asked_.clear();
    parts().events.inOrder([this] { net_.OnDisconnectedFromPhoton(); });
}

void RoomConnection::onJoinedLobby() {
    log().info("Successfully Joined Lobby");
    openLobbyScreen();
    // The callback is taken out before it runs, so it runs once, and a new one that it stores by
    // connecting again is not wiped.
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

void RoomConnection::onCreatedRoom(rooms::RequestId request) {
    log().info("Successfully created photon room");
    // Only looked up, not taken out: the entry must stay for onJoinedRoom, which needs its
    // password and waiter.
    const Asked* asked = find(request);
    if (!asked || asked->givenUp() || !asked->onCreated || !rooms().room()) return;
    // The callback may ask for more.
    const auto [callback, password] = std::pair{asked->onCreated, asked->password};
    callback(true, rooms().room()->name, password);
}

void RoomConnection::onCreateRoomFailed(rooms::RequestId request) {
    log().info("Failed to create room");
    const std::optional<Asked> asked = answered(request);
    if (!asked || asked->givenUp()) return;
    // The two are told separately, since the creator's callback and the waiter may belong to
    // different callers.
    if (asked->onCreated) asked->onCreated(false, {}, asked->password);
    refuse(*asked, RoomWaiter::Refusal::NotMade);
}

void RoomConnection::onJoinedRoom(rooms::RequestId request) {
    log().info("On Joined Room");
    const std::optional<Asked> asked = answered(request);
    if (!asked) return;
    if (asked->givenUp()) {
        // If a leave was sent ahead, it already covers this room. Another one sent now would come
        // after the next request and take the player out of the room which that one brings.
        if (!asked->leftAhead) rooms().leaveRoom();
        return;
    }
    if (!rooms().room()) return;
    const rooms::Properties& properties = rooms().room()->properties;
    const auto password = properties.find(rooms::kPasswordProperty);
    // The service may let a player in who gave the wrong password, so it is compared here, before
    // admission and before the scene changes.
    if (net_.isPrivateMatch && (password == properties.end() ? "" : password->second) != asked->password)
        return net_.leavePhotonUnityRoom();
    admitted_ = true;
    // The wait is over, so later requests do not carry this waiter.
    waiter_.reset();
    net_.returnHomeOnDisconnect = true;
    world().loadScene(scenes::kColorSelection);
}

void RoomConnection::onJoinRoomFailed(rooms::RequestId request) {
    log().info("Failed to join photon room");
    const std::optional<Asked> asked = answered(request);
    if (asked && !asked->givenUp()) refuse(*asked, RoomWaiter::Refusal::Gone);
}

void RoomConnection::onJoinRandomFailed(rooms::RequestId request) {
    log().info("Failed to join random room");
    const std::optional<Asked> asked = answered(request);
    if (!asked || asked->givenUp()) return;
    // Finding no room is not a refusal: the player goes on to start a public match of the same
    // size and cost. The waiter stays current, so requests made from there still belong to it.
    net_.startPublicInternetMatch(net_.multiplayerTypeIsOneOnOne ? 2 : match::kMaxSeats, net_.roomCost);
}

void RoomConnection::onLeftRoom() {
    log().info("Left Photon Room");
    // A leave before admission, such as one sent for a request given up, is not the end of a match
    // and must not take the player home.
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
    // A change of host matters here only while the colour selection exists; elsewhere nothing is
    // found and nothing happens.
    if (auto* room = ColorSelectionHandler::find(world())) room->onHostChanged();
}

void RoomConnection::onRoomPropertiesChanged() {
    log().info("Room properties changed");
}

void RoomConnection::onEvent(uint8_t code, const rooms::Value& content, int sender) {
    // Events that arrive before admission may come from a room that is about to be left.
    if (admitted_) net_.OnEvent(code, content, sender);
}

}  // namespace varlo::net
