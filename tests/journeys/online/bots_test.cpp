#include "game/bots/ai_controller.h"
#include "game/match/control/stroke.h"
#include "journeys/online/online_test.h"

namespace varlo::test {
namespace {

using testing::ElementsAre;

class Bots : public OnlineTest {
protected:
    void waitForBots(int count) {
        driver.waitUntil("the bots", [&] { return std::ssize(networkOf(ada).getAvailableColors()) == 3 - count; });
    }

    bots::AIController& startAgainstOneBot() {
        enterRoom(ada, 2).tap("BlueButton");
        waitForBots(1);
        start({&ada});
        return *networkOf(ada).participant(1).aiController;
    }

    Device& ada = player("ada");
};

class BotsOfARoom : public Bots, public testing::WithParamInterface<int> {};

TEST_P(BotsOfARoom, JoinALonePlayerAndPlayToTheEnd) {
    const int seats = GetParam();
    enterRoom(ada, seats, kPaidCourse).tap("BlueButton").wait(7);
    EXPECT_EQ(networkOf(ada).seatCount(), 1);
    waitForBots(seats - 1);
    EXPECT_EQ(networkOf(ada.wait(20)).seatCount(), seats);

    start({&ada});
    drive::playOut(driver);
    for (int seat = 1; seat < seats; ++seat) EXPECT_GT(networkOf(ada).participant(seat).wicketProgress, 0);
    const std::string kind = seats == 2 ? "1 vs 1" : "Group";
    const int wins = ada.reported(kind + " Bot Game: Player Won");
    EXPECT_EQ(wins + ada.reported(kind + " Bot Game: Bot Won"), 1);
    expectCoins(ada, kPurse - kFee + (wins ? seats * kFee : 30));

    if (ada.has("NoThanksButton")) ada.tap("NoThanksButton");
    ada.tap("ContinueButton").waitScene(scenes::kPublicLobby).wait(0.1f);
    EXPECT_FALSE(ada.world().find("Bot") || ada.world().find("PlayerInfo"));
}

INSTANTIATE_TEST_SUITE_P(, BotsOfARoom, testing::Values(2, 4), testing::PrintToStringParamName());

TEST_F(Bots, MakeWayForAHumanEvenDuringTheCountdown) {
    Device& bob = player("bob");
    enterRoom(ada, 4).tap("BlueButton");
    waitForBots(3);
    ada.tap("Start Game");
    enterRoom(bob, 4).tap("RedButton").wait(20);
    for (Device* each : {&ada, &bob}) EXPECT_THAT(seatsOf(*each), ElementsAre("ada:3", "bob:1"));
    EXPECT_EQ(ada.world().sceneName(), scenes::kColorSelection);
}

TEST_F(Bots, ThatComeTooLateToChooseAreGivenAColor) {
    enterRoom(ada, 4).tap("BlueButton");
    networkOf(ada).addBot();
    waitForBots(1);
    ada.tap("Start Game").wait(4.5f);
    networkOf(ada).addBot();
    const std::vector<std::string> seats = seatsOf(ada.waitScene(scenes::match("Professional")));
    for (const auto& each : networkOf(ada).playersData) EXPECT_TRUE(match::isColor(each->selectedColor));
    EXPECT_EQ(std::ssize(networkOf(ada).getAvailableColors()), 4 - std::ssize(seats));
    EXPECT_EQ(seatsOf(ada.wait(10)), seats);
}

TEST_F(Bots, StayBehindWhenTheWaitingPlayerGoesSoloWithoutAColor) {
    enterRoom(ada, 4, kPaidCourse).wait(20).tap("Play solo").tap("Start").waitScene(scenes::match(kPaidCourse)).wait(1);
    ASSERT_EQ(networkOf(ada).seatCount(), 1);
    EXPECT_TRUE(match::isColor(networkOf(ada).participant(0).selectedColor));
    EXPECT_FALSE(ada.has("ChatIcon") || ada.has("Stopwatch"));
    drive::stroke(ada);
    leaveMatch(ada);
    expectCoins(ada.waitScene(scenes::kPublicLobby), kPurse);
    ada.tap("CourseProfessional").tap("OneOnOneButton").waitText("Looking for players");
}

TEST_F(Bots, UseEachAttackAndThenStillStrike) {
    bots::AIController& bot = startAgainstOneBot();
    match::GameController& game = drive::matchOf(ada);
    const Ref<match::PlayerController> mine = game.player;
    nudge(ada);
    const auto use = [&](int attack) {
        const int usedBefore = bot.basePlayer->attacksUsed;
        driver.waitUntil("the attack", [&] {
            if (game.hasControl && !game.stroke().isInSwing) {
                bot.attackAvailable = true;
                bot.gotAttackCallback(attack, *bot.basePlayer->playerController->playerBall);
                game.endTurn();
            }
            bot.attackAvailable = false;
            return bot.basePlayer->attacksUsed > usedBefore;
        }, 300);
        driver.waitUntil("its stroke", [&] { return bot.isInSwing; });
        EXPECT_FALSE(bot.hasAttack);
    };

    for (const int placed : {2, 2, 0}) use(placed);
    for (const char* name : {"ReverseMine0", "ReverseMine1", "Mine2"})
        EXPECT_TRUE(ada.world().find(name) || ada.logged("Hit Trigger:ReverseMine") || ada.logged("Hit Trigger:Mine")) << name;
    const Vec3 before = mine->playerBall->position();
    use(1);
    EXPECT_GT(glm::distance(mine->playerBall->position(), before), 1);
    use(3);
    driver.waitUntil("the hammer", [&] { return mine->stuckInGround; }, 2);
}

TEST_F(Bots, FreeTheirOwnBallAndAnswerInChat) {
    bots::AIController& bot = startAgainstOneBot();
    match::GameController& game = drive::matchOf(ada);
    game.endTurn();
    drive::waitForTurn(ada);
    const match::PlayerController& theirs = *bot.basePlayer->playerController;
    const Vec3 before = theirs.playerBall->position();
    networkOf(ada).sendSledgeHammerAttackMessage(1);
    ASSERT_TRUE(ada.wait(3).world().find("Bot") && theirs.stuckInGround);
    game.endTurn();
    drive::waitForTurn(ada);
    EXPECT_FALSE(theirs.stuckInGround);
    EXPECT_LT(glm::distance(theirs.playerBall->position(), before), 0.05f);

    const int answers = ada.logged("Responding to chat event:Scared");
    for (int i = 0; i < 90; ++i) networkOf(ada).sendChatMessage(true, -1, -1);
    networkOf(ada).sendHideChatMessage();
    EXPECT_NEAR(ada.logged("Responding to chat event:Scared") - answers, 30, 12);
    ada.wait(0.5f);
    driver.waitUntil("a bubble", [&] { return ada.has("ChatPanel") || ada.has("EmojiChat"); }, 20);
}

TEST_F(Bots, ThatRunOutOfTimeLoseTheTurnAndWhatWasLeftOfItDoesNothing) {
    bots::AIController& bot = startAgainstOneBot();
    match::GameController& game = drive::matchOf(ada);
    game.endTurn();
    game.onPlayerTurnTimeout(1);
    EXPECT_EQ(turnOf(ada.wait(12)), "ada");
    EXPECT_LT(glm::distance(networkOf(ada).getPlayerBallPos(1), game.startPos), 0.1f);

    // A new turn that comes before the old one's swing has its own, and only that.
    game.endTurn();
    game.onPlayerTurnTimeout(1);
    game.endTurn();
    const int swings = ada.logged("Rel Distance:");
    driver.waitUntil("its stroke", [&] { return bot.isInSwing; });
    driver.waitUntil("the end of it", [&] { return !bot.isInSwing; });
    EXPECT_EQ(ada.logged("Rel Distance:"), swings + 1);
}

}  // namespace
}  // namespace varlo::test
