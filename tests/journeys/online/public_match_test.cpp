/*
 * Plays public matches from the lobby to the results and checks what the devices and the server
 * must agree on: turns and balls, coins, chat, and the way out when a link or a payment fails. The
 * first suite plays whole matches at several table sizes and compares the devices at each
 * hand-over; other tests disturb one step, such as a single link, a fee or a repeated result.
 * Coins are checked against the opening purse, so refunds, prizes and welcome coins show as
 * differences from it.
 */
#include "engine/device/platform.h"
#include "engine/ui/widgets/text.h"
#include "game/bots/chat/chat_data_handler.h"
#include "game/match/control/turns.h"
#include "journeys/online/online_test.h"
#include "support/raw_client.h"

namespace varlo::test {
namespace {

struct Table {
    int players;
    bool poorLinks;
};

class PublicMatch : public OnlineTest, public testing::WithParamInterface<Table> {};

TEST_P(PublicMatch, AllAgreeAtEveryHandOverAndTheCoinsAddUp) {
    const auto [count, poorLinks] = GetParam();
    const Devices all = gather(count, count, kPaidCourse);
    for (Device* each : all)
        if (poorLinks) each->network() = {.delay = 150ms, .unreliableLoss = 0.2f};
    pickColors(all);
    start(all);

    std::map<int, MatchView> firstViews;
    std::map<Device*, int> lastTurns;
    int comparisons = 0;
    // Runs after each frame. A device counts only in the frame where its turn number changes, and
    // an opening 0 is no change since the map starts there. The first device to reach a turn
    // stores its view; the others are compared with it when they get there, which may be frames
    // later. With four players a turn adds 3 to comparisons.
    driver.afterFrame = [&] {
        for (Device* each : all) {
            const int turn = drive::matchOf(*each).turns().number();
            if (std::exchange(lastTurns[each], turn) == turn) continue;
            const auto [first, isFirst] = firstViews.try_emplace(turn, *each);
            if (!isFirst) MatchView{*each}.expectSameAs(first->second);
            comparisons += !isFirst;
        }
    };
    playOutWithMisses(all);
    // The hook reads every device's match, so it must be gone before Continue takes the devices
    // back to the lobby.
    driver.afterFrame = nullptr;
    // A match that ended early or compared nothing would otherwise pass; four players need at
    // least 30 comparisons, the worth of ten hand-overs.
    EXPECT_GE(comparisons, 10 * (count - 1));
    for (const auto& each : networkOf(*all[0]).playersData) EXPECT_GT(each->wicketProgress, 0);

    constexpr int kWelcomeCoins = 30;
    int winners = 0;
    for (Device* each : all) {
        const bool won = each->has("WonImage");
        winners += won;
        // With a fee of 10 and four players, the winner ends 30 above the purse (-10 + 40) and
        // each loser 20 above it (-10 + 30).
        expectCoins(*each, kPurse - kFee + (won ? count * kFee : kWelcomeCoins));
        EXPECT_EQ(each->logged("Ignored event"), 0);
    }
    EXPECT_EQ(winners, 1);
    for (Device* each : all) {
        const int coins = playerOf(*each).playerCoins;
        onResults(*each).tap("ContinueButton").waitScene(scenes::kPublicLobby);
        expectCoins(*each, coins);
    }
}

INSTANTIATE_TEST_SUITE_P(, PublicMatch, testing::Values(Table{2, false}, Table{2, true}, Table{4, true}),
                         [](const auto& info) {
                             return fmt::format("Of{}{}", info.param.players,
                                                info.param.poorLinks ? "OnPoorLinks" : "");
                         });

using Match = OnlineTest;

TEST_F(Match, AShotOfWhichEveryPoseIsLostStillEndsInOnePlace) {
    const Devices all = startMatch(2);
    all[1]->network().unreliableLoss = 1;
    nudge(*all[0]);
    drive::waitForTurn(*all[1]);
    expectAgreement(all);
    // Both devices would also agree if nothing had moved; the distance shows that bob learned of
    // the shot without one pose arriving.
    EXPECT_GT(glm::distance(networkOf(*all[1]).getPlayerBallPos(0), drive::matchOf(*all[1]).startPos), 2);
}

TEST_F(Match, ARepeatedWinPaysOnceAndTheThirdResultAsksForARating) {
    const Devices all = startMatch(2);
    Device& ada = *all[0];
    Device& bob = *all[1];
    // Two earlier games make this bob's third, which brings the rating prompt, and the free coins
    // count as already received, so only the prize of 10 is added. Ada, on her first game, gets
    // the 30 welcome coins and no prompt.
    bob.settings().setInt("online_games_played", 2);
    bob.settings().setInt("received_free_coins", 1);
    for (int again = 0; again < 2; ++again) {
        sendWin(ada, 1);
        networkOf(ada).HandlePlayerWonMsg(1);
    }
    expectCoins(bob, kPurse + 10);
    expectCoins(ada, kPurse + 30);
    EXPECT_EQ(playerOf(bob).gamesPlayed, 1);
    EXPECT_EQ(ada.context().get<device::RatePrompt>().timesShown(), 0);
    EXPECT_EQ(bob.context().get<device::RatePrompt>().timesShown(), 1);
}

TEST_F(Match, AFeeThatCannotBePaidEndsInTheErrorPopupAndIsNeverRefunded) {
    const Devices all = gather(2, 2, kPaidCourse);
    Device& bob = *all[1];
    pickColors(all);
    networkOf(bob).roomCost = kFee + 1;  // which the server refuses
    start(all);
    bob.waitText("Connection Error");
    // Being left alone brings a paid fee back; bob's was refused, so ada's leaving must add
    // nothing.
    leaveMatch(*all[0]);
    bob.wait(1).tap("OK").waitScene(scenes::kPublicLobby);
    expectCoins(bob, kPurse);
}

TEST_F(Match, AFeeLostWithTheAccountLinkComesBackHoweverTheErrorPopupsMatchIsLeft) {
    // Cut before the request reaches the server, and while its answer is on the way back; then left as the popup
    // offers, or as it advises, by restarting the game.
    for (const bool restarts : {false, true}) {
        // Each way takes 2 seconds: at 0.5 the request has not arrived, and at 2.5 the server has
        // it while the answer is still travelling.
        for (const auto cutAfter : {0.5f, 2.5f}) {
            SCOPED_TRACE(fmt::format("cut after {} s, {}", cutAfter, restarts ? "restarted" : "left"));
            const Devices all = gather(2, 2, kPaidCourse);
            Device& bob = *all[1];
            pickColors(all);
            bob.network().delay = 2s;
            start(all);
            bob.wait(cutAfter).network().accountReach = Reach::Cut;
            bob.waitText("Connection Error");
            if (restarts) {
                bob.quit();
                bob.network() = {};
                driver.regular("bob");
            } else {
                bob.tap("OK").waitScene(scenes::kPublicLobby);
                bob.network() = {};
            }
            expectCoins(bob.wait(10), kPurse);
            // The next round gathers players of the same names, so these devices have to go first.
            for (Device* each : all) each->quit();
        }
    }
}

TEST_F(Match, AFeeThatAnUnansweredPurchaseLeavesTooLittleForIsRefusedInTheLobby) {
    Device& bob = driver.regular("bob");
    playerOf(bob).addCoins(20);
    bob.wait(0.5f).network() = {.delay = 200ms};
    playerOf(bob).makePurchase(15, "CN", "1", "Chat", "1.0.1", {});
    // The purchase has reached the server, and its answer is lost with the account link.
    bob.wait(0.3f).network().accountReach = Reach::Cut;
    bob.wait(0.1f).network().delay = {};
    bob.waitText("No Answer").tap("OK");
    // The screen still says 20, but the server has taken 15; the remaining 5 do not cover the fee
    // of 10.
    EXPECT_EQ(bob.textOf("CoinsAmountText"), "20");

    openPublicLobby(bob, kPaidCourse);
    bob.waitText("Not Enough Coins", 1).tap("CancelButton");
    bob.tap("OneOnOneButton").waitText("Tap the course");
    EXPECT_EQ(bob.world().sceneName(), scenes::kPublicLobby);
}

TEST_F(Match, ChatGoesFromThePickerToEveryoneOneBubbleAtATime) {
    driver.device("bob").settings().setString("unlocked_chats", "0,77,5");
    const Devices all = startMatch(2);
    Device& ada = *all[0];
    Device& bob = *all[1];

    bob.tap("ChatIcon").wait(0.4f).tap("ChatIcons/PageIcon1").wait(0.6f);
    EXPECT_TRUE(drive::matchOf(bob).chatShowing);
    bob.tap("Arrr!").wait(0.5f);
    // Sent while the first bubble is still up, so it must not show on ada's device.
    networkOf(bob).sendChatMessage(false, 0, 0);
    EXPECT_TRUE(ada.wait(0.5f).shows("Arrr!"));
    EXPECT_FALSE(ada.shows("Hi!"));
    EXPECT_FALSE(bob.has("ChatIcon") || drive::matchOf(bob).chatShowing);

    EXPECT_FALSE(ada.wait(5).shows("Arrr!"));
    bob.tap("ChatIcon").wait(0.4f).tap("EmojiTabButton").tap("👍");
    EXPECT_TRUE(ada.wait(0.5f).shows("👍"));

    // The marker has no timer.
    networkOf(ada).sendChatMessage(true, -1, -1);
    // Longer than the five seconds after which a saying is gone; this one stays until the hide
    // message.
    EXPECT_TRUE(bob.wait(8).shows("😈"));
    networkOf(ada).sendHideChatMessage();
    EXPECT_FALSE(bob.wait(0.5f).shows("😈"));

    sendWin(ada, 0);
    onResults(bob).tap("ChatIcon").wait(0.4f).tap("Good game!");
    EXPECT_TRUE(ada.wait(0.5f).shows("Good game!"));
}

TEST_F(Match, EverySayingFitsItsCellOfThePicker) {
    World& world = player("ada").world();
    const auto& catalogue = *bots::ChatDataHandler::find(world);
    ui::Text& label = *world.instantiate(catalogue.chatSelectionPage, world.find("Canvas")).getInChildren<ui::Text>();
    // Stops at the first group that has no saying 0, so the groups have to be numbered without
    // gaps. The page's own label is used because its size decides what is cut off.
    for (int group = 0; catalogue.holds({false, group, 0}); ++group) {
        for (const std::string& saying : catalogue.getAllChatsForGroupID(group)) {
            label.setText(saying);
            EXPECT_FALSE(label.truncated()) << saying;
        }
    }
}

TEST_F(Match, ATapOnAPanelShowsThatPlayersCard) {
    driver.device("cyd").settings().setString("player_mallet", "FlamingoMallet");
    const Devices all = startMatch(3);
    Device& ada = *all[0];
    EXPECT_EQ(ada.tap("GroupPlayUserInfoMiddleRight(Clone)").wait(0.4f).textOf("PlayerUsername"), "cyd");
    EXPECT_TRUE(ada.shows("Flamingo") && ada.shows("0 Games Played"));
    EXPECT_EQ(ada.tap("GroupPlayUserInfoMiddleLeft(Clone)").wait(0.4f).textOf("PlayerUsername"), "bob");
    EXPECT_FALSE(ada.tap("ProfileInfo").has("ProfileInfo"));
}

TEST_F(Match, TheLobbyAsksForACourseThatThePlayerCanAffordAndForAServer) {
    Device& ada = player("ada");
    openPublicLobby(ada, "Beach");
    EXPECT_TRUE(ada.wait(0.5f).has("NotEnoughCoinsPopup(Clone)"));
    destroy(*ada.world().find("NotEnoughCoinsPopup(Clone)"));
    ada.tap("OneOnOneButton").waitText("Tap the course").tap("OK").tap("CourseRoad");

    ada.network().reach = Reach::Cut;
    ada.wait(1).tap("OneOnOneButton").waitText("Can't connect").tap("OK").waitScene(scenes::kHome);
    ada.tap("PublicButton").waitText("Can't connect", 7).tap("OK").waitScene(scenes::kHome);
}

TEST_F(Match, ARoomRequestThatGetsNoAnswerEndsInAPopupOverTheLobby) {
    Device& ada = player("ada");
    openPublicLobby(ada, "Professional");
    ada.wait(0.5f).network().reach = Reach::Silent;
    ada.tap("OneOnOneButton").waitText("Can't make a room", 7).tap("OK").wait(0.5f);
    EXPECT_FALSE(ada.shows("Can't make a room"));
    EXPECT_EQ(ada.world().sceneName(), scenes::kPublicLobby);
}

TEST_F(Match, APlayerTheServerHasNoPlaceForReadsWhoseShareIsTakenAndPlaysOnceOneIsFree) {
    Device& ada = player("ada");
    // A household whose other players hold every place that its address has.
    std::vector<std::unique_ptr<wire::Transport>> ways;
    std::vector<RawClient> household;
    // Growing the vector would move links that are already open, so room for all sixteen is set
    // aside first. The transports sit in a vector declared earlier and therefore outlive the
    // clients that use them.
    household.reserve(16);
    for (int place = 0; place < 16; ++place) {
        RawClient& link = household.emplace_back(*ways.emplace_back(ada.transportBeside()), wire::Channel::Rooms);
        link.send(wire::Hello{"1.0.2"});
        // Ends on a closed link as well as on an answer, so a refused place does not keep the loop
        // waiting.
        driver.waitUntil("a place", [&] { return !link.take() || !link.answers.empty(); });
        ASSERT_FALSE(link.answerTo<ServiceError>(1)) << "place " << place;
    }

    ada.tap("PublicButton").waitText("hold all its places", 7);
    EXPECT_TRUE(ada.shows("The players of this address hold all its places; try again when one of them has left."));
    ada.tap("OK").waitScene(scenes::kHome);

    // Destroying the last client frees one place, which is enough for ada to get in.
    household.pop_back();
    enterRoom(ada, 2);
}

}  // namespace
}  // namespace varlo::test
