/*
 * Runs a player's session with the room server: requests go out over one connection, and the
 * answers and notices that come back update the state kept here and are passed to the listeners.
 * The state changes first and the listeners hear second, so one that asks the service finds what
 * it was just told. A listener may end the session from inside a notice, so several handlers look
 * at the state again before the next one. Connecting, disconnecting, failing and going offline all
 * pass through `reset`, and notices caused by a local call are posted rather than sent from inside
 * it.
 */
#include "services/rooms/room_client.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"

namespace varlo::rooms {

// Walks a copy, so that a listener may add or remove others on the way. One that an earlier
// listener removed is skipped, as it is no longer in `listeners_`; one added meanwhile first hears
// the next notice.
template <class... Parameters, class... Arguments>
void RoomClient::notify(void (RoomListener::*notice)(Parameters...), const Arguments&... arguments) {
    // Listeners come and go while they are being told.
    for (const Registration& each : std::vector{listeners_})
        if (each.owner && isRegistered(each.listener)) (each.listener->*notice)(arguments...);
}

RoomClient::RoomClient(wire::Transport& transport, const Clock& clock, Log& log)
    : connection_(transport, wire::Channel::Rooms, clock), log_(log) {
    connection_.onNotice = [this](const wire::Response::Body& notice) { handleNotice(notice); };
    // The state still tells here whether the attempt or a standing connection ended; `fail` resets
    // it, so the notice is chosen before.
    connection_.onEnded = [this](const std::string& reason) {
        fail(connecting() ? &RoomListener::onConnectFailed : &RoomListener::onConnectionLost, reason);
    };
}

void RoomClient::addListener(const Referable& owner, RoomListener& listener) {
    // Entries of dead owners go first: a new listener may lie at the address of an old one, and
    // would otherwise pass for registered.
    std::erase_if(listeners_, [](const Registration& each) { return !each.owner; });
    if (!isRegistered(&listener)) listeners_.push_back({owner, &listener});
}

void RoomClient::removeListener(const RoomListener& listener) {
    std::erase_if(listeners_, [&](const Registration& each) { return each.listener == &listener; });
}

bool RoomClient::isRegistered(const RoomListener* listener) const {
    return std::ranges::find(listeners_, listener, &Registration::listener) != listeners_.end();
}

void RoomClient::connect(std::string_view applicationVersion) {
    // Offline mode is let through, and the `reset` below ends it.
    if (state_ == State::Connecting || state_ == State::Connected) return;
    reset(State::Connecting);
    connection_.open();
    connection_.call(wire::Hello{std::string{applicationVersion}}, [this](const Result<>& result) {
        // `onEnded` reports a broken link; failing here too would tell the listeners twice.
        if (result.failedWith(ServiceError::ConnectionLost)) return;
        if (!result) {
            const std::string reason = result.error().message;
            if (!result.failedWith(ServiceError::ServerFull)) return fail(&RoomListener::onConnectFailed, reason);
            return fail([this, reason] { notify(&RoomListener::onServiceFull, reason); }, reason);
        }
        state_ = State::Connected;
        notify(&RoomListener::onConnected);
        // A listener may have disconnected on hearing `onConnected`.
        if (connected()) notify(&RoomListener::onConnectedToMaster);
    });
}

void RoomClient::disconnect() {
    if (state_ == State::Disconnected) return;
    reset(State::Disconnected);
    connection_.post([this] { notify(&RoomListener::onDisconnected); });
}

void RoomClient::setOfflineMode(bool offline) {
    if (offline == offlineMode()) return;
    if (!offline) return disconnect();
    reset(State::Offline);
    localPlayer_ = 1;
    // The only player is also the first, so `isMaster` holds offline.
    room_ = Room{.name = "offline", .seats = 1, .open = false, .visible = false, .players = {localPlayer_}};
    connection_.post([this] {
        // Offline mode may have been switched off again before this runs.
        if (offlineMode()) notify(&RoomListener::onConnectedToMaster);
    });
}

// Drops what belonged to the old connection. `lastRequest_` stays, so that request ids go on
// rising across connections.
void RoomClient::reset(State state) {
    connection_.abandon();
    state_ = state;
    inLobby_ = false;
    roomList_.clear();
    room_.reset();
}

void RoomClient::fail(Notice notice, const std::string& reason) {
    fail([this, notice] { notify(notice); }, reason);
}

void RoomClient::fail(const std::function<void()>& tell, const std::string& reason) {
    log_.warning("No connection to the room server: {}", reason);
    reset(State::Disconnected);
    tell();
    notify(&RoomListener::onDisconnected);
}

void RoomClient::joinLobby(std::string_view lobby) {
    connection_.call(wire::ListRooms{std::string{lobby}}, [this](const Result<std::vector<Room>>& rooms) {
        // A room entered while the list was on its way wins, and the late list is ignored. A
        // refusal gives no notice.
        if (!rooms || room_) return;
        inLobby_ = true;
        roomList_ = *rooms;
        notify(&RoomListener::onJoinedLobby);
        notify(&RoomListener::onRoomListUpdated);
    });
}

void RoomClient::leaveLobby() {
    if (!std::exchange(inLobby_, false)) return;
    roomList_.clear();
    connection_.post([this] { notify(&RoomListener::onLeftLobby); });
}

template <class Message>
RequestId RoomClient::enter(Message message, Answer onFailure) {
    const RequestId request = ++lastRequest_;
    connection_.call(std::move(message), [this, onFailure, request](const Result<wire::Joined>& joined) {
        // No failure notice here: a lost connection answers the request with `onDisconnected`.
        if (joined.failedWith(ServiceError::ConnectionLost)) return;
        // The local player must be listed exactly once. This also keeps the list from being empty,
        // which `masterId` relies on when it takes the front.
        if (!joined || std::ranges::count(joined->room.players, joined->player) != 1) return notify(onFailure, request);
        inLobby_ = false;
        room_ = joined->room;
        localPlayer_ = joined->player;
        if (std::is_same_v<Message, wire::CreateRoom>) notify(&RoomListener::onCreatedRoom, request);
        // A listener told of `onCreatedRoom` may have disconnected, which empties `room_`.
        if (room_) notify(&RoomListener::onJoinedRoom, request);
    });
    return request;
}

RequestId RoomClient::createRoom(const RoomOptions& options) {
    return enter(wire::CreateRoom{options}, &RoomListener::onCreateRoomFailed);
}

RequestId RoomClient::joinRoom(std::string_view name, std::string_view password) {
    return enter(wire::JoinRoom{std::string{name}, std::string{password}}, &RoomListener::onJoinRoomFailed);
}

RequestId RoomClient::joinRandomRoom(std::string_view lobby, const Properties& expected, int seats) {
    return enter(wire::JoinRandomRoom{std::string{lobby}, expected, seats}, &RoomListener::onJoinRandomFailed);
}

void RoomClient::setRoomOpen(bool open) {
    // Outside a room `isMaster` is false, so this also guards the use of `room_` below.
    if (!isMaster()) return;
    room_->open = open;
    connection_.tell(wire::RoomAccess{room_->open, room_->visible});
}

void RoomClient::setRoomVisible(bool visible) {
    if (!isMaster()) return;
    room_->visible = visible;
    connection_.tell(wire::RoomAccess{room_->open, room_->visible});
}

void RoomClient::raiseEvent(uint8_t code, const Value& content, const EventOptions& options,
                            std::function<void()> relayed) {
    if (!room_) return;
    // Without a callback no answer is awaited. With one, a refusal or a lost link means that
    // `relayed` never runs.
    if (!relayed) return connection_.tell(wire::RaiseEvent{code, content, options});
    // The server answers once it has relayed the event, so the answer comes among the events in the room's order.
    connection_.call(wire::RaiseEvent{code, content, options}, [relayed = std::move(relayed)](const Result<>& result) {
        if (result) relayed();
    });
}

void RoomClient::handleNotice(const wire::Response::Body& notice) {
    if (!room_) return;
    if (const auto* event = std::get_if<wire::Event>(&notice)) {
        notify(&RoomListener::onEvent, event->code, event->content, event->sender);
    } else if (const auto* joined = std::get_if<wire::PlayerJoined>(&notice)) {
        // Appending keeps the order of joining, on which the choice of master rests.
        room_->players.push_back(joined->player);
        notify(&RoomListener::onPlayerJoined, joined->player);
    } else if (const auto* left = std::get_if<wire::PlayerLeft>(&notice)) {
        handleLeave(left->player);
    } else if (const auto* access = std::get_if<wire::RoomAccess>(&notice)) {
        // The master's own copy is already ahead of the echo.
        if (!isMaster()) std::tie(room_->open, room_->visible) = std::pair{access->open, access->visible};
        notify(&RoomListener::onRoomPropertiesChanged);
    }
}

void RoomClient::handleLeave(int player) {
    if (player == localPlayer_) {
        room_.reset();
        notify(&RoomListener::onLeftRoom);
        // Compared with `Connected` alone: if a listener has just gone offline, `setOfflineMode`
        // has posted this notice itself.
        if (state_ == State::Connected) notify(&RoomListener::onConnectedToMaster);
        return;
    }
    // Asked before the erasure, which changes the front. With players 1, 2, 3 and 1 leaving, the
    // list becomes 2, 3, then come `onMasterSwitched(2)` and `onPlayerLeft(1)`.
    const bool wasMaster = player == masterId();
    std::erase(room_->players, player);
    if (wasMaster) notify(&RoomListener::onMasterSwitched, masterId());
    notify(&RoomListener::onPlayerLeft, player);
}

}  // namespace varlo::rooms
