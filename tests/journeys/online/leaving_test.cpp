/*
 * Takes players out of online rooms and matches and checks what that does to the turn, the seats
 * and the coins. A player goes by the menu, by a link that is cut or by one that falls silent, and
 * slow links are used to make a leave cross a hand-over or the answer to the fee. The players who
 * stay must agree with each other and play on. With a purse of 100 and a fee of 10, a player who
 * leaves a paid match by choice ends with 90, while one whose link broke is back at 100.
 */
#include "game/match/display/stopwatch.h"
#include "journeys/online/online_test.h"

namespace varlo::test {
namespace {

using testing::ElementsAre;

// The order matters: each value is the player's index in the list of devices and in the table of
// names below. Ada hosts, bob is the one in mid-shot and cyd waits.
enum class Who { Host, Striker, Waiting };
enum class How { Leaves, LinkCut, LinkSilent };

class Departure : public OnlineTest, public testing::WithParamInterface<std::tuple<Who, How>> {
protected:
    // Only the pointer is removed, so the device can still be driven. Afterwards the list holds
    // just the players who stay.
    Device& takeOut(Devices& all) {
        const auto place = all.begin() + static_cast<int>(std::get<Who>(GetParam()));
        Device& gone = **place;
        all.erase(place);
        return gone;
    }

