/*
 * Plays private matches between friends: ada picks friends and a course, her device makes a hidden
 * room, and the invited join through the popup, the lobby's list of matches or the one on the home
 * screen. The fixture makes ada and bob friends before each of its tests; invite() carries ada
 * from the lobby into the room, and bobPlays() puts bob in another match first. Other tests break
 * that path by removing the room, answering too late or starting another match in the same frame,
 * and then check that nobody is left in a wrong room or behind a stale popup.
 */
#include "engine/ui/inspect.h"
#include "game/match/records/level_info.h"
#include "game/net/lobby/one_on_one_lobby_input_handler.h"
#include "game/net/network_parts.h"
#include "game/net/popups/join_game_panel_handler.h"
#include "journeys/online/online_test.h"

namespace varlo::test {
namespace {

using testing::ElementsAre;

class PrivateMatch : public OnlineTest {
protected:
    // Befriends ada over the network: she asks by name, the request gets half a second to arrive,
    // and the other player accepts. The second wait lets the acceptance reach ada, as a friend who
    // has not accepted cannot be picked.
    Device& friendOfAda(const std::string& name) {
        Device& other = player(name);
        playerOf(ada).addFriendWithTitleDisplayName(name);
        return other.wait(0.5f).tap("Accept").wait(0.5f);
    }

    static Device& openLobby(Device& device) { return device.tap("PrivateButton").waitScene(scenes::kPrivateLobby); }

    // Expects ada on a screen with PrivateButton and leaves her in the colour room. Friends are
    // tapped in the given order, so a name given twice is tapped off again. The last half second
    // lets the invitations arrive.
    void invite(std::initializer_list<const char*> friends) {
        openLobby(ada);
        for (const char* name : friends) ada.tap(name);
        ada.tap("CourseRoad").tap("Next").waitScene(scenes::kColorSelection).wait(0.5f);
    }

    /// In a running match, solo or against cyd in a public room.
    void bobPlays(bool solo, const std::string& course = "Professional") {
        if (solo) {
            bob.tap("SoloButton").tap("Course" + course).tap("RedButton").tap("Start Solo Game");
            drive::waitForTurn(bob.waitScene(scenes::match(course)));
            return;
        }
        Device& cyd = player("cyd");
        for (Device* each : {&bob, &cyd}) enterRoom(*each, 2, course);
        pickColors({&bob, &cyd});
        start({&bob, &cyd});
    }

