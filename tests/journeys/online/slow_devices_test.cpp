#include "engine/physics/body.h"
#include "game/match/control/seats.h"
#include "game/match/control/stroke.h"
#include "game/match/control/turns.h"
#include "game/match/display/stopwatch.h"
#include "journeys/online/online_test.h"

namespace varlo::test {
namespace {

/// Honest devices on links that lag and in games that stand still or run slow.
class SlowDevices : public OnlineTest {
protected:
    void SetUp() override {
        all = startMatch(3);
        nudge(ada());
    }

    Device& ada() { return *all[0]; }
    Device& bob() { return *all[1]; }
    Device& cyd() { return *all[2]; }

    bool everyoneSees(const char* name) {
        return std::ranges::all_of(all, [&](Device* each) { return turnOf(*each) == name; });
    }
    match::StopwatchController& stopwatchOf(Device& device, int seat) {
        return *drive::matchOf(device).seats().stopwatchOf(seat);
    }

    /// Once the turn has moved on from bob on some device, all agree on it soon after, and play goes on.
    void expectAllFollow(const char* turn) {
        driver.waitUntil(
            "every device to see the same turn", [&] { return everyoneSees(turn); }, 2);
        expectAgreement(all);
        nudge(cyd());
        drive::waitForTurn(ada());
        expectAgreement(all);
    }

    Devices all;
};

TEST_F(SlowDevices, AFollowerThatHeardTheTurnBeginLateTakesTheHostsHandOverOfASilentTurn) {
    // The hand-over to bob reaches cyd 1.2 s after the others, and then its link is as fast as theirs.
    cyd().network().delay = 1200ms;
    drive::waitForTurn(bob());
    driver.waitUntil(
        "cyd to hear of bob's turn", [&] { return turnOf(cyd()) == "bob"; }, 3);
    cyd().network().delay = 0s;
    // Linked, but silent: bob's time never runs out.
    match::StopwatchController& stopwatch = stopwatchOf(bob(), 1);
    stopwatch.stopStopWatch();

    driver.waitUntil(
        "the host to hand bob's turn on", [&] { return turnOf(ada()) != "bob"; },
        stopwatch.runTime + match::Turns::kSilenceBeforeTakingOver + 1);
    EXPECT_EQ(turnOf(ada()), "cyd");
    expectAllFollow("cyd");
    EXPECT_EQ(cyd().logged("Ignored event"), 0);
}

TEST_F(SlowDevices, AHostThatHandsASilentTurnToItselfJustAsTheHolderIsHeardPlaysOnlyWhatTheOthersTake) {
    nudge(bob());
    drive::waitForTurn(cyd());
    stopwatchOf(cyd(), 2).stopStopWatch();
    driver.waitUntil(
        "cyd's time to run out", [&] { return drive::matchOf(ada()).turns().overdue(); }, 40);
    ada().wait(match::Turns::kSilenceBeforeTakingOver - 0.5f);
    // The host's link is slow as its patience ends, so that cyd, who takes up aiming then, reaches the others first.
    ada().network().delay = 1s;
    const Vec2 screen = cyd().context().get<device::Screen>().size();
    cyd().drag(screen * Vec2{0.4f, 0.6f}, screen * Vec2{0.6f, 0.6f}, 3);
    ASSERT_EQ(ada().logged("its turn is over"), 1) << "the host handed cyd's turn on while she aimed";
    EXPECT_FALSE(driver.within(2, [&] { return !everyoneSees("cyd"); }))
        << "the host took a turn the others did not: ada sees " << turnOf(ada()) << "'s, bob " << turnOf(bob()) << "'s";
    EXPECT_EQ(ada().logged("Keeps the host's hand-over"), 1) << "cyd was heard before the host's hand-over came back";
    ada().network().delay = 0s;

    // Silent again, cyd loses her turn to the host.
    driver.waitUntil(
        "the host to hand cyd's turn on", [&] { return everyoneSees("ada"); },
        match::Turns::kSilenceBeforeTakingOver + 2);
    nudge(ada());
    drive::waitForTurn(bob());
    expectAgreement(all);
    for (Device* each : all) EXPECT_EQ(each->logged("not the sender's turn"), 0) << each->name();
}

/// Whose turn the host hands on, and to whom.
struct LateHolder {
    const char* name;
    int seat;
    const char* next;

