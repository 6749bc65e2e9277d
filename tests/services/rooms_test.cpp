/*
 * Checks the rooms service from its players' side: who gets into a room, what the lobby lists,
 * whom events reach, and how places and work are shared out. Guests speak through `rooms()`, and
 * what comes back gathers as short lines in `heard`; `hear` waits for a given line and hands over
 * the lines up to it, so the next check starts afresh. Raw clients send wire messages themselves,
 * for what a well-behaved client would not do. The `TEST_P` cases run on the test suite's own bed
 * under `bothCarriers()`, while the `TEST` cases build a `ServiceBed` and move its time with
 * `pass`.
 */
#include <numeric>
#include <span>

#include "support/raw_client.h"
#include "support/service_bed.h"

namespace varlo::test {
namespace {

using rooms::Caching;
using rooms::Value;
using testing::ElementsAre;
using Reach = server::LinkConditions::Reach;

/// The players of one room, whose ids are 1, 2 and so on.
template <size_t Count>
std::array<ServiceUser*, Count> seat(ServiceBed& bed) {
    std::array<ServiceUser*, Count> players{};
    // `player` refers into the array, so in the first round it is `players[0]` itself and creates
    // the room; later rounds differ from it and join. Waiting for "joined" before the next guest
    // comes makes the ids follow the array: `players[2]` is player 3.
    for (ServiceUser*& player : players) {
        player = &bed.guest();
        // The room is private because a public one is named by the server, and the others could
        // not find it as "room".
        if (player == players[0]) player->rooms().createRoom({.name = "room", .seats = 4, .visible = false});
        if (player != players[0]) player->rooms().joinRoom("room", "");
        bed.hear(*player, "joined");
    }
    return players;
}

using RoomContract = Contract;
INSTANTIATE_TEST_SUITE_P(Over, RoomContract, bothCarriers());

TEST_P(RoomContract, RandomJoinKeepsToLobbyPropertiesSeatsAndVersion) {
    ServiceUser& host = guest();
    host.rooms().createRoom({.lobby = "Road", .properties = {{"type", "1v1"}}, .listedProperties = {"type"}});
    hear(host, "joined");

    // Takes a new guest for each attempt, so `heard` holds the outcome of that attempt alone. It
    // waits for whatever line comes first, so a wrong outcome shows up in the comparison and not
    // as a wait without end.
    const auto tryJoin = [&](const char* version, const char* lobby, const char* type, int seats, const char* outcome) {
        ServiceUser& user = guest(version);
        user.rooms().joinRandomRoom(lobby, {{"type", type}}, seats);
        until("an outcome", [&] { return !user.heard.empty(); });
        EXPECT_THAT(user.heard, ElementsAre(outcome)) << version << lobby << type << seats;
    };
    // The first four attempts differ from the host's room in one point each: version, lobby, type,
    // then seats. A failure thus has a single cause.
    tryJoin("2", "Road", "1v1", 2, "random failed");
    tryJoin("1", "Moon", "1v1", 2, "random failed");
    tryJoin("1", "Road", "Group", 2, "random failed");
    tryJoin("1", "Road", "1v1", 4, "random failed");
    // The same wish twice: the first takes the second and last seat, so the next finds the room
    // full.
    tryJoin("1", "Road", "1v1", 2, "joined");
    tryJoin("1", "Road", "1v1", 2, "random failed");
    EXPECT_THAT(host.rooms().players(), ElementsAre(1, 2));
}

TEST_P(RoomContract, APasswordIsCheckedByTheServerAndNeverListed) {
    // The password is put among the listed properties on purpose, to show that the lobby leaves it
    // out even then.
    const rooms::RoomOptions options{.name = "den",
                                     .properties = {{"password", "sesame"}, {"level", "Moon"}},
                                     .listedProperties = {"password", "level"}};
    ServiceUser& host = guest();
    host.rooms().createRoom(options);
    hear(host, "joined");
    const std::string name = host.rooms().room()->name;
    EXPECT_NE(name, "den") << "a public room is named by the server";

    ServiceUser& other = guest();
    other.rooms().joinLobby();
    hear(other, "lobby");
    EXPECT_EQ(other.rooms().roomList().at(0).name, name);
    EXPECT_EQ(other.rooms().roomList().at(0).properties, (rooms::Properties{{"level", "Moon"}}));
    // Four requests go out without a wait, and their answers come in the same order: the name is
    // taken, a random join passes over a room with a password, "guess" is wrong, and "sesame" is
    // right.
    other.rooms().createRoom({.name = name, .visible = false});
    other.rooms().joinRandomRoom("", {}, 0);
    other.rooms().joinRoom(name, "guess");
    other.rooms().joinRoom(name, "sesame");
    EXPECT_THAT(hear(other, "joined"), ElementsAre("create failed", "random failed", "join failed", "joined"));
    // Inside the room the player sees the full properties, with the password that the list
    // withheld.
    EXPECT_EQ(other.rooms().room()->properties, options.properties);
}

TEST_P(RoomContract, EachAnswerNamesItsRequestAndALeaveBetweenTwoTakesThePlayerOutOfTheFirstRoom) {
    // Keeps the request ids, which the plain lines in `heard` do not show.
    struct Answers final : Referable, rooms::RoomListener {
        void onJoinedRoom(rooms::RequestId request) override { joined.push_back(request); }
        void onCreateRoomFailed(rooms::RequestId request) override { failed.push_back(request); }
        std::vector<rooms::RequestId> joined, failed;
    } answers;
    ServiceUser& host = guest();
    host.rooms().createRoom({.name = "den", .visible = false});
    hear(host, "joined");

    ServiceUser& user = guest();
    user.rooms().addListener(answers, answers);
    // All four calls go out before an answer is awaited. The player enters "den", leaves it, fails
    // to create a second "den" because the host still holds that name, and then creates "lair".
    // Had the leave been lost or come late, the host would still see player 2 at the end.
    const rooms::RequestId first = user.rooms().joinRoom("den", "");
    user.rooms().leaveRoom();
    const rooms::RequestId second = user.rooms().createRoom({.name = "den", .visible = false});
    const rooms::RequestId third = user.rooms().createRoom({.name = "lair", .visible = false});
    // Counts two joins and one failure; the leave adds to neither list.
    until("the answers", [&] { return answers.joined.size() + answers.failed.size() == 3; });
    EXPECT_THAT(answers.joined, ElementsAre(first, third));
    EXPECT_THAT(answers.failed, ElementsAre(second)) << "the name is taken";
    EXPECT_EQ(user.rooms().room()->name, "lair");
    EXPECT_THAT(host.rooms().players(), ElementsAre(1));
}

TEST_P(RoomContract, EventsKeepTheirContentAndReachOnlyThoseTheyAreFor) {
    auto [first, second, third] = seat<3>(*this);
    // Mixes whole numbers, a float, text beyond ASCII, filled arrays of both kinds, an empty array
    // and an empty value, so that a loss of type or precision on the way breaks the comparison
    // below.
    const Value content = Value::List{-7, 2.0f, "é", Value::Ints{1, 2}, Value::Floats{0.1f}, Value::Ints{}, Value{}};
    // By default an event goes to the others in the room and not to its sender. Event 2 is for the
    // master, player 1; event 3 for player 3 alone; event 4 names its sender too, who therefore
    // hears it.
    second->rooms().raiseEvent(1, content);
    second->rooms().raiseEvent(2, 0, {.masterOnly = true});
    second->rooms().raiseEvent(3, 0, {.reliable = false, .targets = {3}});
    second->rooms().raiseEvent(4, 0, {.targets = {1, 2, 3}});

    // Event 4 is sent last and reaches all three players, so it marks the end: an event that went
    // astray would stand before it in the list.
    EXPECT_THAT(hear(*first, "event 4 from 2"), ElementsAre("event 1 from 2", "event 2 from 2", "event 4 from 2"));
    EXPECT_THAT(hear(*second, "event 4 from 2"), ElementsAre("event 4 from 2"));
    EXPECT_THAT(hear(*third, "event 4 from 2"), ElementsAre("event 1 from 2", "event 3 from 2", "event 4 from 2"));
    EXPECT_TRUE(third->contents.at(0) == content);
}

TEST_P(RoomContract, ANewcomerGetsTheCacheWithoutWhatWasRemovedOrLeftBehind) {
    auto [first, second] = seat<2>(*this);
    // Events 1 and 2 enter the cache and the third call takes event 1 out again. Event 3 is raised
    // without caching, so a newcomer must not get it.
    first->rooms().raiseEvent(1, 0, {.caching = Caching::Add});
    first->rooms().raiseEvent(2, 0, {.caching = Caching::Add});
    first->rooms().raiseEvent(1, 0, {.caching = Caching::Remove});
    first->rooms().raiseEvent(3, 0);
    hear(*second, "event 3 from 1");
    second->rooms().raiseEvent(4, 0, {.caching = Caching::Add});
    second->rooms().disconnect();
    // Waiting for "2 left" makes sure that the server has dealt with the departure, and with it
    // the cached event 4, before the newcomer joins.
    EXPECT_THAT(hear(*first, "2 left"), ElementsAre("event 4 from 2", "2 left"));

    ServiceUser& late = guest();
    late.rooms().joinRoom("room", "");
    // Leaving at once gives the newcomer's lines a definite end: whatever the cache sent stands
    // between "joined" and "left".
    late.rooms().leaveRoom();
    EXPECT_THAT(hear(late, "left"), ElementsAre("joined", "event 2 from 1", "left"));
}

TEST(Rooms, ANewcomerGetsTheNewestCachedEventsThatFitSixteenKibibytes) {
    // Forty events of 1800 characters come to 72000 bytes, far more than the 16384 that a newcomer
    // may get, so the older ones have to give way.
    constexpr int kRaised = 40;
    constexpr size_t kLength = 1800;
    ServiceBed bed;
    auto [host] = seat<1>(bed);
    for (int code = 1; code <= kRaised; ++code)
        host->rooms().raiseEvent(code, std::string(kLength, 'x'), {.caching = Caching::Add});
    // The late guest has a link of its own, so time must pass for the events to reach the server
    // before that guest joins.
    bed.pass(1s);

    ServiceUser& late = bed.guest();
    late.rooms().joinRoom("room", "");
    bed.hear(late, "joined");
    bed.pass(1s);
    const auto kept = std::ssize(late.heard);
    // At least four, so that the loop below has something to check; at most 16384 / 1800 = 9 in
    // whole numbers, counting the text alone.
    EXPECT_GE(kept, 4);
    EXPECT_LE(kept, (16 << 10) / kLength);
    // The kept events must be the last ones raised, in their order. With nine kept, the first is
    // 40 - 9 + 1 = 32 and the last is 40.
    for (int i = 0; i < kept; ++i) EXPECT_EQ(late.heard[i], fmt::format("event {} from 1", kRaised - kept + 1 + i));
}

TEST_P(RoomContract, OnlyTheMasterDropsAndClosesAndTheNextInLineTakesOver) {
    auto [first, second, third] = seat<3>(*this);
    // Player 3 is not the master, so this must do nothing. Event 1 follows on the same link, and
    // player 2 still being there to hear it, with no other line before it, proves that.
    third->rooms().dropPlayer(2);
    third->rooms().raiseEvent(1, 0);
    EXPECT_THAT(hear(*second, "event 1 from 3"), ElementsAre("event 1 from 3"));

    first->rooms().leaveRoom();
    EXPECT_THAT(hear(*second, "1 left"), ElementsAre("2 is master", "1 left"));
    // The room is closed before the drop, so that player 3, who keeps the connection and only
    // loses the room, cannot come straight back.
    second->rooms().setRoomOpen(false);
    second->rooms().dropPlayer(3);
    hear(*third, "left");
    EXPECT_TRUE(third->rooms().connected());
    third->rooms().joinRoom("room", "");
    hear(*third, "join failed");
}

TEST(Rooms, ADeviceWithManyPublicRoomsTakesNoMoreRandomJoinersOrListPlacesThanAnother) {
    // As many as one address may hold.
    constexpr int kCaptorRooms = 16;
    constexpr int kJoiners = 40;
    ServiceBed bed;
    const rooms::RoomOptions group{
        .lobby = "Road", .seats = 4, .properties = {{"type", "Group"}}, .listedProperties = {"type"}};
    // One device opens a link for each room, and names them to come first.
    const auto way = bed.transport();
    // A deque builds its elements in place and never moves them as it grows.
    std::deque<RawClient> captors;
    for (int i = 0; i < kCaptorRooms; ++i) {
        RawClient& captor = captors.emplace_back(*way, wire::Channel::Rooms);
        // Requests are numbered from 1 on each link: the greeting is 1 and the room is 2, hence
        // `answerTo<wire::Joined>(2)` below.
        captor.send(wire::Hello{"1"});
        rooms::RoomOptions named = group;
        named.name = fmt::format(" {:02}", i);
        captor.send(wire::CreateRoom{named});
    }
    // A silent peer is dropped within ten seconds, and the joiners below take time, so the captors
    // ping before each one to keep their rooms.
    const auto keepUp = [&] {
        for (RawClient& captor : captors) captor.send(wire::Ping{});
    };
    bed.until("the captors' rooms", [&] {
        return std::ranges::all_of(captors,
                                   [](RawClient& captor) { return captor.take() && captor.answerTo<wire::Joined>(2); });
    });
    // The names with a leading space, " 00" to " 15", were meant to sort first; public rooms get
    // the server's names instead.
    for (const RawClient& captor : captors) EXPECT_FALSE(captor.answerTo<wire::Joined>(2)->room.name.starts_with(" "));

    ServiceUser& host = bed.guest();
    host.rooms().createRoom(group);
    bed.hear(host, "joined");
    const std::string hostRoom = host.rooms().room()->name;

    ServiceUser& looker = bed.guest();
    looker.rooms().joinLobby("Road");
    bed.hear(looker, "lobby");
    std::vector<std::string> listed;
    for (const rooms::Room& room : looker.rooms().roomList()) listed.push_back(room.name);
    EXPECT_THAT(listed, testing::Contains(hostRoom));

    // Were the 17 rooms equally likely, the host would get about 40 / 17, or two joiners. With an
    // even chance for each device it gets about 20, and the bounds of 10 and 30 leave room for
    // luck.
    int withHost = 0;
    for (int i = 0; i < kJoiners; ++i) {
        keepUp();
        ServiceUser& joiner = bed.guest();
        joiner.rooms().joinRandomRoom("Road", {{"type", "Group"}}, 4);
        bed.hear(joiner, "joined");
        // This refers into the joiner's current room, so it is used before the joiner disconnects.
        const std::string& joined = joiner.rooms().room()->name;
        withHost += joined == hostRoom ? 1 : 0;
        // The captor's oldest room, which each joiner leaves free again.
        const std::string& oldest = captors.front().answerTo<wire::Joined>(2)->room.name;
        EXPECT_TRUE(joined == hostRoom || joined == oldest) << joined;
        // Giving the seat back lets the next joiner meet the same choice of rooms.
        joiner.rooms().disconnect();
        bed.hear(joiner, "disconnected");
    }
    // Each of the two devices has an even chance, so about half of the joiners find the host.
    EXPECT_GE(withHost, kJoiners / 4);
    EXPECT_LE(withHost, kJoiners * 3 / 4);
}

TEST(Rooms, AFewAddressesOrOneNetworkCannotHoldEveryPlace) {
    ServiceBed bed;
    // Ten addresses of a hundred links each, then five households of one IPv6 network.
    std::vector<std::unique_ptr<wire::Transport>> ways;
    for (int i = 0; i < 10; ++i) ways.push_back(bed.transport());
    for (int i = 0; i < 5; ++i) ways.push_back(std::make_unique<server::MemoryTransport>(*bed.local, "2001:db8:1::"));
    std::deque<RawClient> links;
    std::vector<std::pair<size_t, int>> hellos;
    for (size_t way = 0; way < ways.size(); ++way)
        for (int i = 0; i < (way < 10 ? 100 : 17); ++i)
            hellos.emplace_back(way, links.emplace_back(*ways[way], wire::Channel::Rooms).send(wire::Hello{"1"}));
    bed.until("every answer", [&] {
        return std::ranges::all_of(links, [](RawClient& link) { return link.take() && !link.answers.empty(); });
    });
    // `links` and `hellos` grew together, so index i means the same link in both. An admitted
    // greeting is answered with `Done`, a refused one with an error.
    std::vector<int> placesByWay(ways.size());
    for (size_t i = 0; i < links.size(); ++i) placesByWay[hellos[i].first] += links[i].answerTo<Done>(1) ? 1 : 0;
    EXPECT_THAT(std::span{placesByWay}.first(10), testing::Each(16));
    EXPECT_THAT(std::span{placesByWay}.last(5), testing::Each(testing::Le(16)));
    // By address alone the five households could hold 5 * 16 = 80 places; the share of their
    // network stops them at 64. With the ten full addresses that makes 224 places, and the
    // stranger below must still get in.
    EXPECT_EQ(std::accumulate(placesByWay.begin() + 10, placesByWay.end(), 0), 64);

    ServiceUser& household = bed.stranger();
    household.rooms().connect("1");
    bed.until("an outcome", [&] { return !household.heard.empty(); });
    EXPECT_THAT(household.heard, ElementsAre("master"));
}

TEST(Rooms, APlayerRefusedAPlaceIsToldWhoseShareIsFullAndWhenToTryAgain) {
    ServiceBed bed;
    std::vector<std::unique_ptr<wire::Transport>> ways;
    std::deque<RawClient> links;
    // Greets on a new link and tells the refusal's text, or "admitted". The link stays in `links`,
    // so an admitted one goes on holding its place.
    const auto hello = [&](wire::Transport& way) {
        RawClient& link = links.emplace_back(way, wire::Channel::Rooms);
        link.send(wire::Hello{"1"});
        bed.until("the answer", [&] { return !link.take() || !link.answers.empty(); });
        const auto* refusal = link.answerTo<ServiceError>(1);
        return refusal ? refusal->message : "admitted";
    };
    // An `ASSERT` in here leaves only this lambda, not the test around it.
    const auto fill = [&](wire::Transport& way) {
        for (int i = 0; i < 16; ++i) ASSERT_EQ(hello(way), "admitted");
    };
    fill(*ways.emplace_back(bed.transport()));
    EXPECT_EQ(hello(*ways.back()),
              "The players of this address hold all its places; try again when one of them has left");
    // Four households of 16 fill the 64 places of the network. The fifth has none of its own
    // address's places in use, so its refusal must name the network.
    for (int household = 0; household < 4; ++household)
        fill(*ways.emplace_back(std::make_unique<server::MemoryTransport>(*bed.local, "2001:db8:1::")));
    EXPECT_EQ(hello(*ways.emplace_back(std::make_unique<server::MemoryTransport>(*bed.local, "2001:db8:1::"))),
              "The players of this address's network hold all its places; try again when one of them has left");
}

TEST(Rooms, ARoomIsFoundWhileItIsOpenVisibleAndHasASeatWhoeverItsMasterIs) {
    ServiceBed bed;
    ServiceUser& host = bed.guest();
    host.rooms().createRoom(
        {.lobby = "Road", .seats = 3, .properties = {{"type", "Group"}}, .listedProperties = {"type"}});
    bed.hear(host, "joined");
    // Returns the guest, who stays in the room after a successful join and keeps the seat.
    const auto tryJoin = [&](const char* outcome) -> ServiceUser& {
        ServiceUser& user = bed.guest();
        user.rooms().joinRandomRoom("Road", {{"type", "Group"}}, 3);
        bed.until("an outcome", [&] { return !user.heard.empty(); });
        EXPECT_THAT(user.heard, ElementsAre(outcome));
        return user;
    };
    const auto listed = [&] {
        ServiceUser& looker = bed.guest();
        looker.rooms().joinLobby("Road");
        bed.hear(looker, "lobby");
        return looker.rooms().roomList().size();
    };

    ServiceUser& first = tryJoin("joined");
    // One of three seats is still free, so the failure below can come only from the closed room.
    host.rooms().setRoomOpen(false);
    // The change travels on the host's link and the next join on another, so nothing orders the
    // two but time.
    bed.pass(100ms);
    tryJoin("random failed");
    host.rooms().setRoomOpen(true);
    bed.pass(100ms);
    ServiceUser& second = tryJoin("joined");
    tryJoin("random failed");

    // Both earlier players go, which leaves player 3 as master of a room that must still be found.
    first.rooms().leaveRoom();
    host.rooms().leaveRoom();
    bed.hear(second, "1 left");
    tryJoin("joined");
    EXPECT_EQ(listed(), 1U);
    // This works only if mastery has passed on. Two of three seats are taken and the room is open,
    // so being hidden is all that can turn the next guest away.
    second.rooms().setRoomVisible(false);
    bed.pass(100ms);
    tryJoin("random failed");
    EXPECT_EQ(listed(), 0U);
}

/// Links that are each in a room of their own, made with `options` from `addresses` addresses of 16 links each.
std::deque<RawClient> holdRooms(ServiceBed& bed, int addresses, const rooms::RoomOptions& options) {
    std::deque<RawClient> holders;
    for (int address = 0; address < addresses; ++address) {
        const auto way = bed.transport();
        for (int i = 0; i < 16; ++i) {
            RawClient& holder = holders.emplace_back(*way, wire::Channel::Rooms);
            holder.send(wire::Hello{"1"});
            holder.send(wire::CreateRoom{options});
        }
    }
    // The rooms last while the caller keeps the returned links, even if it never uses them again.
    bed.until("the rooms", [&] {
        return std::ranges::all_of(holders,
                                   [](RawClient& holder) { return holder.take() && holder.answerTo<wire::Joined>(2); });
    });
    return holders;
}

/// Sends them all at once; false when the link was dropped before every answer came.
bool allAnswered(ServiceBed& bed, const std::vector<wire::Request::Body>& requests) {
    const auto way = bed.transport();
    RawClient asker{*way, wire::Channel::Rooms};
    asker.send(wire::Hello{"1"});
    for (const wire::Request::Body& request : requests) asker.send(request);
    // The greeting is answered too, so the count of answers meets the number of the last request.
    // A dropped link ends the wait as well.
    bed.until("the answers", [&] { return !asker.take() || std::ssize(asker.answers) == asker.lastRequest; });
    return !asker.ended;
}

TEST(Rooms, ListsAndRandomJoinsLookAtFewRoomsAndTheirAskersPayForThose) {
    ServiceBed bed;
    // Rooms that no random join can enter, and rooms that one may enter but that fit no honest wish.
    const auto locked = holdRooms(bed, 8, {.lobby = "Moon", .seats = 4, .properties = {{"password", "sesame"}}});
    const auto odd =
        holdRooms(bed, 8, {.lobby = "Road", .seats = 4, .properties = {{"type", "Odd"}}, .listedProperties = {"type"}});
    // Neither lobby has a room of this type, so no join succeeds; the two differ only in whether
    // the 128 rooms there must be looked at.
    const wire::JoinRandomRoom intoMoon{"Moon", {{"type", "Group"}}, 4};
    const wire::JoinRandomRoom intoRoad{"Road", {{"type", "Group"}}, 4};

    std::vector<wire::Request::Body> inLockedLobby(1000, intoMoon);
    inLockedLobby.insert(inLockedLobby.end(), 100, wire::ListRooms{"Moon"});
    EXPECT_TRUE(allAnswered(bed, inLockedLobby)) << "joins and lists cost the same however many rooms a lobby has";
    EXPECT_FALSE(allAnswered(bed, std::vector<wire::Request::Body>(1000, intoRoad)))
        << "a join pays for the rooms that it looks at";
}

TEST(Rooms, ALongPropertyOrPasswordIsRefused) {
    ServiceBed bed;
    const auto way = bed.transport();
    RawClient client{*way, wire::Channel::Rooms};
    client.send(wire::Hello{"1"});
    const std::string longest(64, 'a');
    const std::string tooLong(65, 'a');
    // Each request is paired with whether its lengths are allowed: 64 characters pass and 65 do
    // not, for a property's name, its value, a listed name and a password alike.
    const std::vector<std::pair<wire::Request::Body, bool>> cases{
        {wire::CreateRoom{{.properties = {{"password", tooLong}}}}, false},
        {wire::CreateRoom{{.properties = {{tooLong, "Road"}}}}, false},
        {wire::CreateRoom{{.listedProperties = {tooLong}}}, false},
        {wire::JoinRoom{"den", tooLong}, false},
        {wire::JoinRandomRoom{"Road", {{"type", tooLong}}, 4}, false},
        {wire::JoinRandomRoom{"Road", {{longest, longest}}, 4}, true},
        {wire::JoinRoom{"den", longest}, true},
        {wire::CreateRoom{{.properties = {{longest, longest}, {"password", longest}}, .listedProperties = {longest}}},
         true},
    };
    for (const auto& [request, allowed] : cases) {
        const int id = client.send(request);
        bed.until("the answer", [&] { return !client.take() || client.answers.contains(id); });
        const auto* refusal = client.answerTo<ServiceError>(id);
        // Only `InvalidParams` counts as a refusal for length. A permitted request may still fail
        // otherwise, as when no room fits.
        EXPECT_EQ(refusal && refusal->number == ServiceError::InvalidParams, !allowed) << id;
    }
}

TEST(Rooms, APrivateRoomKeepsItsChosenNameOnlyWhileItStaysPrivate) {
    ServiceBed bed;
    const auto way = bed.transport();
    RawClient captor{*way, wire::Channel::Rooms};
    captor.send(wire::Hello{"1"});
    captor.send(wire::CreateRoom{{.name = " 00", .lobby = "Road", .visible = false}});
    // A private room may choose its name; showing it now would bring the chosen " 00" into the
    // public list, so the request is refused and the room stays hidden.
    const int shown = captor.send(wire::RoomAccess{.open = true, .visible = true});
    bed.until("the answer", [&] { return !captor.take() || captor.answers.contains(shown); });
    EXPECT_TRUE(captor.answerTo<ServiceError>(shown));

    ServiceUser& looker = bed.guest();
    looker.rooms().joinLobby("Road");
    bed.hear(looker, "lobby");
    EXPECT_TRUE(looker.rooms().roomList().empty());
    looker.rooms().joinRandomRoom("Road", {}, 0);
    bed.hear(looker, "random failed");
    captor.send(wire::Ping{});
}

TEST(Rooms, OfflineModeIsARoomOfOneThatDisconnectingEnds) {
    ServiceBed bed;
    ServiceUser& user = bed.stranger();
    user.rooms().setOfflineMode(true);
    EXPECT_TRUE(user.rooms().connected() && user.rooms().isMaster());
    EXPECT_THAT(user.rooms().players(), ElementsAre(user.rooms().localPlayerId()));
    // Offline there is nobody to send to: the event names player 1 as its target, yet the lines
    // checked at the end hold no event.
    user.rooms().raiseEvent(1, 0, {.targets = {1}});
    bed.pass(1s);
    user.rooms().disconnect();
    EXPECT_FALSE(user.rooms().offlineMode() || user.rooms().connected() || user.rooms().room());
    EXPECT_THAT(bed.hear(user, "disconnected"), ElementsAre("master", "disconnected"));
}

TEST(Rooms, AnIdlePeerStaysAndASilentOneIsDroppedWithinTenSeconds) {
    ServiceBed bed;
    auto [first, second] = seat<2>(bed);
    bed.pass(60s);
    EXPECT_THAT(first->heard, ElementsAre());
    // From here on nothing gets through on this link. Both ends must notice: the other player
    // hears a departure, and the cut-off one "lost" and then "disconnected".
    second->link().reach = Reach::Silent;
    bed.pass(10s);
    EXPECT_THAT(first->heard, ElementsAre("2 left"));
    EXPECT_THAT(second->heard, ElementsAre("lost", "disconnected"));
}

TEST(Rooms, ALossyLinkLosesOnlyUnreliableEvents) {
    ServiceBed bed;
    auto [first, second] = seat<2>(bed);
    // A loss of 1 drops every unreliable message. After 200 ms nothing can have arrived over a
    // delay of 300 ms; later the reliable event comes alone.
    second->link() = {.delay = 300ms, .unreliableLoss = 1};
    first->rooms().raiseEvent(1, 0, {.reliable = false});
    first->rooms().raiseEvent(2, 0);
    bed.pass(200ms);
    EXPECT_THAT(second->heard, ElementsAre());
    EXPECT_THAT(bed.hear(*second, "event 2 from 1"), ElementsAre("event 2 from 1"));
}

}  // namespace
}  // namespace varlo::test