    // Declared before bob because members are initialised in this order and friendOfAda already
    // uses ada.
    Device& ada = player("ada");
    Device& bob = friendOfAda("bob");
};

TEST_F(PrivateMatch, FromTheFriendPickerThroughTheInvitationToTheResults) {
    invite({"bob"});
    // Fifteen seconds are longer than it takes a public room, in the pre-game tests, to give an
    // empty seat to a bot.
    EXPECT_TRUE(ada.wait(15).shows("Waiting for players..."));
    EXPECT_EQ(networkOf(ada).seatCount(), 1) << "no bots";
    EXPECT_EQ(bob.textOf("PlayersText"), "@bob, @ada");
    EXPECT_EQ(bob.textOf("CostPanel"), "10");
    EXPECT_FALSE(bob.has("LeavingMatchText"));
    bob.tap("Join now").waitScene(scenes::kColorSelection);

    pickColors({&ada, &bob});
    start({&ada, &bob});
    expectCoins(bob, kPurse - kFee);
    drive::playOut(driver);
    onResults(bob).tap("ContinueButton").waitScene(scenes::kPrivateLobby);
}

TEST_F(PrivateMatch, AFourthFriendReplacesTheFirstAndTheListOfMatchesLeadsIn) {
    Device& cyd = friendOfAda("cyd");
    for (const char* name : {"dee", "eve"}) friendOfAda(name);
    player("fay");
    playerOf(ada).addFriendWithTitleDisplayName("fay");
    // At most three friends stay chosen. Fay has not accepted, so that tap changes nothing; bob,
    // cyd and dee fill the choice, eve pushes out bob, and the second tap on dee removes dee. Cyd
    // and eve remain, and with ada that makes three people in a room of four seats.
    invite({"bob", "cyd", "fay", "dee", "eve", "dee"});
    EXPECT_FALSE(bob.has("Join now") || bob.shows("You're invited"));
    EXPECT_EQ(cyd.textOf("PlayersText"), "@cyd, @eve, @ada");
    EXPECT_EQ(roomsOf(ada).room()->seats, 4);

    openLobby(cyd.tap("Join later")).tap("ActiveMatchesButton").tap("cyd, eve, ada").tap("Join now");
    EXPECT_THAT(seatsOf(cyd.waitScene(scenes::kColorSelection).wait(0.5f)), ElementsAre("ada:-1", "cyd:-1"));
    EXPECT_FALSE(openLobby(bob).tap("ActiveMatchesButton").wait(1).has("PlayerList"));
}

TEST_F(PrivateMatch, AFriendsMatchIsListedOnceHoweverOftenTheListIsAskedFor) {
    Device& cyd = friendOfAda("cyd");
    invite({"bob", "cyd"});
    openLobby(cyd.tap("Join later"));
    // Each press asks for the list again, and JoinLaterButton closes it, so a row added per answer
    // would pile up.
    for (int press = 0; press < 3; ++press) cyd.tap("ActiveMatchesButton").wait(1).tap("JoinLaterButton");
    const std::string list = cyd.tap("ActiveMatchesButton").wait(1).tree();
    const std::string row = R"(PlayerList "bob, cyd, ada")";
    const size_t first = list.find(row);
    // Without this stop a missing row would go unnoticed: npos plus one wraps to 0, and the second
    // search would find nothing either.
    ASSERT_NE(first, std::string::npos) << list;
    EXPECT_EQ(list.find(row, first + 1), std::string::npos) << list;
}

TEST_F(PrivateMatch, TheHomeScreensListLeadsInAndAVanishedRoomSaysSoAndLeavesNothingBehind) {
    Device& cyd = friendOfAda("cyd");
    // The invitation is sent while the guests' games are closed, so they have to find the room in
    // the home screen's list after a restart.
    for (Device* guest : {&bob, &cyd}) guest->quit();
    invite({"bob", "cyd"});
    for (Device* guest : {&bob, &cyd}) guest->start().wait(2).tap("GamesInPlayPanel/PlayerList");
    bob.tap("GamesInPlayPanel/Join now").waitScene(scenes::kColorSelection).wait(0.5f);
    EXPECT_THAT(seatsOf(ada), ElementsAre("ada:-1", "bob:-1"));

    for (Device* each : {&ada, &bob}) each->tap("BackButton").waitScene(scenes::kPrivateLobby);
    cyd.tap("GamesInPlayPanel/Join now").waitText("Game No Longer Exists", 2).tap("OK");
    // Seven seconds give a late timeout popup the chance to appear after the message that was
    // already dismissed.
    EXPECT_FALSE(cyd.wait(7).shows("Game No Longer Exists") || cyd.shows("Can't join"));
    EXPECT_FALSE(cyd.has("PlayerList")) << "the match that has gone";
    cyd.tap("GamesInPlayPanel/Join later");
    cyd.tap("CloseCalendarButton");
    cyd.tap("SoloButton").tap("CourseProfessional").tap("RedButton").tap("Start Solo Game");
    drive::waitForTurn(cyd.waitScene(scenes::match("Professional")));
}

TEST_F(PrivateMatch, AVanishedRoomOrAWrongPasswordEndsInTheErrorPopup) {
    Device& cyd = friendOfAda("cyd");
    openPublicLobby(cyd, "Professional");
    invite({"bob", "cyd"});
    // Changing the password held by the popup makes the room refuse bob, and the player reads the
    // same text as for a room that has gone.
    bob.find<net::JoinGamePanelHandler>("JoinGamePanel(Clone)").matchInfo.password = "guess";
    bob.tap("Join now").waitText("Game No Longer Exists", 2).tap("OK").wait(7);
    EXPECT_FALSE(bob.shows("You're invited") || bob.shows("Can't connect"));
    EXPECT_EQ(ada.logged("Player connected to room"), 0);
    bob.tap("SoloButton").tap("CourseRoad").waitText("Start Solo Game");

    ada.tap("BackButton").waitScene(scenes::kPrivateLobby);
    cyd.tap("Join now").waitText("Game No Longer Exists", 2).tap("OK").wait(1);
    cyd.tap("CourseProfessional").tap("OneOnOneButton").waitText("cyd (HOST)", 2);
}

TEST_F(PrivateMatch, OnlyJoinNowJoinsAndItMayLeaveARunningMatchToDoSo) {
    Device& cyd = friendOfAda("cyd");
    openPublicLobby(bob, "Professional");
    cyd.tap("SoloButton").tap("CourseProfessional").tap("RedButton").tap("Start Solo Game").wait(2);
    invite({"bob", "cyd"});

    // A dropped connection must not end in accepting the invitation: bob stays in the lobby and
    // ada remains alone until the button is pressed.
    roomsOf(bob).disconnect();
    EXPECT_EQ(bob.wait(3).world().sceneName(), scenes::kPublicLobby);
    EXPECT_EQ(networkOf(ada).seatCount(), 1);
    for (Device* guest : {&bob, &cyd}) guest->tap("Join now").waitScene(scenes::kColorSelection).wait(0.5f);
    EXPECT_THAT(seatsOf(cyd), ElementsAre("ada:-1", "bob:-1", "cyd:-1"));
}

class JoinNowAsTheMatchStarts : public PrivateMatch, public testing::WithParamInterface<bool> {
protected:
    // Finds where a finger has to touch the named control, so that a test can press and release in
    // different frames, which a single tap() leaves no room for.
    static Vec2 pointOf(Device& device, std::string_view name) {
        const ui::TapTarget target = ui::findTapTarget(device.context(), name);
        if (!target.point) device.fail(target.problem);
        return *target.point;
    }
};

// Bob holds a finger on Join now while cyd starts their public match. Released during the
// countdown, the press wins: bob moves to ada's room and cyd stays in the colour room. Released in
// the frame that brings the start, the press is registered but the match wins, and bob remains
// with cyd.
TEST_P(JoinNowAsTheMatchStarts, EitherJoinsTheInvitationOrIsLetGo) {
    const bool inTheFrameOfTheStart = GetParam();
    Device& cyd = player("cyd");
    for (Device* each : {&cyd, &bob}) enterRoom(*each, 2);
    pickColors({&cyd, &bob});
    invite({"bob"});

    const Vec2 join = pointOf(bob, "Join now");
    bob.input().fingerDown(0, join);
    cyd.tap("Start Game");
    if (!inTheFrameOfTheStart) {
        bob.input().fingerUp(0, join);
        driver.wait(5);
        EXPECT_THAT(seatsOf(bob), ElementsAre("ada:-1", "bob:-1"));
        EXPECT_EQ(cyd.world().sceneName(), scenes::kColorSelection);
        return;
    }
    // The start that cyd's device sends at the end of the countdown reaches bob's in the next frame.
    driver.waitUntil("the start", [&] { return networkOf(cyd).parts().phase != net::MatchPhase::Gathering; });
    // The checks before and after the single frame prove that the release and the start met in it;
    // had the start come earlier, the rest would be testing some other case.
    ASSERT_EQ(bob.world().sceneName(), scenes::kColorSelection);
    bob.input().fingerUp(0, join);
    driver.frame();
    ASSERT_EQ(bob.reported("Join Now Pressed"), 1);
    ASSERT_EQ(bob.world().sceneName(), scenes::match("Professional")) << "not the frame of the start";

    driver.wait(5);
    ASSERT_NE(roomsOf(bob).room(), nullptr);
    EXPECT_EQ(roomsOf(bob).room()->name, roomsOf(cyd).room()->name);
    EXPECT_THAT(roomsOf(ada).players(), testing::SizeIs(1));
    nudge(cyd);
    drive::waitForTurn(bob);
    expectAgreement({&cyd, &bob});
}

INSTANTIATE_TEST_SUITE_P(, JoinNowAsTheMatchStarts, testing::Bool(),
                         [](const auto& info) { return info.param ? "InTheFrameOfTheStart" : "DuringTheCountdown"; });

// One kind of match that bob can be in when the invitation comes. With aloneInTheRoom, cyd has
// left the paid match, after which its fee is no longer at stake; warning is the exact text the
// popup must show.
struct Leaving {
    bool solo;
    bool aloneInTheRoom;
    const char* warning;
    bool forfeitsFee;
};

class InvitationInAMatch : public PrivateMatch, public testing::WithParamInterface<Leaving> {};

TEST_P(InvitationInAMatch, SaysWhatJoiningLeavesAndThatIsWhatItCosts) {
    const auto [solo, alone, warning, forfeitsFee] = GetParam();
    bobPlays(solo, kPaidCourse);
    if (alone) leaveMatch(driver.device("cyd"));
    invite({"bob"});
    EXPECT_EQ(bob.textOf("LeavingMatchText"), warning);
    bob.tap("Join now").waitScene(scenes::kColorSelection).wait(0.5f);
    EXPECT_THAT(seatsOf(bob), ElementsAre("ada:-1", "bob:-1"));
    // A paid match against cyd costs its 10 coins for good. When cyd has gone the fee comes back,
    // and a solo match never took one, so both of those end at the full purse.
    expectCoins(bob, forfeitsFee ? kPurse - kFee : kPurse);
}

INSTANTIATE_TEST_SUITE_P(
    , InvitationInAMatch,
    testing::Values(Leaving{false, false, "Joining leaves the match you are playing, and its fee of 10 coins.", true},
                    Leaving{false, true, "Joining leaves the match you are playing.", false},
                    Leaving{true, false, "Joining leaves the match you are playing.", false}),
    [](const auto& info) { return info.param.solo             ? "Solo"
                                  : info.param.aloneInTheRoom ? "LeftAlone"
                                                              : "Paid"; });

class StoreInAMatch : public PrivateMatch, public testing::WithParamInterface<bool> {};

TEST_P(StoreInAMatch, BackLeadsToTheScreenBeforeTheMatch) {
    const bool solo = GetParam();
    constexpr const char* kDearCourse = "Beach";
    // Ada has to afford the course herself, or she would get no room to invite bob to; bob gets
    // nothing extra and so meets the offer to buy coins.
    playerOf(ada).addCoins(match::LevelInfo::roomPriceOf(kDearCourse));
    bobPlays(solo);
    openLobby(ada).tap("bob").tap("Course" + std::string{kDearCourse}).tap("Next");
    ada.waitScene(scenes::kColorSelection).wait(0.5f);
    bob.tap("Join now").tap("BuyMoreButton").waitScene(scenes::kStore);
    // Back must not return to the match bob was playing but to the screen it was started from.
    bob.tap("BackButton").waitScene(solo ? scenes::kHome : scenes::kPublicLobby).wait(0.5f);
    if (!solo) bob.tap("CourseProfessional").tap("OneOnOneButton").waitScene(scenes::kColorSelection);
}

INSTANTIATE_TEST_SUITE_P(, StoreInAMatch, testing::Bool(),
                         [](const auto& info) { return info.param ? "Solo" : "Public"; });

TEST_F(PrivateMatch, NextAsksForACourseAndAFriendBeforeItMakesARoom) {
    openLobby(ada).tap("Next").waitText("Tap the course").tap("OK");
    ada.tap("CourseRoad").tap("Next").waitText("Tap the friend").tap("OK").wait(7);
    EXPECT_EQ(roomsOf(ada).room(), nullptr);
    EXPECT_FALSE(ada.shows("Tap the friend") || ada.shows("Waiting for players"));
    ada.tap("bob").tap("Next").waitScene(scenes::kColorSelection);
    EXPECT_EQ(roomsOf(ada).room()->seats, 2);
}

TEST_F(PrivateMatch, AFriendDroppedFromTheChoiceWhileTheRoomIsMadeIsStillInvitedToIt) {
    Device& cyd = friendOfAda("cyd");
    ada.network().delay = 200ms;
    openLobby(ada).tap("bob").tap("cyd").tap("CourseRoad").tap("Next");
    // Cyd was tapped last, so pop_back drops cyd from the choice after Next but before the answer
    // on the 200 ms link. Seats and invitations must follow the choice as it stood at Next: two
    // friends, a group room of four seats, and cyd invited.
    ada.find<net::OneOnOneLobbyInputHandler>("InputHandler").selectedPlayerIDs.pop_back();
    ada.waitScene(scenes::kColorSelection).wait(1);
    EXPECT_EQ(roomsOf(ada).room()->seats, 4);
    for (Device* guest : {&bob, &cyd}) {
        EXPECT_EQ(guest->textOf("CourseText"), "Road · Group") << guest->name();
        EXPECT_EQ(guest->textOf("PlayersText"), "@bob, @cyd, @ada") << guest->name();
    }
    cyd.tap("Join now").waitScene(scenes::kColorSelection).wait(0.5f);
    EXPECT_THAT(seatsOf(ada), ElementsAre("ada:-1", "cyd:-1"));
}

TEST_F(PrivateMatch, AListedMatchThatHasGoneSaysSoAndTheLobbyGoesOn) {
    invite({"bob"});
    openLobby(bob.tap("Join later")).tap("ActiveMatchesButton").tap("bob, ada");
    ada.tap("BackButton").waitScene(scenes::kPrivateLobby).wait(0.5f);
    bob.tap("GamesInPlayPanel/Join now").waitText("Game No Longer Exists", 2).tap("OK");
    EXPECT_FALSE(bob.wait(7).shows("no longer exists") || bob.has("RoomRequestFailedPopup"));
    bob.tap("GamesInPlayPanel/Join later").tap("ada").tap("CourseRoad").tap("Next").waitScene(scenes::kColorSelection);
}

TEST_F(PrivateMatch, ARoomMadeAfterNextGaveUpWaitingIsLeftAndInvitesNobody) {
    openLobby(ada).wait(1).tap("bob").tap("CourseRoad");
    // Records the rooms ada enters from here on, so it has to exist before Next.
    const RoomsEntered made{ada};
    // Slow enough that the lobby gives up before the room comes, yet the answer still arrives
    // during the twelve-second wait below.
    ada.network().delay = 3450ms;
    ada.tap("Next").waitText("Can't make a room", 7);
    EXPECT_TRUE(ada.shows("did not answer in time"));
    ada.tap("OK").wait(12);

    // One entry with no current room afterwards means that ada did get in late and left again.
    ASSERT_EQ(made.entered.size(), 1) << "the late answer";
    EXPECT_EQ(ada.world().sceneName(), scenes::kPrivateLobby);
    EXPECT_EQ(roomsOf(ada).room(), nullptr);
    EXPECT_FALSE(bob.has("JoinGamePanel(Clone)") || bob.has("PlayerList"));
    ada.network().delay = 0s;
    EXPECT_FALSE(serverStillHas(bob, made.entered.front()));
    ada.tap("Next").waitScene(scenes::kColorSelection);
}

TEST_F(PrivateMatch, AListedMatchReachedAfterTheHomeScreenGaveUpWaitingIsNotJoined) {
    bob.quit();
    invite({"bob"});
    bob.start().wait(2).tap("GamesInPlayPanel/PlayerList");
    bob.network().delay = 1500ms;
    bob.tap("GamesInPlayPanel/Join now").waitText("Can't join", 7);
    EXPECT_TRUE(bob.shows("did not answer in time"));
    bob.tap("OK").wait(12);

    EXPECT_EQ(bob.world().sceneName(), scenes::kHome);
    EXPECT_EQ(roomsOf(bob).room(), nullptr);
    EXPECT_THAT(roomsOf(ada).players(), testing::SizeIs(1));
    bob.network().delay = 0s;
    bob.tap("GamesInPlayPanel/Join now").waitScene(scenes::kColorSelection);
}

TEST_F(PrivateMatch, AnInvitationReachedAfterThePopupGaveUpWaitingIsNotJoined) {
    invite({"bob"});
    bob.network().delay = 1500ms;
    bob.tap("Join now").waitText("Can't join", 7);
    EXPECT_TRUE(bob.shows("did not answer in time"));
    // The late answer comes while the player reads why the popup gave up.
    bob.wait(8);
    EXPECT_TRUE(bob.shows("Can't join"));
    EXPECT_EQ(roomsOf(bob).room(), nullptr);
    EXPECT_THAT(roomsOf(ada).players(), testing::SizeIs(1));
    bob.tap("OK").wait(12);

    EXPECT_FALSE(bob.has("JoinGamePanel(Clone)"));
    EXPECT_EQ(bob.world().sceneName(), scenes::kHome);
    EXPECT_EQ(roomsOf(bob).room(), nullptr);
    EXPECT_THAT(roomsOf(ada).players(), testing::SizeIs(1));
}

TEST_F(PrivateMatch, NextAgainAtOnceAfterGivingUpInvitesToTheNewRoomAlone) {
    openLobby(ada).wait(1).tap("bob").tap("CourseRoad");
    const RoomsEntered made{ada};
    ada.network().delay = 3450ms;
    ada.tap("Next").waitText("Can't make a room", 7);
    // The link gets better just as the player tries again, before the first room has come.
    ada.network().delay = 1s;
    ada.tap("OK").tap("Next").waitScene(scenes::kColorSelection, 10).wait(1);

    // Both rooms were made: the abandoned one first, then the one for the second press. Ada must
    // end in the later one, and the server must have dropped the earlier.
    ASSERT_EQ(made.entered.size(), 2);
    EXPECT_EQ(roomsOf(ada).room()->name, made.entered.back().name);
    EXPECT_FALSE(serverStillHas(player("cyd"), made.entered.front())) << "the room that was given up";
    bob.waitText("invites you", 5);
    EXPECT_EQ(bob.find<net::JoinGamePanelHandler>("JoinGamePanel(Clone)").matchInfo.name, made.entered.back().name);
    bob.tap("Join now").waitScene(scenes::kColorSelection).wait(2);
    EXPECT_THAT(seatsOf(ada), ElementsAre("ada:-1", "bob:-1"));
}

TEST_F(PrivateMatch, JoinNowAgainAtOnceAfterTheHomeScreenGaveUpJoinsAndKeepsTheList) {
    bob.quit();
    invite({"bob"});
    bob.start().wait(2).tap("GamesInPlayPanel/PlayerList");
    bob.network().delay = 1500ms;
    bob.tap("GamesInPlayPanel/Join now").waitText("Can't join", 7);
    // The link is as slow as when the first try failed, so this try has to succeed at the same
    // delay, and a late answer to the first must not spoil it.
    bob.tap("OK").tap("GamesInPlayPanel/Join now").wait(7);

    EXPECT_FALSE(bob.shows("Game No Longer Exists") || bob.shows("Can't join"));
    ASSERT_EQ(bob.world().sceneName(), scenes::kColorSelection);
    EXPECT_THAT(seatsOf(ada), ElementsAre("ada:-1", "bob:-1"));
}

TEST_F(PrivateMatch, AFriendsMatchFoundGoneLeavesTheList) {
    Device& cyd = friendOfAda("cyd");
    invite({"bob", "cyd"});
    for (Device* guest : {&bob, &cyd}) openLobby(guest->tap("Join later")).tap("ActiveMatchesButton").wait(1);
    ada.tap("BackButton").waitScene(scenes::kPrivateLobby).wait(1);

    bob.tap("bob, cyd, ada").tap("GamesInPlayPanel/Join now").waitText("Game No Longer Exists", 2).tap("OK");
    EXPECT_FALSE(bob.wait(0.5f).has("PlayerList")) << "found gone by joining";
    cyd.tap("JoinLaterButton").tap("ActiveMatchesButton").wait(1);
    EXPECT_FALSE(cyd.has("PlayerList")) << "found gone in the records";
    EXPECT_TRUE(cyd.shows("None of your friends"));
}

TEST_F(PrivateMatch, TheHomeScreenNamesTheMembersAsTheLobbyDoes) {
    friendOfAda("cyd");
    bob.quit();
    invite({"bob", "cyd"});
    bob.start().wait(2);
    EXPECT_EQ(bob.textOf("PlayerList"), "bob, cyd, ada");
}

TEST(PrivateRoom, ItsNameAndPasswordDoNotFollowFromTheSeed) {
    std::set<std::string> texts;
    // Each run has a driver of its own that starts from the same state. Name and password from two
    // runs make four different texts; were they drawn from the seeded generator, the runs would
    // repeat each other and the set would hold two.
    for (int run = 0; run < 2; ++run) {
        drive::Driver driver;
        Device& ada = driver.regular("ada");
        Device& bob = driver.regular("bob");
        befriend(ada, bob);
        ada.tap("PrivateButton").tap(playerOf(bob).playerName).tap("CourseProfessional").tap("Next");
        ada.waitScene(scenes::kColorSelection);
        const rooms::Room& room = *roomsOf(ada).room();
        texts.insert({room.name, room.properties.at("password")});
        EXPECT_FALSE(room.visible);
        EXPECT_EQ(ada.logged(room.properties.at("password")), 0);
    }
    EXPECT_THAT(texts, testing::AllOf(testing::SizeIs(4), testing::Each(testing::MatchesRegex("[a-zA-Z0-9]{8}"))));
}

}  // namespace
}  // namespace varlo::test
