/*
 * Plays matches against bots on simulated devices and checks them from joining a room to choosing
 * a colour, striking, attacking and chatting. The fixtures build on one that holds Ada's device
 * and can start a game with her as participant 0 and a bot as participant 1; the tests then reach
 * into the game objects on her device while the driver moves time on. The tests of colour choice
 * make their own drivers on a fixed seed instead, because they first count the frames up to a
 * bot's choice and then replay the same run to stop around it.
 */
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/bots/ai_controller.h"
#include "game/layers.h"
#include "game/match/attacks/attack_kinds.h"
#include "journeys/online/online_test.h"

namespace varlo::test {
namespace {

using testing::ElementsAre;

class Bots : public OnlineTest {
protected:
    // Two seats leave room for just one bot, which is why the tests below can address it as
    // participant 1 throughout.
    bots::AIController& startAgainstOneBot(const std::string& course = "Professional") {
        enterRoom(ada, 2, course).tap("BlueButton");
        waitForBots(ada, 1);
        start({&ada});
        return *networkOf(ada).participant(1).aiController;
    }

    Device& ada = player("ada");
};

class BotsOfARoom : public Bots, public testing::WithParamInterface<int> {};

TEST_P(BotsOfARoom, JoinALonePlayerAndPlayToTheEnd) {
    const int seats = GetParam();
    // After 7 seconds no bot may have come yet; the 20 seconds further down show that none comes
    // beyond the last seat.
    enterRoom(ada, seats, kPaidCourse).tap("BlueButton").wait(7);
    EXPECT_EQ(networkOf(ada).seatCount(), 1);
    waitForBots(ada, seats - 1);
    EXPECT_EQ(networkOf(ada.wait(20)).seatCount(), seats);

    start({&ada});
    playOutWithMisses({&ada});
    EXPECT_GT(networkOf(ada).participant(1).wicketProgress, 0);
    const std::string kind = seats == 2 ? "1 vs 1" : "Group";
    // Who wins is left open. Exactly one of the two reports must be there, so `wins` is 0 or 1 and
    // picks the purse to expect.
    const int wins = ada.reported(kind + " Bot Game: Player Won");
    EXPECT_EQ(wins + ada.reported(kind + " Bot Game: Bot Won"), 1);
    // The fee is gone either way. A win pays one fee for every seat, bots included, so with 4
    // seats Ada ends 3 fees up; a loss brings 30 coins.
    expectCoins(ada, kPurse - kFee + (wins ? seats * kFee : 30));

    onResults(ada).tap("ContinueButton").waitScene(scenes::kPublicLobby).wait(0.1f);
    EXPECT_FALSE(ada.world().find("Bot") || ada.world().find("PlayerInfo"));
}

INSTANTIATE_TEST_SUITE_P(, BotsOfARoom, testing::Values(2, 4), testing::PrintToStringParamName());

/// A player is left alone in a public room of that many seats: the host, whose bots made way for a guest who then
/// left, or the guest, whose host left.
struct LeftAlone {
    int seats;
    bool host;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// `LeftAlone`. A failure then names its case as, say, "the host of 4".
void PrintTo(const LeftAlone& left, std::ostream* out) {
    *out << (left.host ? "the host" : "the guest") << " of " << left.seats;
}

class BotsForOneLeftAlone : public Bots, public testing::WithParamInterface<LeftAlone> {};

TEST_P(BotsForOneLeftAlone, OneBotFollowsTheLeave) {
    const auto [seats, host] = GetParam();
    Device& bob = player("bob");
    enterRoom(ada, seats).tap("BlueButton");
    // Only the host's case fills the room with bots first. The seats asserted below show that all
    // of them, 3 in a room of 4, went when Bob came.
    if (host) waitForBots(ada, seats - 1);
    enterRoom(bob, seats).tap("RedButton").wait(1);
    ASSERT_THAT(seatsOf(ada), ElementsAre("ada:3", "bob:1"));

    (host ? bob : ada).tap("BackButton").waitScene(scenes::kPublicLobby);
    // Whoever did not tap "BackButton" above: Ada if the host is to be left, otherwise Bob.
    Device& alone = host ? ada : bob;
    ASSERT_EQ(networkOf(alone.wait(0.5f)).seatCount(), 1);
    EXPECT_TRUE(alone.shows("Looking for players..."));
    alone.wait(10.5f);
    ASSERT_EQ(networkOf(alone).seatCount(), 2);
    EXPECT_TRUE(networkOf(alone).participant(1).isBot);
    EXPECT_FALSE(alone.shows("Looking for players..."));
    // A room of 4 also stops at one bot here, although bots fill it for a host who has had no
    // guest yet.
    EXPECT_EQ(networkOf(alone.wait(10)).seatCount(), 2) << "one bot, whatever came before";
    alone.tap("Start Game").waitScene(scenes::match("Professional"));
}

INSTANTIATE_TEST_SUITE_P(, BotsForOneLeftAlone,
                         testing::Values(LeftAlone{2, true}, LeftAlone{4, true}, LeftAlone{2, false},
                                         LeftAlone{4, false}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // text from `PrintTo` with its spaces would not do. This gives
                             // "Host2" or "Guest4".
                             return fmt::format("{}{}", info.param.host ? "Host" : "Guest", info.param.seats);
                         });

/// Each run on this seed goes alike.
constexpr uint64_t kRepeatedSeed = 31069;

/// Bob waits in the lobby, and Ada alone in a room of that many seats with the offer of a solo game open, until the
/// first bot has joined her.
Device& untilABotJoins(drive::Driver& driver, int seats) {
    // Bob is opened in the counting run too, though nothing there uses him: the frame count holds
    // for the replays only if both are set up alike.
    openPublicLobby(driver.regular("bob"), "Professional");
    Device& ada = driver.regular("ada");
    enterRoom(ada, seats).tap("Play solo");
    driver.waitUntil("the bot", [&] { return networkOf(ada).seatCount() == 2; });
    return ada;
}

/// From then on.
int framesUntilABotChooses(int seats) {
    drive::Driver driver{{.seed = kRepeatedSeed}};
    const auto& roster = networkOf(untilABotJoins(driver, seats)).playersData;
    const auto chose = [](const auto& player) { return player->isBot && match::isColor(player->selectedColor); };
    int frames = 0;
    // The roster is a reference, so each test sees the seats as the last frame left them. If the
    // choice shows after 40 frames, the result is 40.
    for (; std::ranges::none_of(roster, chose); ++frames) driver.frame();
    return frames;
}

/// Whether Ada's device took a colour for anyone; she takes none herself.
bool aBotChose(const Device& ada) {
    return ada.logged(" Color Index:") > 0;
}

/// Plays Ada's room of `seats` afresh `frames` times, each time until that many frames fewer before a bot chooses its
/// colour, and then hands it to `check`. Frame 0 is the one of the choice.
template <class Check>
void eachFrameBeforeABotChooses(int seats, int frames, const Check& check) {
    const int choosesIn = framesUntilABotChooses(seats);
    for (int early = 0; early < frames; ++early) {
        drive::Driver driver{{.seed = kRepeatedSeed}};
        Device& ada = untilABotJoins(driver, seats);
        // With the choice due at frame 40, `early` 0 runs all 40 frames and stops just after it,
        // while `early` 7 runs 33. The replay matches the count only because driver, seed and
        // setup are the same.
        for (int frame = 0; frame < choosesIn - early; ++frame) driver.frame();
        check(driver, ada, early);
        // The frames tried reach from after the bot's choice to before it.
        if (early == 0 || early == frames - 1) {
            // Asked after `check`, which has let more time pass, so at the earliest frame it also
            // shows that a bot told to go took no colour later on.
            EXPECT_EQ(aBotChose(ada), early == 0) << early;
        }
    }
}

TEST(BotsThatMakeWay, ForASoloGameChooseNoColorWhateverFrameTheyGoIn) {
    eachFrameBeforeABotChooses(2, 8, [](drive::Driver&, Device& ada, int early) {
        ada.tap("Start").waitScene(scenes::match("Professional")).wait(1);
        ASSERT_EQ(networkOf(ada).seatCount(), 1) << early;
        // Ada never tapped a colour, so the start of the solo game has to give her one.
        EXPECT_TRUE(match::isColor(networkOf(ada).participant(0).selectedColor));
        EXPECT_FALSE(ada.world().find("Bot"));
    });
}

TEST(BotsThatMakeWay, ForAHumanChooseNoColorForTheSeatThatTheyHadWhateverFrameTheyGoIn) {
    // Time passes between Bob's tap and his arrival, and the bot can still choose during it, so
    // far more frames are tried here than the 8 of the solo game.
    eachFrameBeforeABotChooses(4, 60, [](drive::Driver& driver, Device& ada, int early) {
        Device& bob = driver.device("bob").tap("GroupButton").waitScene(scenes::kColorSelection).wait(2);
        ASSERT_EQ(networkOf(ada).seatCount(), 2) << early;
        EXPECT_EQ(seatsOf(ada), seatsOf(bob)) << early;
        // Neither Ada nor Bob has chosen, so all four colours must be free. One still held for the
        // bot that left would make it 3.
        EXPECT_EQ(networkOf(ada).getAvailableColors().size(), 4u) << early;
    });
}

TEST_F(Bots, LeaveTheDaysGoldTicketsToBeWonOnceWhenTheClockIsSetBack) {
    // One match is played on the present date and one with the clock a day back. A ticket for each
    // would make the totals below 2, on the device or on the server.
    for (const auto shift : {0h, -24h}) {
        driver.shiftDate(shift);
        startAgainstOneBot();
        drive::playOut(driver);
        onResults(ada).tap("ContinueButton").waitScene(scenes::kPublicLobby).tap("BackButton").waitScene(scenes::kHome);
    }
    EXPECT_EQ(playerOf(ada).playerTicketsGold, 1);
    EXPECT_EQ(inventoryOnServer(ada).currencies.at("GT"), 1);
}

TEST_F(Bots, MakeWayForAHumanEvenDuringTheCountdown) {
    Device& bob = player("bob");
    enterRoom(ada, 4).tap("BlueButton");
    waitForBots(ada, 3);
    ada.tap("Start Game");
    enterRoom(bob, 4).tap("RedButton").wait(20);
    for (Device* each : {&ada, &bob}) EXPECT_THAT(seatsOf(*each), ElementsAre("ada:3", "bob:1"));
    // The wait outlasts the countdown, so still being in this scene means that Bob's arrival
    // called the start off.
    EXPECT_EQ(ada.world().sceneName(), scenes::kColorSelection);
}

TEST_F(Bots, ThatComeTooLateToChooseAreGivenAColor) {
    enterRoom(ada, 4).tap("BlueButton");
    networkOf(ada).addBot();
    waitForBots(ada, 1);
    // Stops late in the countdown, so that the bot added next has a seat but no time left to
    // choose.
    ada.tap("Start Game").wait(4.5f);
    networkOf(ada).addBot();
    const std::vector<std::string> seats = seatsOf(ada.waitScene(scenes::match("Professional")));
    for (const auto& each : networkOf(ada).playersData) EXPECT_TRUE(match::isColor(each->selectedColor));
    // Holds only if no two seats share a colour: with three seats taken one colour is left, but
    // two if a pair had the same.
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
    // The course has a fee, yet the purse is whole after a stroke and an early exit: a solo game
    // costs nothing.
    expectCoins(ada.waitScene(scenes::kPublicLobby), kPurse);
    ada.tap("CourseProfessional").tap("OneOnOneButton").waitText("Looking for players");
}

TEST_F(Bots, KnowWhoLeadsAndAreSentRoundTheBendOfTheRoad) {
    match::BasePlayer& bot = *startAgainstOneBot("Road").basePlayer;
    const bots::AIControllerQuerySource& queries = networkOf(ada);
    const int targets = static_cast<int>(drive::matchOf(ada).Targets.size());
    EXPECT_EQ(queries.getFurthestPlayerIndex(), 0) << "the first among equals";
    for (const int left : {5, 4}) {
        // With 12 targets the bot stands at 7 and then at 8. It leads Ada both times, but only
        // with four left does its target count as the end.
        bot.wicketProgress = targets - left;
        EXPECT_EQ(queries.getFurthestPlayerIndex(), 1);
        EXPECT_EQ(queries.getFurthestPlayerTargetIsEnd(), left == 4);
    }

    bot.wicketProgress = 0;
    const Vec3 bend = ada.world().find("MidpointAITarget")->position();
    for (const float side : {-1.0f, 1.0f}) {
        bot.playerController->playerBall->setPosition(bend + side * kRight);
        for (int target = 0; target < targets; ++target) {
            // From the left of the bend targets 1 to 3 lie round the corner, from the right those
            // from 4 on, and for these the bend itself is the point to aim at. Target 0 is aimed
            // at directly from both sides.
            const bool across = side < 0 ? target >= 1 && target <= 3 : target >= 4;
            EXPECT_EQ(queries.getNextTargetGemPos(1, target) == bend, across) << target << " from " << side;
        }
    }
    // An index past the last target gives the zero vector.
    EXPECT_EQ(queries.getNextTargetGemPos(1, targets), Vec3{0});
}

/// Counts the balls that run into the object that it is put on.
class BallCatcher final : public Component, public physics::ContactListener {
public:
    void onCollisionEnter(physics::Collider& other) override {
        if (other.object().layer() == layers::kBall) ++catches;
    }