    friend void PrintTo(const LateHolder& holder, std::ostream* out) { *out << holder.name; }
};

class AHolderHeardOnlyAfterTheHostHandedItsTurnOn : public SlowDevices,
                                                    public testing::WithParamInterface<LateHolder> {};

TEST_P(AHolderHeardOnlyAfterTheHostHandedItsTurnOn, FollowsTheNextPlayerAtOnce) {
    const LateHolder late = GetParam();
    Device& holder = *all[late.seat];
    if (late.seat == 2) nudge(bob());
    drive::waitForTurn(holder);
    stopwatchOf(holder, late.seat).stopStopWatch();
    driver.waitUntil(
        "the holder's time to run out", [&] { return drive::matchOf(ada()).turns().overdue(); }, 40);
    ada().wait(match::Turns::kSilenceBeforeTakingOver - 0.5f);
    // The holder takes up aiming just as the host's patience ends, and its link is slow then: the host's hand-over
    // passes its first moves on their way.
    holder.network().delay = 1s;
    const Vec2 screen = holder.context().get<device::Screen>().size();
    holder.drag(screen * Vec2{0.4f, 0.6f}, screen * Vec2{0.6f, 0.6f}, 3);
    holder.network().delay = 0s;
    driver.waitUntil(
        "every device to see the next turn", [&] { return everyoneSees(late.next); }, 2);
    EXPECT_EQ(holder.logged("Keeps the host's hand-over"), 0) << "the room had passed nothing of the holder's on";
    EXPECT_GT(ada().logged("not the sender's turn") + bob().logged("not the sender's turn"), 0)
        << "the others refused what the holder sent after the hand-over";
    nudge(*all[(late.seat + 1) % 3]);
    drive::waitForTurn(*all[(late.seat + 2) % 3]);
    expectAgreement(all);
}

INSTANTIATE_TEST_SUITE_P(, AHolderHeardOnlyAfterTheHostHandedItsTurnOn,
                         testing::Values(LateHolder{"ToTheNextPlayer", 1, "cyd"}, LateHolder{"ToTheHost", 2, "ada"}),
                         [](const auto& info) { return std::string{info.param.name}; });

struct Stall {
    const char* name;
    /// From so many seconds into bob's turn, his frames come at this pace, for so many seconds. A game that stands
    /// still gets a frame now and then, as a machine that stalls does, and so keeps its link.
    float from;
    float pace;
    float lasting;

    friend void PrintTo(const Stall& stall, std::ostream* out) { *out << stall.name; }
};

class GameThatStandsStill : public SlowDevices, public testing::WithParamInterface<Stall> {};

TEST_P(GameThatStandsStill, EndsItsHoldersTurnWhenTheOthersDo) {
    const Stall stall = GetParam();
    drive::waitForTurn(bob());
    driver.wait(stall.from);
    bob().pace = stall.pace;
    driver.wait(stall.lasting);
    bob().pace = 1;
    driver.waitUntil(
        "the turn to move on", [&] { return turnOf(ada()) != "bob"; }, 3);
    EXPECT_EQ(turnOf(ada()), "cyd");
    // What bob would do next, were it still his turn.
    bob().wait(0.1f);
    if (drive::canStrike(bob())) drive::pullAndRelease(bob(), 1);
    expectAllFollow("cyd");
    EXPECT_EQ(ada().logged("not the sender's turn"), 0);
}

INSTANTIATE_TEST_SUITE_P(, GameThatStandsStill,
                         testing::Values(Stall{"StandingStillForTwentySeconds", 22, 0.02f, 20},
                                         Stall{"RunningAtSevenTenths", 0, 0.7f, 40.5f}),
                         [](const auto& info) { return std::string{info.param.name}; });

TEST_F(SlowDevices, AHoldersRollingBallKeepsItsTurnHeardPastTheHostsPatience) {
    drive::waitForTurn(bob());
    const match::StopwatchController& stopwatch = stopwatchOf(bob(), 1);
    driver.waitUntil(
        "bob's turn to near its end", [&] { return stopwatch.getCurrentRunTime() >= stopwatch.runTime - 1; },
        stopwatch.runTime);
    drive::pullAndRelease(bob(), 1);
    // The ball rolls on, as down a long slope, well past the host's patience; only its poses tell of it.
    physics::Body& ball = drive::matchOf(bob()).piecesOf(1)->body();
    const Vec3 centre = drive::matchOf(bob()).playBounds.centre();
    driver.afterFrame = [&] {
        const Vec3 way = centre - ball.position();
        ball.setVelocity(Vec3{way.z, 0, -way.x} * (3 / std::max(length(way), 1.0f)));
    };
    EXPECT_FALSE(driver.within(1 + match::Turns::kSilenceBeforeTakingOver + 5, [&] { return !everyoneSees("bob"); }))
        << "the shot was cut";
    EXPECT_TRUE(drive::matchOf(bob()).stroke().isInSwing);
    driver.afterFrame = nullptr;
    driver.waitUntil(
        "bob's shot to end", [&] { return everyoneSees("cyd"); }, 30);
    expectAgreement(all);
}

}  // namespace
}  // namespace varlo::test
