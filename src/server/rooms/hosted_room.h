#pragma once

#include <deque>

#include "server/core/hub.h"

namespace varlo::server {

/// One room as the server keeps it: who sits in it, who may come in, and the events kept for those who do.
class HostedRoom {
public:
    struct Seat {
        int player;
        ClientId client;
    };
    struct CachedEvent {
        int sender;
        uint8_t code;
        Bytes bytes;
    };

    /// `opened` tells older rooms from newer ones. `namedByCreator` for a private room whose name its creator chose.
    HostedRoom(rooms::RoomOptions options, uint64_t opened, bool namedByCreator)
        : options_(std::move(options)), opened_(opened), namedByCreator_(namedByCreator) {}

    uint64_t opened() const { return opened_; }
    bool namedByCreator() const { return namedByCreator_; }
    const std::string& lobby() const { return options_.lobby; }
    bool isVisible() const { return options_.visible; }
    int seatLimit() const { return options_.seats; }

    /// As its players see it.
    rooms::Room view() const;
    /// As its lobby shows it: only the listed properties, and never the password.
    rooms::Room listing() const;
    /// Whether its listed properties include those asked for.
    bool offers(const rooms::Properties& expected) const;
    bool admits(const std::string& password) const;
    void setAccess(const wire::RoomAccess& access);

    /// In the order of joining; the first is the master.
    const std::vector<Seat>& seats() const { return seats_; }
    /// The newcomer's player id.
    int seat(ClientId client);
    void unseat(int player);
    bool receives(int player, int sender, const rooms::EventOptions& options) const;

    const std::deque<CachedEvent>& cache() const { return cache_; }
    /// A sender that has many there loses its oldest, and a full cache its oldest of all.
    void remember(CachedEvent event);
    /// Code 0 stands for every code.
    void forget(int sender, uint8_t code);

private:
    void dropCached(std::deque<CachedEvent>::iterator event);

    rooms::RoomOptions options_;
    uint64_t opened_;
    bool namedByCreator_;
    bool open_ = true;
    std::vector<Seat> seats_;
    int lastPlayer_ = 0;
    std::deque<CachedEvent> cache_;
    size_t cachedBytes_ = 0;
};

}  // namespace varlo::server
