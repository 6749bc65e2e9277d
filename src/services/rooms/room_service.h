#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "services/rooms/room.h"
#include "services/rooms/value.h"

namespace varlo::rooms {

/// Names a request to create or join a room; the notice that answers it names it too. Numbers are not used twice.
using RequestId = int;

/// Notices come at the beginning of a frame, never inside the call that caused them. The service's state already
/// shows what a notice reports.
class RoomListener {
public:
    virtual void onConnected() {}
    /// Follows `onConnected`, the leaving of a room, and the switch to offline mode.
    virtual void onConnectedToMaster() {}
    /// These three are followed by `onDisconnected`.
    virtual void onConnectFailed() {}
    virtual void onConnectionLost() {}
    /// The server has no place for this player now; `reason` says whose share is taken and when to try again.
    virtual void onServiceFull(const std::string& /*reason*/) {}
    /// Once for each connection, attempt or offline spell that ends. No `onLeftRoom` comes with it.
    virtual void onDisconnected() {}

    virtual void onJoinedLobby() {}
    virtual void onLeftLobby() {}
    /// Follows `onJoinedLobby`.
    virtual void onRoomListUpdated() {}

    /// Followed by `onJoinedRoom`. These five answer the request that they name.
    virtual void onCreatedRoom(RequestId /*request*/) {}
    virtual void onCreateRoomFailed(RequestId /*request*/) {}
    virtual void onJoinedRoom(RequestId /*request*/) {}
    /// The room is gone, closed or full, or the password is wrong.
    virtual void onJoinRoomFailed(RequestId /*request*/) {}
    virtual void onJoinRandomFailed(RequestId /*request*/) {}
    /// After `leaveRoom`, or on being dropped by the master. The connection stands.
    virtual void onLeftRoom() {}

    virtual void onPlayerJoined(int /*player*/) {}
    virtual void onPlayerLeft(int /*player*/) {}
    /// Just before the `onPlayerLeft` of the old master, who is already gone from the list.
    virtual void onMasterSwitched(int /*newMaster*/) {}
    /// The room was opened, closed, shown or hidden.
    virtual void onRoomPropertiesChanged() {}
    /// The server vouches for `sender`, and for nothing in `content`.
    virtual void onEvent(uint8_t /*code*/, const Value& /*content*/, int /*sender*/) {}

protected:
    ~RoomListener() = default;
};

/// Lobbies, rooms and the events between the players of a room, who all see them in one order. Each request to
/// create or join ends in exactly one notice that names it, or in `onDisconnected`. Requests reach the server in the
/// order made, and it takes each in turn: a `leaveRoom` made after a request to join leaves the room that it brings.
class RoomService {
public:
    virtual ~RoomService() = default;

    /// Tells `listener` of everything for as long as `owner` lives. Adding it twice changes nothing.
    virtual void addListener(const Referable& owner, RoomListener& listener) = 0;
    virtual void removeListener(const RoomListener& listener) = 0;

    /// Players meet only those of the same version. Ends offline mode; does nothing while connected or connecting.
    virtual void connect(std::string_view applicationVersion) = 0;
    /// Takes effect at once, and ends offline mode too. Does nothing when there is nothing to end.
    virtual void disconnect() = 0;
    /// Offline mode is a room of one, whose player is the master and whose events reach nobody. Switching it on
    /// drops a connection without a notice; switching it off is `disconnect`.
    virtual void setOfflineMode(bool offline) = 0;
    virtual bool offlineMode() const = 0;
    virtual bool connecting() const = 0;
    /// Also in offline mode.
    virtual bool connected() const = 0;

    virtual void joinLobby(std::string_view lobby = {}) = 0;
    virtual void leaveLobby() = 0;
    virtual bool inLobby() const = 0;
    /// Some of the lobby's visible rooms, as they were when it was entered.
    virtual const std::vector<Room>& roomList() const = 0;

    virtual RequestId createRoom(const RoomOptions& options) = 0;
    virtual RequestId joinRoom(std::string_view name, std::string_view password) = 0;
    /// Any open, visible room of `lobby` with a free seat, `seats` seats (0 for any) and these listed properties.
    virtual RequestId joinRandomRoom(std::string_view lobby, const Properties& expected, int seats) = 0;
    virtual void leaveRoom() = 0;

    /// Null outside a room.
    virtual const Room* room() const = 0;
    /// These two are -1 outside a room. The master is the player who has been there longest.
    virtual int localPlayerId() const = 0;
    int masterId() const { return room() ? room()->players.front() : -1; }
    bool isMaster() const { return room() && masterId() == localPlayerId(); }
    /// Empty outside a room.
    std::vector<int> players() const { return room() ? room()->players : std::vector<int>{}; }
    std::vector<int> otherPlayers() const {
        std::vector<int> others = players();
        std::erase(others, localPlayerId());
        return others;
    }

    /// Only the master may do these three.
    virtual void setRoomOpen(bool open) = 0;
    virtual void setRoomVisible(bool visible) = 0;
    virtual void dropPlayer(int player) = 0;

    /// Never comes back to its sender, unless it is among the targets. Does nothing outside a room. `relayed` runs
    /// once the server has passed the event on, in its place among the events that reach this device.
    virtual void raiseEvent(uint8_t code, const Value& content, const EventOptions& options = {},
                            std::function<void()> relayed = {}) = 0;
};

}  // namespace varlo::rooms
