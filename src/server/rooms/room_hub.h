#pragma once

#include <unordered_map>

#include "server/core/hub.h"
#include "server/core/secrets.h"
#include "server/rooms/hosted_room.h"

namespace varlo::server {

/// Lobbies and rooms. It stores nothing, and knows nothing of accounts.
class RoomHub final : public Hub {
public:
    RoomHub(size_t mostPlayers, Secrets& secrets, const Clock& clock, Log& log);

private:
    /// Players of different application versions never meet, so the version is part of a room's name.
    using RoomKey = std::pair<std::string, std::string>;
    using Rooms = std::map<RoomKey, HostedRoom>;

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

    /// The rooms of `version` that pass `test`, in groups by the address of their master. The oldest room leads each
    /// group, and the group with the oldest room comes first.
    std::vector<std::vector<Rooms::iterator>> byMaster(const std::string& version,
                                                       const std::function<bool(const HostedRoom&)>& test);
    std::string freeName(const std::string& version);
    size_t randomBelow(size_t count);

    void enter(const Caller& caller, Rooms::iterator room);
    void leave(Member& member);
    void tellAll(const HostedRoom& room, wire::Response::Body notice);

    size_t mostPlayers_;
    Secrets& secrets_;
    std::unordered_map<ClientId, Member> members_;
    Places places_;
    Rooms rooms_;
    uint64_t roomsOpened_ = 0;
};

}  // namespace varlo::server
