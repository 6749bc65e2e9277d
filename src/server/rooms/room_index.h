#pragma once

#include <functional>
#include <optional>
#include <set>
#include <unordered_map>

#include "server/rooms/hosted_room.h"

namespace varlo::server {

/// Players of different application versions never meet, so the version is part of a room's name.
using RoomKey = std::pair<std::string, std::string>;
using Rooms = std::map<RoomKey, HostedRoom>;

/// The rooms of a lobby filed by what lists and random joins ask for, so that neither looks at more than a few of
/// them, however many there are. Masters are told apart by their address, and each has the same share of both.
class RoomIndex {
public:
    /// A room is taken out before anything that it is filed by changes (its seats, access or master), and filed again
    /// afterwards. Taking out a room that is not filed does nothing.
    void file(Rooms::iterator room, const std::string& master);
    void takeOut(const HostedRoom& room);

    /// Each master's oldest room in turn, then their second oldest, and so on. `looked` counts the rooms and masters
    /// looked at.
    std::vector<Rooms::iterator> listed(const std::string& version, const std::string& lobby, size_t most,
                                        uint64_t& looked) const;
    /// Every master of a fitting room has the same chance, and gives their oldest fitting room. Nothing when none is
    /// found among the first rooms looked at.
    std::optional<Rooms::iterator> fitting(const std::string& version, const wire::JoinRandomRoom& wish,
                                           const std::function<size_t(size_t)>& randomBelow, uint64_t& looked) const;

private:
    /// Rooms of one kind, in groups by their master, each oldest first.
    class Groups {
    public:
        void add(const std::string& master, Rooms::iterator room);
        void remove(const std::string& master, const HostedRoom& room);
        bool empty() const { return groups_.empty(); }
        size_t size() const { return groups_.size(); }
        using Group = std::map<uint64_t, Rooms::iterator>;
        /// In no particular order.
        const Group& at(size_t position) const { return groups_[position].rooms; }
        /// Masters in the order of their oldest room.
        const std::set<std::pair<uint64_t, std::string>>& byOldest() const { return byOldest_; }
        const Group& of(const std::string& master) const { return at(positions_.at(master)); }

    private:
        struct Entry {
            std::string master;
            Group rooms;
        };

        std::vector<Entry> groups_;
        std::unordered_map<std::string, size_t> positions_;
        std::set<std::pair<uint64_t, std::string>> byOldest_;
    };
    using LobbyKey = std::pair<std::string, std::string>;
    /// Seats 0 holds the rooms of every size.
    using WishKey = std::tuple<std::string, std::string, int>;
    /// What a room was filed by, which may have changed by the time that it is taken out.
    struct Filing {
        std::string master;
        LobbyKey lobby;
        /// Empty for a room that a random join cannot enter.
        std::vector<WishKey> wishes;
    };

    std::map<LobbyKey, Groups> listed_;
    std::map<WishKey, Groups> joinable_;
    std::unordered_map<const HostedRoom*, Filing> filings_;
};

}  // namespace varlo::server
