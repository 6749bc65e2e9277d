/*
 * Keeps the state of one room: its seats, its access and the events cached from its players. Seats
 * stay in the order of joining, and the front one is the master. What outsiders may learn passes
 * through listing and offers, which hold back the password and unlisted properties, while view
 * gives everything. Every change to the cache must also adjust cachedBytes_.
 */
#include "server/rooms/hosted_room.h"

#include "server/core/secrets.h"

namespace varlo::server {
namespace {

constexpr int kMostCachedPerSender = 32;
constexpr size_t kMostCached = 128;
/// The game keeps a few colour claims of a few dozen bytes there. Each event also counts for what it takes to hold.
constexpr size_t kMostCachedBytes = 16 << 10;
constexpr size_t kBytesToHoldOne = 64;

// An event of 40 bytes counts as 104. With payloads under 64 bytes the limit of 128 events is met
// first, with larger ones that of 16384 bytes.
size_t heldBytes(const HostedRoom::CachedEvent& event) {
    return kBytesToHoldOne + event.bytes->size();
}

}  // namespace

rooms::Room HostedRoom::view() const {
    rooms::Room room{options_.name, options_.seats, open_, options_.visible, options_.properties};
    for (const Seat& seat : seats_) room.players.push_back(seat.player);
    return room;
}

rooms::Room HostedRoom::listing() const {
    rooms::Room room = view();
    std::erase_if(room.properties, [this](const auto& property) {
        // The password is left out even if it is named among the listed properties.
        return property.first == rooms::kPasswordProperty ||
               std::ranges::count(options_.listedProperties, property.first) == 0;
    });
    return room;
}

bool HostedRoom::offers(const rooms::Properties& expected) const {
    // No expectations match any room. Asking for the password or an unlisted property fails
    // whatever its value, so a search cannot be used to guess it.
    return std::ranges::all_of(expected, [this](const auto& property) {
        const auto own = options_.properties.find(property.first);
        return property.first != rooms::kPasswordProperty && own != options_.properties.end() &&
               own->second == property.second && std::ranges::count(options_.listedProperties, property.first) > 0;
    });
}

bool HostedRoom::admits(const std::string& password) const {
    if (!open_ || std::ssize(seats_) >= options_.seats) return false;
    const auto own = options_.properties.find(rooms::kPasswordProperty);
    // A missing or empty password lets anyone in.
    return own == options_.properties.end() || own->second.empty() || sameSecret(own->second, password);
}

void HostedRoom::setAccess(const wire::RoomAccess& access) {
    open_ = access.open;
    options_.visible = access.visible;
}

int HostedRoom::seat(ClientId client) {
    // Numbers only grow, so a newcomer is not taken for a player who has left.
    seats_.push_back({++lastPlayer_, client});
    return lastPlayer_;
}

void HostedRoom::unseat(int player) {
    // If the front seat goes, the player who has been seated longest becomes the master.
    std::erase_if(seats_, [player](const Seat& seat) { return seat.player == player; });
    if (options_.cleanUpCache) forget(player, 0);
}

bool HostedRoom::receives(int player, int sender, const rooms::EventOptions& options) const {
    // Named targets override the rest: the sender may be among them, and masterOnly is ignored.
    if (!options.targets.empty()) return std::ranges::count(options.targets, player) > 0;
    // A masterOnly event from the master itself reaches nobody.
    return player != sender && (!options.masterOnly || player == seats_.front().player);
}

void HostedRoom::remember(CachedEvent event) {
    // A sender at its limit first loses its own oldest event, so that it does not push out those
    // of others. Only then do the room's limits drop the oldest of anyone.
    if (std::ranges::count(cache_, event.sender, &CachedEvent::sender) >= kMostCachedPerSender)
        dropCached(std::ranges::find(cache_, event.sender, &CachedEvent::sender));
    while (!cache_.empty() && (cache_.size() >= kMostCached || cachedBytes_ + heldBytes(event) > kMostCachedBytes))
        dropCached(cache_.begin());
    cachedBytes_ += heldBytes(event);
    cache_.push_back(std::move(event));
}

void HostedRoom::forget(int sender, uint8_t code) {
    std::erase_if(cache_, [&](const CachedEvent& event) {
        // Code 0 stands for all of the sender's events, as unseat uses it.
        const bool gone = event.sender == sender && (code == 0 || event.code == code);
        if (gone) cachedBytes_ -= heldBytes(event);
        return gone;
    });
}

void HostedRoom::dropCached(std::deque<CachedEvent>::iterator event) {
    // The size must be read before the erase, which invalidates the iterator.
    cachedBytes_ -= heldBytes(*event);
    cache_.erase(event);
}

}  // namespace varlo::server
