/*
 * Runs several simulated devices through the colour-selection room that precedes an online match
 * and checks that they agree on seats, colours and who takes part. A test gathers devices in one
 * room, alters a link's delay or reach, and then acts by taps or direct network calls. The waits
 * between those steps decide which messages have arrived and which are still under way. Seats read
 * as a name and a colour index, with -1 for no colour, the host first.
 */
#include "engine/core/random.h"
#include "game/net/protocol/codec.h"
#include "journeys/online/online_test.h"

namespace varlo::test {
namespace {

using testing::ElementsAre;

using PreGameRoom = OnlineTest;

TEST_F(PreGameRoom, TwoWhoJoinTogetherTakeSeatsOfTheirOwn) {
    const Devices all{&enterRoom(player("ada"), 4), &player("bob"), &player("cyd")};
    for (Device* late : {all[1], all[2]}) openPublicLobby(*late, "Professional");
    // Each finds the other already in the room when its screen opens.
    for (Device* late : {all[1], all[2]}) networkOf(*late).joinRandomInternetMatch(4, "Professional", 0);
    driver.wait(1);
    for (int seat = 0; seat < 3; ++seat) {
        EXPECT_THAT(seatsOf(*all[seat]), ElementsAre("ada:-1", "bob:-1", "cyd:-1"));
        // The lists could agree while bob and cyd both took themselves for seat 1, so each
        // device's idea of its own position is checked too.
        EXPECT_EQ(networkOf(*all[seat]).localPlayerPosition, seat);
        EXPECT_TRUE(all[seat]->shows("ada (HOST)"));
    }
}

TEST_F(PreGameRoom, OfTwoWhoWantOneColorAtOnceTheEarlierPlayerGetsIt) {
    const Devices all = gather(4, 4);
    for (Device* each : all) each->network().delay = 150ms;
    all[2]->tap("RedButton");
    // Cyd taps first, yet bob must win on all four devices: the claims cross on the slow links,
    // and position 1 comes before position 2.
    all[1]->tap("RedButton").wait(2);
    for (Device* each : all) EXPECT_THAT(seatsOf(*each), ElementsAre("ada:-1", "bob:1", "cyd:-1", "dee:-1"));
    all[2]->tap("BlueButton").wait(2);
    EXPECT_THAT(seatsOf(*all[0]), ElementsAre("ada:-1", "bob:1", "cyd:3", "dee:-1"));
}

TEST_F(PreGameRoom, AColorLostInAContestIsNotShownAsReadyAndIsFreeOnceTheWinnerMovesOn) {
    const Devices all = gather(4, 4);
    Device& cyd = *all[2];
    Device& dee = *all[3];
    for (Device* each : all) each->network().delay = 150ms;
    cyd.tap("RedButton");
    all[1]->tap("RedButton").wait(2);
    EXPECT_FALSE(cyd.shows("Waiting for host to start")) << "denied";
    EXPECT_TRUE(all[1]->shows("Waiting for host to start"));

    // Bob's move from colour 1 to 2 must free red everywhere; a leftover of cyd's refused claim
    // would show as dee being denied.
    all[1]->tap("GreenButton").wait(2);
    dee.tap("RedButton").wait(2);
    for (Device* each : all) EXPECT_THAT(seatsOf(*each), ElementsAre("ada:-1", "bob:2", "cyd:-1", "dee:1"));
    EXPECT_TRUE(dee.shows("Waiting for host to start"));
}

TEST_F(PreGameRoom, OneWhoGrantsAColorGivesUpItsOwnClaimToIt) {
    const Devices all = gather(3, 4);
    all[1]->network().delay = 200ms;
    all[2]->network().delay = 1s;
    // Ada has granted Bob's claim by the time she makes hers, and both then wait for Cyd.
    all[1]->tap("RedButton").wait(0.25f);
    // Seat order outranks the order of the taps, so ada at position 0 takes colour 1 from bob.
    // Five seconds leave room for answers over cyd's one-second link.
    all[0]->tap("RedButton").wait(5);
    for (Device* each : all) EXPECT_THAT(seatsOf(*each), ElementsAre("ada:1", "bob:-1", "cyd:-1"));
}

TEST_F(PreGameRoom, NoFlurryOfClaimsOverUnevenLinksGivesTwoPlayersOneColor) {
    const Devices all = gather(3, 4);
    Random random{7};
    for (int round = 0; round < 60; ++round) {
        for (Device* each : all) each->network().delay = 20ms * random.integer(0, 12);
        for (int claim = 0; claim < 5; ++claim) {
            net::GameNetworkManager& network = networkOf(*random.pick(all));
            network.onColorSelected(random.integer(0, 4), network.colorFinalizedCallback);
            driver.wait(random.real(0, 0.3f));
        }
        // Devices may differ while claims are under way; two seconds without new ones let
        // everything land before the lists are compared.
        driver.wait(2);
        for (Device* each : all) ASSERT_EQ(seatsOf(*each), seatsOf(*all[0])) << "round " << round;
    }
    for (Device* each : all) EXPECT_EQ(each->logged("Ignored event"), 0);
    EXPECT_EQ(networkOf(*all[0]).getAvailableColors().size(), 1u);
}

TEST_F(PreGameRoom, AClaimDoesNotWaitForSomebodyWhoLeft) {
    const Devices all = gather(3, 4);
    all[2]->network().reach = Reach::Silent;
    // Cyd gives no answer, so the twelve seconds cover the time until the room drops cyd; the list
    // then holds two seats and bob's claim stands.
    all[1]->tap("GreenButton").wait(12);
    EXPECT_THAT(seatsOf(*all[0]), ElementsAre("ada:-1", "bob:2"));
}

TEST_F(PreGameRoom, TheHostNeedsAColorMayCancelAndDropsWhoeverHasNone) {
    const Devices all = gather(3, 4);
    Device& ada = *all[0];
    Device& bob = *all[1];
    bob.tap("RedButton").waitText("Waiting for host to start");
    ada.tap("Start Game").waitText("Pick a color").tap("OK").tap("BlueButton").wait(0.5f).tap("Start Game");
    bob.waitText("Match starts in");
    ada.tap("Cancel").wait(6);
    EXPECT_FALSE(bob.shows("Match starts in"));

    // Cyd never picked a colour, so the start goes ahead with two, and the screen is laid out for
    // two although the room has four seats.
    start({&ada, &bob});
    EXPECT_EQ(ada.reported("Public Started Game: Not All Players Ready"), 1);
    for (Device* each : {&ada, &bob}) EXPECT_TRUE(each->has("OneVsOnePlayerInfoRight(Clone)"));
    expectAgreement({&ada, &bob});
    // The one who was dropped can play again at once, in another room.
    all[2]->waitScene(scenes::kPublicLobby).tap("CourseProfessional").tap("GroupButton").waitText("cyd (HOST)", 2);
}

TEST_F(PreGameRoom, WhenTheHostGoesItsCountdownStopsAndTheNewHostMayStart) {
    const Devices all = gather(3, 4);
    pickColors(all);
    all[0]->tap("Start Game").wait(2).network().reach = Reach::Cut;
    all[0]->waitScene(scenes::kPublicLobby);
    EXPECT_TRUE(all[2]->wait(5).shows("bob (HOST)"));
    EXPECT_FALSE(all[2]->shows("Match starts in"));
    start({all[1], all[2]});
    EXPECT_THAT(seatsOf(*all[2]), ElementsAre("bob:1", "cyd:2"));
    expectAgreement({all[1], all[2]});
}

TEST_F(PreGameRoom, AGuestWhoGoesFreesItsColorAndAHostLeftAloneDoesNotStart) {
    const Devices all = gather(2, 2);
    pickColors(all);
    all[0]->tap("Start Game");
    all[1]->tap("BackButton").waitScene(scenes::kPublicLobby);
    // Red is colour 1, which bob held until leaving; ten seconds then give the countdown time to
    // fire if it had not stopped.
    all[0]->wait(1).tap("RedButton").wait(10);
    EXPECT_EQ(all[0]->world().sceneName(), scenes::kColorSelection);
    // A bot has filled the empty seat by now. The count must hold first, since participant(1)
    // reads the second seat.
    ASSERT_EQ(networkOf(*all[0]).seatCount(), 2);
    EXPECT_TRUE(networkOf(*all[0]).participant(1).isBot);
}

TEST_F(PreGameRoom, SomebodyWhoSlipsInAsTheMatchStartsIsSentBack) {
    Device& cyd = player("cyd");
    openPublicLobby(cyd, "Professional");
    const Devices all = gather(2, 4);
    pickColors(all);
    // The host's half-second delay keeps the start under way while cyd, 4.8 seconds after the tap,
    // enters the room.
    all[0]->network().delay = 500ms;
    all[0]->tap("Start Game").wait(4.8f);
    cyd.tap("GroupButton").waitScene(scenes::kColorSelection).waitScene(scenes::kPublicLobby, 3);
    expectAgreement(all);
    EXPECT_THAT(seatsOf(*all[1]), ElementsAre("ada:0", "bob:1"));
}

TEST_F(PreGameRoom, ARepeatedStartNeitherReloadsNorChargesAgain) {
    const Devices all = startMatch(2, kPaidCourse);
    // Held across the repeated start: a reload would replace the match object and leave this
    // reference empty.
    const Ref game{drive::matchOf(*all[1])};
    roomsOf(*all[0]).raiseEvent(net::StartGameMsg::kRules.code, roomsOf(*all[0]).localPlayerId());
    expectCoins(*all[1], kPurse - kFee);
    EXPECT_TRUE(game);
}

/// A player whose device takes a colour and then never acts on the start.
class Sleeper final : public Component, public rooms::RoomListener {
public:
    void onEvent(uint8_t code, const rooms::Value&, int) override { starts += code == net::StartGameMsg::kRules.code; }
    int starts = 0;
};

TEST_F(PreGameRoom, OneWhoConfirmsTwiceDoesNotStandInForOneWhoNeverDoes) {
    const Devices all = gather(3, 4, kPaidCourse);
    pickColors(all);
    Device& cyd = *all[2];
    // Cyd has already picked a colour and so belongs to the match; with the manager replaced by a
    // counter, no confirmation can come from this device.
    cyd.world().find("ColorSelectionHandler")->setActive(false);
    destroy(networkOf(cyd).object());
    auto& sleeper = cyd.world().create("Sleeper").add<Sleeper>();
    roomsOf(cyd).addListener(sleeper, sleeper);

    start({all[0], all[1]});
    // Counting messages instead of players would take bob's second confirmation for cyd's missing
    // one.
    networkOf(*all[1]).sendMessageConfirmed();
    // The match holds for 18 seconds, ends within the next two and gives the fee back; meanwhile
    // cyd has been sent the start four times.
    EXPECT_TRUE(scenes::isMatch(all[0]->wait(18).world().sceneName()));
    all[0]->waitScene(scenes::kPublicLobby, 2);
    EXPECT_EQ(sleeper.starts, 4);
    expectCoins(*all[0], kPurse);
}

TEST_F(PreGameRoom, WhatArrivesWhileTheMatchLoadsIsPlayedInOrder) {
    const Devices all = gather(3, 4);
    pickColors(all);
    // Cyd's link stalls, and then hears of the start, a hand-over and a leave all in one frame.
    all[0]->tap("Start Game").wait(4);
    all[2]->network().delay = 3s;
    all[0]->waitScene(scenes::match("Professional"));
    all[2]->network().delay = 0s;
    driver.wait(0.2f);
    networkOf(*all[0]).sendPlayerCompletion(0, 1);
    drive::matchOf(*all[0]).endTurn();
    leaveMatch(*all[1]);
    ASSERT_EQ(all[2]->wait(0.2f).world().sceneName(), scenes::kColorSelection);
    all[2]->waitScene(scenes::match("Professional"));
    expectAgreement({all[0], all[2]});
    // Ada ended her turn and bob, who was next, has left, so the turn falls to cyd.
    EXPECT_EQ(turnOf(*all[2]), "cyd");
}

}  // namespace
}  // namespace varlo::test
