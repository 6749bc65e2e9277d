#pragma once

#include <unordered_map>

#include "server/core/hub.h"
#include "server/core/secrets.h"
#include "server/rooms/room_index.h"

namespace varlo::server {

/// Lobbies and rooms. It stores nothing, and knows nothing of accounts.
class RoomHub final : public Hub {
public:
    RoomHub(size_t mostPlayers, Secrets& secrets, const Clock& clock, Log& log);

private:
    struct Member {
        std::string version;
        Origin origin;
        std::optional<Rooms::iterator> room;
        int player = 0;
    };
    /// The places held from each address and from each network wider than one address.
    class Places {
    public:
        size_t at(const std::string& address) const { return countIn(byAddress_, address); }
        size_t in(const std::string& network) const { return countIn(byNetwork_, network); }
        void take(const Origin& origin);
        void release(const Origin& origin);

    private:
        static size_t countIn(const std::unordered_map<std::string, size_t>& counts, const std::string& key);

        std::unordered_map<std::string, size_t> byAddress_;
        std::unordered_map<std::string, size_t> byNetwork_;
    };

    void dispatch(const Caller& caller, const wire::Request::Body& request) override;
    void onClosed(ClientId id) override;
    uint64_t workDone() const override { return looked_; }

    void handle(const Caller& caller, const wire::Hello& hello);
    void handle(const Caller& caller, const wire::ListRooms& request);
    void handle(const Caller& caller, const wire::CreateRoom& request);
    void handle(const Caller& caller, const wire::JoinRoom& request);
    void handle(const Caller& caller, const wire::JoinRandomRoom& wish);
    void handle(const Caller& caller, const wire::LeaveRoom&);
    void handle(const Caller& caller, const wire::RoomAccess& access);
    void handle(const Caller& caller, const wire::DropPlayer& request);
    void handle(const Caller& caller, const wire::RaiseEvent& event);

    /// Each of these refuses a caller who is not one.
    Member& member(const Caller& caller);
    Member& outsider(const Caller& caller);
    Member& insider(const Caller& caller);
    HostedRoom& roomMasteredBy(const Caller& caller);

    std::string freeName(const std::string& version);
    size_t randomBelow(size_t count);

    void enter(const Caller& caller, Rooms::iterator room);
    void leave(Member& member);
    /// Files the room again once `change` has changed it.
    void refile(Rooms::iterator room, const std::function<void()>& change);
    void tellAll(const HostedRoom& room, wire::Response::Body notice);

    size_t mostPlayers_;
    Secrets& secrets_;
    std::unordered_map<ClientId, Member> members_;
    Places places_;
    Rooms rooms_;
    RoomIndex index_;
    uint64_t roomsOpened_ = 0;
    /// Rooms and masters looked at in lists and random joins, which their askers pay for.
    uint64_t looked_ = 0;
};

}  // namespace varlo::server