    void depart(Device& device) {
        const How how = std::get<How>(GetParam());
        if (how == How::Leaves) {
            // The way out depends on the scene: a match has an exit dialog, the room before it a
            // back button. The cast gives both branches the same type.
            scenes::isMatch(device.world().sceneName()) ? leaveMatch(device) : void(device.tap("BackButton"));
        } else {
            device.network().reach = how == How::LinkCut ? Reach::Cut : Reach::Silent;
        }
        // Nobody taps anything after the link is lost, so the device has to notice by itself and
        // return to the lobby within 15 s.
        device.waitScene(scenes::kPublicLobby, 15).wait(3);
    }
};

TEST_P(Departure, InMidShotTheOthersPlayOnAndOnlyALostLinkIsRefunded) {
    Devices all = startMatch(3, kPaidCourse);
    // Slow links that lose three in ten unreliable messages, so the agreement below cannot rest on
    // each of them arriving.
    for (Device* each : all) each->network() = {.delay = 50ms, .unreliableLoss = 0.3f};
    nudge(*all[0]);
    drive::stroke(*all[1]);
    // Long enough for the shot to be under way, short enough for the ball still to roll.
    driver.wait(0.3f);
    Device& gone = takeOut(all);
    depart(gone);

    // Who comes next depends on who went, so either of the two will do.
    driver.waitUntil("a turn", [&] { return drive::canStrike(*all[0]) || drive::canStrike(*all[1]); });
    expectAgreement(all);
    EXPECT_EQ(networkOf(*all[0]).seatCount(), 2);
    // The link must work again before the restart, or the server could not be asked for the coins.
    gone.network() = {};
    gone.wait(30).restart().wait(2);
    expectCoins(gone, std::get<How>(GetParam()) == How::Leaves ? kPurse - kFee : kPurse);

    drive::playOut(driver);
    driver.wait(1);
    constexpr int kWelcomeCoins = 30;
    // One ends with 100 - 10 + 20 = 110 and the other with 100 - 10 + 30 = 120. Either may win, so
    // the order is left open.
    EXPECT_THAT((std::vector{playerOf(*all[0]).playerCoins, playerOf(*all[1]).playerCoins}),
                testing::UnorderedElementsAre(kPurse - kFee + 2 * kFee, kPurse - kFee + kWelcomeCoins));
}

// The fee falls due with the match, so whoever goes before it starts keeps the full purse, however
// they go.
TEST_P(Departure, FromThePreGameRoomTheOthersStartWithoutAndNothingIsPaid) {
    Devices all = gather(3, 4, kPaidCourse);
    pickColors(all);
    Device& gone = takeOut(all);
    depart(gone);
    start(all);
    expectAgreement(all);
    EXPECT_EQ(networkOf(*all[0]).seatCount(), 2);
    EXPECT_EQ(playerOf(gone).playerCoins, kPurse);
}

std::string nameOf(const testing::TestParamInfo<Departure::ParamType>& info) {
    constexpr std::array kWho{"Host", "Striker", "Waiting"};
    constexpr std::array kHow{"Leaves", "IsCutOff", "FallsSilent"};
    // Joins the two tables into names such as HostLeaves or WaitingFallsSilent. With at(), a new
    // enumerator without a name throws instead of reading past the end.
    return std::string{kWho.at(static_cast<size_t>(std::get<Who>(info.param)))} +
           kHow.at(static_cast<size_t>(std::get<How>(info.param)));
}

INSTANTIATE_TEST_SUITE_P(, Departure,
                         testing::Combine(testing::Values(Who::Host, Who::Striker, Who::Waiting),
                                          testing::Values(How::Leaves, How::LinkCut, How::LinkSilent)),
                         nameOf);

struct Crossing {
    int leaver;
    const char* reaches;
};

class HandOverCrossingALeave : public OnlineTest, public testing::WithParamInterface<Crossing> {};

// Bob ends his turn before he hears that somebody left, so his message still counts four seats
// while the others count three.
TEST_P(HandOverCrossingALeave, ReachesWhoWasMeantOrElseWhoFollows) {
    Devices all = startMatch(4);
    Device& bob = *all[1];
    drive::matchOf(*all[0]).endTurn();
    drive::waitForTurn(bob);
    // Set only once bob has the turn, so that it holds back the news of the leave and not the turn
    // itself.
    bob.network().delay = 1s;
    leaveMatch(*all[GetParam().leaver]);
    // Proves that the messages do cross: bob must not know of the leave yet.
    ASSERT_EQ(networkOf(bob).seatCount(), 4);
    drive::matchOf(bob).endTurn();

    all.erase(all.begin() + GetParam().leaver);
    expectAgreement(all);
    EXPECT_EQ(turnOf(bob), GetParam().reaches);
}

// Bob always means cyd. If ada leaves, cyd moves from seat 2 to 1 and must still get the turn; if
// cyd leaves, it goes on to dee; if dee leaves, nothing changes for cyd.
INSTANTIATE_TEST_SUITE_P(, HandOverCrossingALeave,
                         testing::Values(Crossing{0, "cyd"}, Crossing{2, "dee"}, Crossing{3, "cyd"}),
                         [](const auto& info) { return fmt::format("OfSeat{}", info.param.leaver); });

using Leaving = OnlineTest;

TEST_F(Leaving, ThePanelsAndTheRunningStopwatchMoveWithTheSeats) {
    // Chosen before the match starts, since the longer time of this mallet is what the end of the
    // test measures.
    driver.device("cyd").settings().setString("player_mallet", "WhiteRabbitMallet");
    const Devices all = startMatch(3);
    Device& cyd = *all[2];
    for (Device* each : {all[0], all[1]}) {
        drive::waitForTurn(*each);
        drive::matchOf(*each).endTurn();
    }
    cyd.wait(10).tap("ChatIcon");
    leaveMatch(*all[0]);
    EXPECT_FALSE(cyd.wait(0.5f).has("GroupPlayUserInfoMiddleRight(Clone)"));
    EXPECT_FALSE(drive::matchOf(cyd).chatShowing);
    // The panel that is now cyd's shows the 10 s waited plus the moments around the leave, so the
    // clock moved along and did not start again.
    EXPECT_NEAR(cyd.find<match::StopwatchController>("GroupPlayUserInfoMiddleLeft(Clone)").getCurrentRunTime(), 11, 1);
    // That mallet gives 39 seconds where the basic one gives 30.
    EXPECT_EQ(turnOf(cyd.wait(26)), "cyd");
    // At about 11 + 26 = 37 s the turn was still cyd's, past the basic 30; at about 41 s the 39
    // are over.
    EXPECT_EQ(turnOf(cyd.wait(4)), "bob");
}

TEST_F(Leaving, TheLastOneLeftIsRefundedOnce) {
    const Devices all = startMatch(2, kPaidCourse);
    leaveMatch(*all[0]);
    net::GameNetworkManager& network = networkOf(all[1]->wait(1));
    // Three further ways of ending the same session, one after the other. Paying back on each
    // would lift the purse above 100.
    network.leavePhotonUnityRoom();
    network.OnDisconnectedFromPhoton();
    network.destroyActiveNetworkManager();
    expectCoins(all[1]->waitScene(scenes::kPublicLobby), kPurse);
    expectCoins(*all[0], kPurse - kFee);
}

/// How the answer to the fee misses the match: after the last one left has gone, or never, on a link that broke, and
/// then perhaps not even in the same run of the game.
enum class Receipt { ComesAfterTheLeave, IsLostWithTheLink, IsLostAndTheGameQuits };

class FeeReceipt : public OnlineTest, public testing::WithParamInterface<Receipt> {};

TEST_P(FeeReceipt, ThatComesAfterTheMatchStillPaysTheFeeBackAsTheRulesSay) {
    const Devices all = gather(2, 2, kPaidCourse);
    Device& ada = *all[0];
    Device& bob = *all[1];
    pickColors(all);
    // Bob asks for the fee as his match starts, and the answer takes twice the delay.
    bob.network().delay = GetParam() == Receipt::ComesAfterTheLeave ? 3s : 2s;
    start(all);
    if (GetParam() == Receipt::ComesAfterTheLeave) {
        leaveMatch(ada);
        driver.waitUntil("the last one left", [&] { return networkOf(bob).seatCount() == 1; });
        // A full purse shows that the fee has not been booked yet, so its answer, due 6 s after
        // the request, is still on the way when bob leaves.
        ASSERT_EQ(playerOf(bob).playerCoins, kPurse) << "the fee's answer came before the leave";
        leaveMatch(bob);
    } else {
        ASSERT_EQ(playerOf(bob.wait(1.5f)).playerCoins, kPurse) << "the fee's answer came before the cut";
        // With a delay of 2 s the answer needs 4 s, so the cut comes before it and it never
        // arrives.
        bob.network().reach = Reach::Cut;
    }
    bob.waitScene(scenes::kPublicLobby, 15).wait(1);
    if (GetParam() == Receipt::IsLostAndTheGameQuits) bob.quit();
    bob.network() = {};
    // Only the run that quit needs a new start. The link is restored first, so the game can settle
    // the fee with the server.
    if (!bob.running()) driver.regular("bob");
    expectCoins(bob.wait(10), kPurse);
    // Ada left while bob was still there and so pays, even though bob gets the fee back.
    if (GetParam() == Receipt::ComesAfterTheLeave) expectCoins(ada, kPurse - kFee);
}

INSTANTIATE_TEST_SUITE_P(, FeeReceipt,
                         testing::Values(Receipt::ComesAfterTheLeave, Receipt::IsLostWithTheLink,
                                         Receipt::IsLostAndTheGameQuits),
                         [](const auto& info) {
                             switch (info.param) {
                                 case Receipt::ComesAfterTheLeave:
                                     return "ComesAfterTheLeave";
                                 case Receipt::IsLostWithTheLink:
                                     return "IsLost";
                                 default:
                                     return "IsLostAndTheGameQuits";
                             }
                         });

TEST_F(Leaving, ALinkLostWhileTheMatchLoadsCostsNothing) {
    const Devices all = gather(2, 2, kPaidCourse);
    pickColors(all);
    all[0]->tap("Start Game");
    // Cuts bob off as soon as the match scene appears, before play can begin. The start button is
    // tapped directly above so that the test can step in this early.
    roomsOf(all[1]->waitScene(scenes::match(kPaidCourse))).disconnect();
    expectCoins(all[1]->waitScene(scenes::kPublicLobby), kPurse);
}

}  // namespace
}  // namespace varlo::test
