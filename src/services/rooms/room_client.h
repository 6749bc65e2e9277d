/*
 * Holds one player's view of the room server: the connection state, the lobby's list and the room.
 * The queries answer from these copies without asking the server, while the requests go out
 * through `connection_` and change the copies when the answer or notice arrives. An exception is
 * the master's own change of access, which is shown at once.
 */
#pragma once

#include "services/rooms/room_service.h"
#include "services/wire/connection.h"

namespace varlo {
class Log;
}

namespace varlo::rooms {

/// The room service of our own server.
class RoomClient final : public RoomService {
public:
    RoomClient(wire::Transport& transport, const Clock& clock, Log& log);

    void deliver() { connection_.deliver(); }

    void addListener(const Referable& owner, RoomListener& listener) override;
    void removeListener(const RoomListener& listener) override;

    void connect(std::string_view applicationVersion) override;
    void disconnect() override;
    void setOfflineMode(bool offline) override;
    bool offlineMode() const override { return state_ == State::Offline; }
    bool connecting() const override { return state_ == State::Connecting; }
    // True offline as well, so code that means the server itself compares `state_`.
    bool connected() const override { return state_ == State::Connected || state_ == State::Offline; }

    void joinLobby(std::string_view lobby) override;
    void leaveLobby() override;
    bool inLobby() const override { return inLobby_; }
    const std::vector<Room>& roomList() const override { return roomList_; }

    RequestId createRoom(const RoomOptions& options) override;
    RequestId joinRoom(std::string_view name, std::string_view password) override;
    RequestId joinRandomRoom(std::string_view lobby, const Properties& expected, int seats) override;
    // Only asks. `room_` stands until the server's notice that this player has left reaches
    // `handleLeave`.
    void leaveRoom() override { connection_.tell(wire::LeaveRoom{}); }

    const Room* room() const override { return room_ ? &*room_ : nullptr; }
    // `localPlayer_` keeps its last value after a room is left, so it counts only while `room_` is
    // set.
    int localPlayerId() const override { return room_ ? localPlayer_ : -1; }
    void setRoomOpen(bool open) override;
    void setRoomVisible(bool visible) override;
    void dropPlayer(int player) override { connection_.tell(wire::DropPlayer{player}); }
    void raiseEvent(uint8_t code, const Value& content, const EventOptions& options,
                    std::function<void()> relayed = {}) override;

private:
    enum class State { Disconnected, Connecting, Connected, Offline };
    using Notice = void (RoomListener::*)();
    using Answer = void (RoomListener::*)(RequestId);

    struct Registration {
        // Tested before `listener` is called, since that is a plain pointer and does not keep its
        // object alive.
        Ref<const Referable> owner;
        RoomListener* listener;
    };

    template <class... Parameters, class... Arguments>
    void notify(void (RoomListener::*notice)(Parameters...), const Arguments&... arguments);
    bool isRegistered(const RoomListener* listener) const;
    void reset(State state);
    void fail(Notice notice, const std::string& reason);
    /// `tell` gives the listeners the notice of what failed.
    void fail(const std::function<void()>& tell, const std::string& reason);
    template <class Message>
    RequestId enter(Message message, Answer onFailure);
    void handleNotice(const wire::Response::Body& notice);
    void handleLeave(int player);

    wire::Connection connection_;
    Log& log_;
    std::vector<Registration> listeners_;
    State state_ = State::Disconnected;
    bool inLobby_ = false;
    std::vector<Room> roomList_;
    // Set exactly while in a room, the offline one included. Its players include `localPlayer_`.
    std::optional<Room> room_;
    int localPlayer_ = 0;
    // Raised before use, so the first request is 1.
    RequestId lastRequest_ = 0;
};

}  // namespace varlo::rooms
