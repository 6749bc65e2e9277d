#include "server/rooms/room_index.h"

namespace varlo::server {
namespace {

/// Enough for every fitting room of an honest lobby; a join that would look further is told that none fits.
constexpr uint64_t kMostLookedAt = 64;

template <class ByKey, class Key>
void removeFrom(ByKey& byKey, const Key& key, const std::string& master, const HostedRoom& room) {
    const auto found = byKey.find(key);
    found->second.remove(master, room);
    if (found->second.empty()) byKey.erase(found);
}

}  // namespace

void RoomIndex::file(Rooms::iterator room, const std::string& master) {
    const auto& [key, hosted] = *room;
    if (!hosted.isVisible()) return;
    Filing filing{master, {key.first, hosted.lobby()}, {}};
    // A random join asks for a number of seats or for any.
    if (hosted.admits(""))
        filing.wishes = {{key.first, hosted.lobby(), hosted.seatLimit()}, {key.first, hosted.lobby(), 0}};
    listed_[filing.lobby].add(master, room);
    for (const WishKey& wish : filing.wishes) joinable_[wish].add(master, room);
    filings_.insert_or_assign(&hosted, std::move(filing));
}

void RoomIndex::takeOut(const HostedRoom& room) {
    const auto filed = filings_.extract(&room);
    if (!filed) return;
    const Filing& filing = filed.mapped();
    removeFrom(listed_, filing.lobby, filing.master, room);
    for (const WishKey& wish : filing.wishes) removeFrom(joinable_, wish, filing.master, room);
}

std::vector<Rooms::iterator> RoomIndex::listed(const std::string& version, const std::string& lobby, size_t most,
                                               uint64_t& looked) const {
    const auto found = listed_.find({version, lobby});
    if (found == listed_.end()) return {};
    // Masters past the first `most` would never have a turn.
    std::vector<std::pair<Groups::Group::const_iterator, Groups::Group::const_iterator>> next;
    for (const auto& [oldest, master] : found->second.byOldest()) {
        if (next.size() == most) break;
        const Groups::Group& group = found->second.of(master);
        next.emplace_back(group.begin(), group.end());
        ++looked;
    }
    std::vector<Rooms::iterator> rooms;
    for (bool more = true; more && rooms.size() < most;) {
        more = false;
        for (auto& [at, end] : next) {
            if (at == end || rooms.size() == most) continue;
            rooms.push_back((at++)->second);
            more = true;
            ++looked;
        }
    }
    return rooms;
}

std::optional<Rooms::iterator> RoomIndex::fitting(const std::string& version, const wire::JoinRandomRoom& wish,
                                                  const std::function<size_t(size_t)>& randomBelow,
                                                  uint64_t& looked) const {
    const auto found = joinable_.find({version, wish.lobby, wish.seats});
    if (found == joinable_.end()) return std::nullopt;
    const Groups& groups = found->second;
    // Masters are drawn without putting them back, so the first that has a fitting room is any of those that have one
    // with the same chance. Only the places that the draws have changed are kept.
    std::unordered_map<size_t, size_t> moved;
    const auto holder = [&moved](size_t place) {
        const auto at = moved.find(place);
        return at == moved.end() ? place : at->second;
    };
    const uint64_t limit = looked + kMostLookedAt;
    for (size_t left = groups.size(); left > 0; --left) {
        const size_t drawn = randomBelow(left);
        const size_t master = holder(drawn);
        moved[drawn] = holder(left - 1);
        for (const auto& [opened, room] : groups.at(master)) {
            if (looked++ == limit) return std::nullopt;
            if (room->second.offers(wish.expected)) return room;
        }
    }
    return std::nullopt;
}

void RoomIndex::Groups::add(const std::string& master, Rooms::iterator room) {
    const auto [position, isNew] = positions_.try_emplace(master, groups_.size());
    if (isNew) groups_.push_back({master, {}});
    Group& group = groups_[position->second].rooms;
    if (!group.empty()) byOldest_.erase({group.begin()->first, master});
    group.emplace(room->second.opened(), room);
    byOldest_.emplace(group.begin()->first, master);
}

void RoomIndex::Groups::remove(const std::string& master, const HostedRoom& room) {
    const size_t position = positions_.at(master);
    Group& group = groups_[position].rooms;
    byOldest_.erase({group.begin()->first, master});
    group.erase(room.opened());
    if (!group.empty()) {
        byOldest_.emplace(group.begin()->first, master);
        return;
    }
    // The last group takes the place of the one that is gone.
    positions_.erase(master);
    if (position + 1 != groups_.size()) {
        groups_[position] = std::move(groups_.back());
        positions_[groups_[position].master] = position;
    }
    groups_.pop_back();
}

}  // namespace varlo::server
