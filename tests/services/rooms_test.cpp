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
    for (ServiceUser*& player : players) {
        player = &bed.guest();
        if (player == players[0]) player->rooms().createRoom({.name = "room", .seats = 4});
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

    const auto tryJoin = [&](const char* version, const char* lobby, const char* type, int seats, const char* outcome) {
        ServiceUser& user = guest(version);
        user.rooms().joinRandomRoom(lobby, {{"type", type}}, seats);
        until("an outcome", [&] { return !user.heard.empty(); });
        EXPECT_THAT(user.heard, ElementsAre(outcome)) << version << lobby << type << seats;
    };
    tryJoin("2", "Road", "1v1", 2, "random failed");
    tryJoin("1", "Moon", "1v1", 2, "random failed");
    tryJoin("1", "Road", "Group", 2, "random failed");
    tryJoin("1", "Road", "1v1", 4, "random failed");
    tryJoin("1", "Road", "1v1", 2, "joined");
    tryJoin("1", "Road", "1v1", 2, "random failed");
    EXPECT_THAT(host.rooms().players(), ElementsAre(1, 2));
}

TEST_P(RoomContract, APasswordIsCheckedByTheServerAndNeverListed) {
    const rooms::RoomOptions options{.name = "den",
                                     .properties = {{"password", "sesame"}, {"level", "Moon"}},
                                     .listedProperties = {"password", "level"}};
    ServiceUser& host = guest();
    host.rooms().createRoom(options);
    hear(host, "joined");

    ServiceUser& other = guest();
    other.rooms().joinLobby();
    hear(other, "lobby");
    EXPECT_EQ(other.rooms().roomList().at(0).properties, (rooms::Properties{{"level", "Moon"}}));
    other.rooms().createRoom(options);
    other.rooms().joinRandomRoom("", {}, 0);
    other.rooms().joinRoom("den", "guess");
    other.rooms().joinRoom("den", "sesame");
    EXPECT_THAT(hear(other, "joined"), ElementsAre("create failed", "random failed", "join failed", "joined"));
    EXPECT_EQ(other.rooms().room()->properties, options.properties);
}

TEST_P(RoomContract, EventsKeepTheirContentAndReachOnlyThoseTheyAreFor) {
    auto [first, second, third] = seat<3>(*this);
    const Value content = Value::List{-7, 2.0f, "é", Value::Ints{1, 2}, Value::Floats{0.1f}, Value::Ints{}, Value{}};
    second->rooms().raiseEvent(1, content);
    second->rooms().raiseEvent(2, 0, {.masterOnly = true});
    second->rooms().raiseEvent(3, 0, {.reliable = false, .targets = {3}});
    second->rooms().raiseEvent(4, 0, {.targets = {1, 2, 3}});

    EXPECT_THAT(hear(*first, "event 4 from 2"), ElementsAre("event 1 from 2", "event 2 from 2", "event 4 from 2"));
    EXPECT_THAT(hear(*second, "event 4 from 2"), ElementsAre("event 4 from 2"));
    EXPECT_THAT(hear(*third, "event 4 from 2"), ElementsAre("event 1 from 2", "event 3 from 2", "event 4 from 2"));
    EXPECT_TRUE(third->contents.at(0) == content);
}

TEST_P(RoomContract, ANewcomerGetsTheCacheWithoutWhatWasRemovedOrLeftBehind) {
    auto [first, second] = seat<2>(*this);
    first->rooms().raiseEvent(1, 0, {.caching = Caching::Add});
    first->rooms().raiseEvent(2, 0, {.caching = Caching::Add});
    first->rooms().raiseEvent(1, 0, {.caching = Caching::Remove});
    first->rooms().raiseEvent(3, 0);
    hear(*second, "event 3 from 1");
    second->rooms().raiseEvent(4, 0, {.caching = Caching::Add});
    second->rooms().disconnect();
    EXPECT_THAT(hear(*first, "2 left"), ElementsAre("event 4 from 2", "2 left"));

    ServiceUser& late = guest();
    late.rooms().joinRoom("room", "");
    late.rooms().leaveRoom();
    EXPECT_THAT(hear(late, "left"), ElementsAre("joined", "event 2 from 1", "left"));
}

TEST_P(RoomContract, OnlyTheMasterDropsAndClosesAndTheNextInLineTakesOver) {
    auto [first, second, third] = seat<3>(*this);
    third->rooms().dropPlayer(2);
    third->rooms().raiseEvent(1, 0);
    EXPECT_THAT(hear(*second, "event 1 from 3"), ElementsAre("event 1 from 3"));

    first->rooms().leaveRoom();
    EXPECT_THAT(hear(*second, "1 left"), ElementsAre("2 is master", "1 left"));
    second->rooms().setRoomOpen(false);
    second->rooms().dropPlayer(3);
    hear(*third, "left");
    EXPECT_TRUE(third->rooms().connected());
    third->rooms().joinRoom("room", "");
    hear(*third, "join failed");
}

TEST(Rooms, OfflineModeIsARoomOfOneThatDisconnectingEnds) {
    ServiceBed bed;
    ServiceUser& user = bed.stranger();
    user.rooms().setOfflineMode(true);
    EXPECT_TRUE(user.rooms().connected() && user.rooms().isMaster());
    EXPECT_THAT(user.rooms().players(), ElementsAre(user.rooms().localPlayerId()));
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
    second->link().reach = Reach::Silent;
    bed.pass(10s);
    EXPECT_THAT(first->heard, ElementsAre("2 left"));
    EXPECT_THAT(second->heard, ElementsAre("lost", "disconnected"));
}

TEST(Rooms, ALossyLinkLosesOnlyUnreliableEvents) {
    ServiceBed bed;
    auto [first, second] = seat<2>(bed);
    second->link() = {.delay = 300ms, .unreliableLoss = 1};
    first->rooms().raiseEvent(1, 0, {.reliable = false});
    first->rooms().raiseEvent(2, 0);
    bed.pass(200ms);
    EXPECT_THAT(second->heard, ElementsAre());
    EXPECT_THAT(bed.hear(*second, "event 2 from 1"), ElementsAre("event 2 from 1"));
}

}  // namespace
}  // namespace varlo::test