    int catches = 0;
};

TEST_F(Bots, StrikeRoundAnObstacleThatStandsBeforeTheirTarget) {
    constexpr float kBallRadius = 0.5f;
    bots::AIController& bot = startAgainstOneBot("Halloween");
    match::GameController& game = drive::matchOf(ada);
    GameObject& ball = *bot.basePlayer->playerController->playerBall;
    const auto& physics = ada.context().get<physics::Physics>();
    // `flat` drops the height, so the y of a Vec2 here is the world's z. The cases name an
    // obstacle by a rough point, and the nearest one is taken.
    const auto nearestObstacle = [&](const Vec2& near) {
        GameObject* found = nullptr;
        for (GameObject* each : ada.world().find("Obstacles")->children())
            if (!found || glm::distance(flat(each->position()), near) < glm::distance(flat(found->position()), near))
                found = each;
        return found;
    };

    // The obstacle before the bot's next target, and where its ball lies behind it: straight behind, off to one side,
    // close by, or across a corner of it, measured from the box's centre; a unit behind its face; or beside it, with
    // the straight way past it too narrow for the ball.
    enum class From { Centre, Face, Edge };
    const struct {
        int progress;
        Vec2 obstacleNear;
        float behind;
        float aside;
        From from = From::Centre;
    } cases[] = {{0, {18, 4.5f}, 3, 0},
                 {0, {18, 4.5f}, 3, 1},
                 {0, {18, 4.5f}, 2, -1.2f},
                 {0, {20, 0}, 4, 0},
                 {1, {5, 6}, 3, 0},
                 {1, {5, 6}, 5, 0.5f},
                 {1, {5, 6}, 2, -0.5f},
                 {0, {18, 4.5f}, 1, 0, From::Face},
                 {1, {5, 6}, 1, 0.3f, From::Face},
                 {0, {20, 0}, 3, 0.2f, From::Edge},
                 {1, {5, 6}, 3, 0.2f, From::Edge}};
    for (const auto& [progress, obstacleNear, behind, aside, from] : cases) {
        const std::string where = fmt::format("{} behind and {} beside the obstacle near ({}, {})", behind, aside,
                                              obstacleNear.x, obstacleNear.y);
        bot.basePlayer->wicketProgress = progress;
        const Vec3 gem = networkOf(ada).getNextTargetGemPos(1, 0);
        const Vec2 target = flat(gem);
        GameObject& obstacle = *nearestObstacle(obstacleNear);
        const Bounds box = obstacle.require<physics::Collider>().bounds();
        const Vec2 centre = flat(box.centre());
        // Unit vectors: `away` points from the target through the box's centre and `side` is that
        // turned by 90 degrees. With the target at (0, 0) and the centre at (3, 4) they are (0.6,
        // 0.8) and (-0.8, 0.6).
        const Vec2 away = glm::normalize(centre - target), side{-away.y, away.x};
        // How far the box reaches from its centre in a direction.
        const auto reach = [half = flat(box.size()) / 2.0f](const Vec2& direction) {
            // Right for an axis-aligned box and a unit direction: half sizes (2, 1) reach 2 * 0.6
            // + 1 * 0.8 = 2 along (0.6, 0.8).
            return std::abs(direction.x) * half.x + std::abs(direction.y) * half.y;
        };
        // Half the diagonal is the furthest that the box reaches in any direction, so the ball
        // starts clear of it at every angle. For half sizes (2, 1) and `away` (1, 0) that is about
        // 2.24, against 2 from `reach`.
        const float out = from == From::Centre ? glm::length(flat(box.size())) / 2 : reach(away);
        Vec2 spot = centre + away * (behind + out) + side * aside;
        if (from == From::Edge) {
            // Seen from the target, turn from the box's outermost corner on that side by as much as puts the straight
            // way `aside` clear of that corner, and so of the whole box.
            const float sign = std::copysign(1.0f, aside);
            const auto turn = [&](const Vec2& point) {
                const Vec2 to = point - target;
                // The angle from `away` to the point, seen from the target. The sign makes it grow
                // towards the side that `aside` names, so the largest turn is the outermost corner
                // for either side.
                return sign * std::atan2(away.x * to.y - away.y * to.x, glm::dot(away, to));
            };
            const Vec2 low = flat(box.min), high = flat(box.max);
            Vec2 outermost = low;
            for (const Vec2& corner : {low, high, Vec2{low.x, high.y}, Vec2{high.x, low.y}})
                if (turn(corner) > turn(outermost)) outermost = corner;
            // A line turned by asin(d / L) beyond a corner at distance L passes it at distance d:
            // for 0.2 and a corner 10 away that is about 1.15 degrees. The outer `sign` turns the
            // result back into a real direction.
            const float angle =
                sign * (turn(outermost) + std::asin(std::abs(aside) / glm::distance(outermost, target)));
            const Vec2 way{away.x * std::cos(angle) - away.y * std::sin(angle),
                           away.x * std::sin(angle) + away.y * std::cos(angle)};
            // As far from the target as a ball straight behind the box would be, but along the
            // turned way.
            spot = target + way * (glm::distance(centre, target) + out + behind);
        }
        // Looks for the ground from height 50 down to -50, so that the ball can be laid on it, one
        // radius up, wherever the spot is.
        const auto ground = physics.raycast({{spot.x, 50, spot.y}, -kUp}, 100, maskOf(layers::kGround));
        ASSERT_TRUE(ground) << where;

        // The ball is moved in Ada's turn, before `endTurn` hands over, so the bot plans its
        // stroke from the new place.
        drive::waitForTurn(ada);
        ball.setPosition(ground->point + kUp * kBallRadius);
        const Vec2 start = flat(ball.position());
        const auto blocks = [&](const Vec3& shift) {
            const auto hit = physics.linecast(ball.position() + shift, gem + shift, maskOf(layers::kEnvironmentObjects),
                                              physics::Triggers::Ignore);
            // Only this obstacle counts. If the line meets something else instead, the case is not
            // the one meant and the assertion below fails.
            return hit && &hit->object() == &obstacle;
        };
        // One radius from the ball's centre back towards the box. In the edge cases the centre
        // passes the corner at 0.2 and the ball is 0.5 wide on that side, so 0.3 of it would hit.
        const Vec3 towards = -std::copysign(kBallRadius, aside) * Vec3{side.x, 0, side.y};
        if (from == From::Edge)
            ASSERT_TRUE(!blocks(Vec3{0}) && blocks(towards)) << where << ": only the ball's width meets the box";
        else
            ASSERT_TRUE(blocks(Vec3{0})) << where;
        const auto& catcher = obstacle.add<BallCatcher>();
        game.endTurn();
        // The swing has to be awaited first: just after `endTurn` the bot may not have control
        // yet, and the second wait would pass at once.
        driver.waitUntil("its stroke", [&] { return bot.isInSwing; });
        driver.waitUntil("the end of it", [&] { return !bot.hasControl; });
        EXPECT_EQ(catcher.catches, 0) << where;
        const Vec2 end = flat(ball.position());
        // Missing the obstacle is not enough, as a stroke away from it would do that too; the ball
        // must also end nearer to the target.
        EXPECT_LT(glm::distance(end, target), glm::distance(start, target))
            << where << ": from " << glm::distance(start, target) << " to " << glm::distance(end, target);
        // Several cases pick the same obstacle, so the catcher goes before the next case adds one
        // that counts from 0.
        destroy(obstacle.require<BallCatcher>());
    }
}

class BotWithAnAttack : public Bots, public testing::WithParamInterface<int> {};

TEST_P(BotWithAnAttack, UsesItOnThePlayerAndThenStillStrikes) {
    bots::AIController& bot = startAgainstOneBot();
    const match::PlayerController& mine = *drive::matchOf(ada).player;
    // Offered while `attackAvailable` is still unset, so the bot must turn it down; the same call
    // succeeds once the flag is set.
    bot.gotAttackCallback(GetParam(), *bot.basePlayer->playerController->playerBall);
    EXPECT_FALSE(bot.hasAttack) << "not before its first target";
    bot.attackAvailable = true;
    bot.gotAttackCallback(GetParam(), *bot.basePlayer->playerController->playerBall);
    const std::string attack = bot.currentAttack;
    // So near the end it never holds an attack back.
    networkOf(ada).sendPlayerCompletion(0, static_cast<int>(drive::matchOf(ada).Targets.size()) - 2);
    nudge(ada);
    driver.waitUntil("its turn", [&] { return bot.hasControl; });
    const Vec3 before = mine.playerBall->position();

    driver.waitUntil("its stroke", [&] { return bot.isInSwing; });
    EXPECT_EQ(bot.basePlayer->attacksUsed, 1);
    EXPECT_FALSE(bot.hasAttack);
    // Each comparison works both ways: the attack must have its own effect, and the other three
    // must not have it. A placed one leaves an object such as "ReverseMine0", "SledgeHammer"
    // sticks Ada's ball in the ground and "Boot" moves it by more than 1.
    EXPECT_EQ(ada.world().find(attack + "0") != nullptr, match::isPlacedAttack(attack));
    EXPECT_EQ(mine.stuckInGround, attack == "SledgeHammer");
    EXPECT_EQ(glm::distance(mine.playerBall->position(), before) > 1, attack == "Boot");
    EXPECT_FALSE(ada.shows("😈"));
}

INSTANTIATE_TEST_SUITE_P(, BotWithAnAttack, testing::Range(0, 4),
                         [](const auto& info) { return std::string{match::attackForIndex(info.param)}; });

TEST_F(Bots, NeverGiveTwoReverseMinesOneName) {
    bots::AIController& bot = startAgainstOneBot();
    networkOf(ada).sendPlayerCompletion(0, static_cast<int>(drive::matchOf(ada).Targets.size()) - 2);
    for (const char* name : {"ReverseMine0", "ReverseMine1"}) {
        // Arms the bot directly, without `gotAttackCallback`. That `hasAttack` falls back to false
        // tells that the mine is down, and the second must be numbered on from the first.
        bot.hasAttack = true;
        bot.currentAttack = "ReverseMine";
        networkOf(ada).setNewPlayerPosition(1);
        driver.waitUntil("the placement", [&] { return !bot.hasAttack; });
        EXPECT_TRUE(ada.world().find(name));
    }
}

TEST_F(Bots, FreeTheirOwnBallAndAnswerInChat) {
    bots::AIController& bot = startAgainstOneBot();
    match::GameController& game = drive::matchOf(ada);
    game.endTurn();
    driver.waitUntil("its stroke", [&] { return bot.isInSwing; });
    driver.waitUntil("the end of it", [&] { return !bot.isInSwing; });
    // Cuts the bot's turn short once it has struck, so that its ball has left the start before the
    // hammer comes.
    game.onPlayerTurnTimeout(1);
    drive::waitForTurn(ada.wait(8));
    const match::PlayerController& theirs = *bot.basePlayer->playerController;
    const Vec3 before = theirs.playerBall->position();
    networkOf(ada).sendSledgeHammerAttackMessage(1);
    ASSERT_TRUE(driver.within(3, [&] { return theirs.stuckInGround; }));
    game.endTurn();
    drive::waitForTurn(ada);
    EXPECT_FALSE(theirs.stuckInGround);
    // The bot spends this whole turn on getting free: its ball is loose again but has hardly
    // moved.
    EXPECT_LT(glm::distance(theirs.playerBall->position(), before), 0.05f);

    const int answers = ada.logged("Responding to chat event:Scared");
    for (int i = 0; i < 90; ++i) networkOf(ada).sendChatMessage(true, -1, -1);
    networkOf(ada).sendHideChatMessage();
    // Not every message is answered, only about one in three, so between 18 and 42 answers to the
    // 90 pass.
    EXPECT_NEAR(ada.logged("Responding to chat event:Scared") - answers, 30, 12);
    ada.wait(0.5f);
    driver.waitUntil(
        "a bubble", [&] { return ada.has("ChatText") || ada.has("Emoji"); }, 20);
}

TEST_F(Bots, ThatRunOutOfTimeLoseTheTurnAndWhatWasLeftOfItDoesNothing) {
    bots::AIController& bot = startAgainstOneBot();
    match::GameController& game = drive::matchOf(ada);
    game.endTurn();
    game.onPlayerTurnTimeout(1);
    EXPECT_EQ(turnOf(ada.wait(12)), "ada");
    // The time ran out before the swing, so even 12 seconds later the ball must still lie at the
    // start.
    EXPECT_LT(glm::distance(networkOf(ada).getPlayerBallPos(1), game.startPos), 0.1f);

    // A new turn that comes before the old one's swing has its own, and only that.
    for (int lost = 0; lost < 5; ++lost) {
        // Each round leaves a turn that was begun and lost. If any of the five still swung later,
        // the count below would rise by more than the one stroke of the last turn.
        game.endTurn();
        game.onPlayerTurnTimeout(1);
    }
    game.endTurn();
    const int swings = ada.logged("Rel Distance:");
    driver.waitUntil("its stroke", [&] { return bot.isInSwing; });
    driver.waitUntil("the end of it", [&] { return !bot.isInSwing; });
    EXPECT_EQ(ada.logged("Rel Distance:"), swings + 1);
}

}  // namespace
}  // namespace varlo::test
