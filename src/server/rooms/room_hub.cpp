/*
 * Seats players in rooms and passes their events on, one request at a time. Each request goes
 * through dispatch to the handle for its type, which asks member, outsider or insider whether the
 * caller is in the right state: hello comes first, then listing, making and joining are for those
 * outside a room, and the rest for those inside one. rooms_ owns the rooms, members_ points into
 * it, and index_ files the visible ones for lists and random joins. Seats change only in enter and
 * leave, through refile, so that the three stay in step.
 */
#include "server/rooms/room_hub.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "server/core/refusal.h"

namespace varlo::server {
namespace {

using namespace std::chrono_literals;

/// A match at its busiest sends about 200 poses a second.
constexpr Rate kMessageRate{2000, 2ms};
constexpr auto kSilence = 8s;
/// Rooms or masters that a list or a random join looks at, as the account hub counts rows.
constexpr uint64_t kLooksPerMessage = 8;
constexpr int kMostSeats = 16;
/// Also for a property's name or value, and for a password. The game's are a course id, a room type, and passwords of
/// 8 characters.
constexpr size_t kLongestName = 64;
// A list looks at up to 20 masters and then takes up to 20 rooms from them, so it adds at most 40
// to `looked_`.
constexpr size_t kMostListed = 20;
/// The game gives a room three properties, lists them all, and asks for one of them in a random join.
constexpr size_t kMostProperties = 8;
/// A household's devices, with room to spare; so a few addresses cannot hold every place. A network that anyone can
/// have through a tunnel holds a few households' worth.
constexpr size_t kMostPlacesAtOneAddress = 16;
constexpr size_t kMostPlacesInOneNetwork = 4 * kMostPlacesAtOneAddress;

void requireShort(const rooms::Properties& properties) {
    for (const auto& [name, value] : properties)
        require(std::max(name.size(), value.size()) <= kLongestName, ServiceError::InvalidParams,
                "A property is too long");
}

}  // namespace

RoomHub::RoomHub(size_t mostPlayers, Secrets& secrets, const Clock& clock, Log& log)
    : Hub({wire::Channel::Rooms, kMessageRate, kSilence, kLooksPerMessage}, clock, log),
      mostPlayers_(mostPlayers),
      secrets_(secrets) {}

void RoomHub::dispatch(const Caller& caller, const wire::Request::Body& request) {
    std::visit(
        [&](const auto& message) {
            // Chosen for each message type as this is compiled. A new request type without a
            // handle of its own therefore still builds, and is refused when it arrives.
            if constexpr (requires { this->handle(caller, message); }) {
                handle(caller, message);
            } else {
                throw Refusal{ServiceError::InvalidParams, "That is not a request for the room service"};
            }
        },
        request);
}

void RoomHub::onClosed(ClientId id) {
    // The member is out of the map but lives on in `gone`, which leave and release still need. A
    // client that never said hello has no entry and held no place.
    auto gone = members_.extract(id);
    if (!gone) return;
    if (gone.mapped().room) leave(gone.mapped());
    places_.release(gone.mapped().origin);
}

void RoomHub::handle(const Caller& caller, const wire::Hello& hello) {
    require(hello.applicationVersion.size() <= kLongestName, ServiceError::InvalidParams, "The version is too long");
    // A second hello is answered too, but changes neither the version nor the places held.
    if (!members_.contains(caller.client)) {
        require(members_.size() < mostPlayers_, ServiceError::ServerFull,
                "The server is full; try again when a match has ended");
        const Origin& origin = originOf(caller.client);
        // With 16 places taken, the 17th player from an address is refused. Local players skip
        // this limit and the next, but not the one on the whole server.
        require(origin.local || places_.at(origin.address) < kMostPlacesAtOneAddress, ServiceError::ServerFull,
                "The players of this address hold all its places; try again when one of them has left");
        require(origin.local || places_.in(origin.network) < kMostPlacesInOneNetwork, ServiceError::ServerFull,
                "The players of this address's network hold all its places; try again when one of them has left");
        // Taken only after every check, and with the origin that the member keeps, so that
        // onClosed gives back the same counts.
        places_.take(origin);
        members_.try_emplace(caller.client, Member{hello.applicationVersion, origin});
    }
    answer(caller, Done{});
}

void RoomHub::handle(const Caller& caller, const wire::ListRooms& request) {
    // Many rooms of one master leave room for the rooms of others.
    std::vector<rooms::Room> listed;
    for (const Rooms::iterator room : index_.listed(outsider(caller).version, request.lobby, kMostListed, looked_))
        listed.push_back(room->second.listing());
    answer(caller, std::move(listed));
}

void RoomHub::handle(const Caller& caller, const wire::CreateRoom& request) {
    const std::string& version = outsider(caller).version;
    rooms::RoomOptions options = request.options;
    require(options.seats >= 1 && options.seats <= kMostSeats, ServiceError::InvalidParams, "Too few or many seats");
    require(std::max(options.name.size(), options.lobby.size()) <= kLongestName, ServiceError::InvalidParams,
            "The name is too long");
    require(std::max(options.properties.size(), options.listedProperties.size()) <= kMostProperties,
            ServiceError::InvalidParams, "Too many properties");
    requireShort(options.properties);
    require(std::ranges::all_of(options.listedProperties, [](const auto& name) { return name.size() <= kLongestName; }),
            ServiceError::InvalidParams, "A property is too long");
    // Players find a private room by the name that they were given. A public room's name is the server's to choose,
    // so that no creator can pick one that comes first.
    const bool namedByCreator = !options.visible && !options.name.empty();
    if (!namedByCreator) options.name = freeName(version);

    // A taken name leaves the room that has it untouched. The number is used up even then, which
    // leaves gaps but keeps it unique and rising, as the index needs to tell a master's rooms
    // apart and put the oldest first.
    const auto [room, isNew] = rooms_.try_emplace({version, options.name}, options, ++roomsOpened_, namedByCreator);
    require(isNew, ServiceError::RoomUnavailable, "There is a room of that name already");
    const std::string& address = addressOf(caller.client);
    addressLog().info(address, "Opened a {} room of {} seats for {} ({} in all)",
                      options.visible ? "public" : "private", options.seats, address, rooms_.size());
    enter(caller, room);
}

void RoomHub::handle(const Caller& caller, const wire::JoinRoom& request) {
    require(request.password.size() <= kLongestName, ServiceError::InvalidParams, "The password is too long");
    const auto room = rooms_.find({outsider(caller).version, request.name});
    // One answer for every reason, so that a stranger cannot tell that a private room exists.
    require(room != rooms_.end() && room->second.admits(request.password), ServiceError::RoomUnavailable,
            "There is no such room to join");
    enter(caller, room);
}

void RoomHub::handle(const Caller& caller, const wire::JoinRandomRoom& wish) {
    require(wish.expected.size() <= kMostProperties, ServiceError::InvalidParams, "Too many properties");
    requireShort(wish.expected);
    // Each master has the same chance, however many rooms they hold, and their oldest room waits longest.
    const auto room = index_.fitting(
        outsider(caller).version, wish, [this](size_t count) { return randomBelow(count); }, looked_);
    require(room.has_value(), ServiceError::RoomUnavailable, "No room fits");
    // The room is not asked again whether it admits the caller: the index offers only those that
    // it filed as joinable, which holds as long as each change of seats or access goes through
    // refile.
    enter(caller, *room);
}

void RoomHub::handle(const Caller& caller, const wire::LeaveRoom&) {
    leave(insider(caller));
    answer(caller, Done{});
}

void RoomHub::handle(const Caller& caller, const wire::RoomAccess& access) {
    const Rooms::iterator entry = *insider(caller).room;
    HostedRoom& room = roomMasteredBy(caller);
    // Shown in a lobby, a name of the creator's choosing could pass for the server's word, or for another's room.
    require(!access.visible || !room.namedByCreator(), ServiceError::NotAuthorized,
            "A room named by its creator stays private");
    refile(entry, [&] { room.setAccess(access); });
    tellAll(room, access);
    answer(caller, Done{});
}

void RoomHub::handle(const Caller& caller, const wire::DropPlayer& request) {
    const auto& seats = roomMasteredBy(caller).seats();
    const auto seat = std::ranges::find(seats, request.player, &HostedRoom::Seat::player);
    require(seat != seats.end(), ServiceError::InvalidParams, "There is no such player");
    // This changes the very list that `seat` points into, and ends the room if a master alone in
    // it drops themselves, so neither may be used afterwards.
    leave(members_.at(seat->client));
    answer(caller, Done{});
}

void RoomHub::handle(const Caller& caller, const wire::RaiseEvent& event) {
    const Member& sender = insider(caller);
    HostedRoom& room = (*sender.room)->second;
    const rooms::EventOptions& options = event.options;
    require(std::ssize(options.targets) <= kMostSeats, ServiceError::InvalidParams, "Too many targets");
    if (options.caching == rooms::Caching::Remove) {
        // Only the sender's own events are forgotten, and nobody is told.
        room.forget(sender.player, event.code);
    } else {
        const Bytes bytes = encodeNotice(wire::Event{event.code, event.content, sender.player});
        for (const HostedRoom::Seat& seat : room.seats())
            if (room.receives(seat.player, sender.player, options))
                send(seat.client, bytes, options.reliable ? Delivery::Reliable : Delivery::Unreliable);
        // The cache is replayed to each newcomer without asking receives, so an event meant for
        // some only is delivered but never kept.
        const bool forEveryone = options.targets.empty() && !options.masterOnly;
        if (options.caching == rooms::Caching::Add && forEveryone) room.remember({sender.player, event.code, bytes});
    }
    answer(caller, Done{});
}

RoomHub::Member& RoomHub::member(const Caller& caller) {
    const auto found = members_.find(caller.client);
    require(found != members_.end(), ServiceError::NotAuthenticated, "Say hello first");
    return found->second;
}

RoomHub::Member& RoomHub::outsider(const Caller& caller) {
    Member& found = member(caller);
    require(!found.room, ServiceError::InvalidParams, "Already in a room");
    return found;
}

RoomHub::Member& RoomHub::insider(const Caller& caller) {
    Member& found = member(caller);
    require(found.room.has_value(), ServiceError::InvalidParams, "Not in a room");
    return found;
}

// Mastership is not stored: it belongs to the first seat, and passes to the next in order of
// joining when that one goes. A member's room has at least one seat, so there is a front to look
// at.
HostedRoom& RoomHub::roomMasteredBy(const Caller& caller) {
    HostedRoom& room = (*insider(caller).room)->second;
    require(room.seats().front().client == caller.client, ServiceError::NotAuthorized, "Only the master may do that");
    return room;
}

std::string RoomHub::freeName(const std::string& version) {
    std::string name = secrets_.randomText(8);
    while (rooms_.contains({version, name})) name = secrets_.randomText(8);
    return name;
}

// Reads the text as a hexadecimal number and takes the remainder: a text worth 10 gives 1 for a
// count of 3. The count must not be 0; fitting asks only while masters are left.
size_t RoomHub::randomBelow(size_t count) {
    return std::stoull(secrets_.randomText(sizeof(uint32_t)), nullptr, 16) % count;
}

void RoomHub::enter(const Caller& caller, Rooms::iterator entry) {
    HostedRoom& room = entry->second;
    Member& newcomer = member(caller);
    newcomer.room = entry;
    // Taking a seat can change what the room is filed by, and the first seat is what gets a new
    // public room filed at all.
    refile(entry, [&] { newcomer.player = room.seat(caller.client); });

    answer(caller, wire::Joined{room.view(), newcomer.player});
    for (const auto& event : room.cache()) send(caller.client, event.bytes);
    const Bytes notice = encodeNotice(wire::PlayerJoined{newcomer.player});
    for (const HostedRoom::Seat& seat : room.seats())
        if (seat.client != caller.client) send(seat.client, notice);
}

void RoomHub::leave(Member& member) {
    // Cleared first, so the member counts as an outsider from here on; the entry itself stays
    // valid until the erase below.
    const Rooms::iterator entry = *std::exchange(member.room, std::nullopt);
    HostedRoom& room = entry->second;
    // Told while the leaver still has their seat, so a player whom the master dropped is sent the
    // notice too.
    tellAll(room, wire::PlayerLeft{member.player});
    refile(entry, [&] { room.unseat(member.player); });
    if (!room.seats().empty()) return;
    // refile has left the empty room out of the index, so no iterator to it remains there.
    rooms_.erase(entry);
    addressLog().info(member.origin.address, "Closed a room that {} left last ({} left)", member.origin.address,
                      rooms_.size());
}

void RoomHub::refile(Rooms::iterator room, const std::function<void()>& change) {
    index_.takeOut(room->second);
    change();
    // The master may be another one now. Rooms are grouped by the address of the first seat, so
    // two masters behind one address share a group.
    if (!room->second.seats().empty()) index_.file(room, addressOf(room->second.seats().front().client));
}

void RoomHub::tellAll(const HostedRoom& room, wire::Response::Body notice) {
    const Bytes bytes = encodeNotice(std::move(notice));
    for (const HostedRoom::Seat& seat : room.seats()) send(seat.client, bytes);
}

void RoomHub::Places::take(const Origin& origin) {
    ++byAddress_[origin.address];
    if (!origin.network.empty()) ++byNetwork_[origin.network];
}

void RoomHub::Places::release(const Origin& origin) {
    const auto giveBack = [](std::unordered_map<std::string, size_t>& counts, const std::string& key) {
        // The entry goes with its last place, so that the maps hold only addresses and networks in
        // use.
        if (const auto found = counts.find(key); found != counts.end() && --found->second == 0) counts.erase(found);
    };
    giveBack(byAddress_, origin.address);
    if (!origin.network.empty()) giveBack(byNetwork_, origin.network);
}

// Looks without adding, so that asking about an address leaves no entry behind. An origin without
// a network asks for an empty key, which take never counts, and gets 0.
size_t RoomHub::Places::countIn(const std::unordered_map<std::string, size_t>& counts, const std::string& key) {
    const auto found = counts.find(key);
    return found == counts.end() ? 0 : found->second;
}

}  // namespace varlo::server
