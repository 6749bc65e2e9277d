/*
 * Plays turns at a table of simulated devices, where each device keeps its own copy of the match.
 * The tests tap and drag as a player would, then compare the copies, since the device whose turn
 * it is decides what happens and the others follow. In calls that take two numbers, such as
 * pieces, ball and tapPanel, the device comes first and the seat second. Many tests leave the tee
 * first, because a rival's ball must be in play before it can be a target, and several end with an
 * ordinary stroke to show that the turn still works.
 */
#include <set>

#include "game/match/attacks/attack_platform_controller.h"
#include "game/match/attacks/place_attack_controller.h"
#include "game/match/attacks/placement.h"
#include "game/match/control/seats.h"
#include "game/match/control/shot_watch.h"
#include "game/match/control/stroke.h"
#include "game/match/control/turns.h"
#include "game/match/display/stopwatch.h"
#include "game/match/targets/whicket_completion_controller.h"
#include "support/match_table.h"

namespace varlo::match {
namespace {

using test::MatchTable;

// Lets the clock run out in real match time, where other tests start the stopwatch near its end.
// Call it while the device has control, because losing control is the only sign it waits for.
void waitForTheTimeOut(MatchTable& table, int device) {
    table.driver.waitUntil(
        "the time-out", [&] { return !table.game(device).hasControl; }, 31);
}

TEST(Attacks, AStrokeTriedWhileTheBootIsLeavingDoesNotHoldTheTurn) {
    MatchTable table{2};
    table.leaveTheTee();
    table.arm(0, kBootAttack);
    drive::Device& ada = table.at(0).tap("AttackButton");
    table.tapPanel(0, 1);
    drive::waitForTurn(ada);
    // A pull of 0.03 falls short of a kick and must leave the attack in hand, whereas the 0.1
    // below spends it.
    drive::pullAndRelease(ada, 0.03f);
    ada.wait(0.3f);
    EXPECT_TRUE(table.game(0).attacks().hasAttack) << "too weak a kick is not spent";

    drive::pullAndRelease(ada, 0.1f);
    EXPECT_FALSE(table.driver.within(0.9f, [&] { return drive::canStrike(ada); })) << "it kicks once";
    table.driver.waitUntil("the boot to go", [&] { return !table.game(0).Boot->activeSelf(); });
    // The boot has only just gone, so this pull must not open a swing. The kick does not replace
    // the seat's own stroke, which is played at the end.
    drive::pullAndRelease(ada, 0.2f);
    ada.wait(0.5f);
    EXPECT_FALSE(table.game(0).stroke().isInSwing);
    table.strikeAside(0);
}

TEST(Attacks, TheBootCountsOnceWhenItKicksAndOnlyAtABallItCanMove) {
    MatchTable table{2};
    drive::Device& ada = table.at(0);
    table.leaveTheTee();
    table.arm(0, kBootAttack);
    ada.tap("AttackButton");
    table.tapPanel(0, 1);
    // The target is chosen but nothing is kicked, so this first try must not count. The attack is
    // still there on the next turn.
    waitForTheTimeOut(table, 0);
    table.strikeAside(1);
    drive::waitForTurn(ada);
    ada.tap("AttackButton");
    table.tapPanel(0, 1);
    drive::strikeTowards(ada, table.game(0).playBounds.centre());
    // The time runs out before the boot is put away.
    table.game(0).seats().stopwatchOf(0)->startWithTime(29.8f);
    drive::waitForTurn(table.at(1));
    // Two tries and one kick make 1, on the striker's device and on the one that follows. A count
    // of 2 would mean that the unused try or the late time-out had been added.
    for (const int device : {0, 1}) EXPECT_EQ(table.game(device).recordOf(0)->attacksUsed, 1) << "on device " << device;

    table.strikeAside(1);
    drive::waitForTurn(ada);
    table.arm(0, kSledgeHammerAttack);
    ada.tap("AttackButton");
    table.tapPanel(0, 1);
    table.driver.wait(3);
    // The refusal below means something only if the hammer has really fixed the ball in the
    // ground.
    ASSERT_TRUE(table.pieces(0, 1).stuckInGround);
    table.arm(0, kBootAttack);
    ada.tap("AttackButton");
    table.tapPanel(0, 1);
    // The tap on the stuck ball's panel is ignored: the choice stays open and the boot appears on
    // neither device.
    EXPECT_TRUE(ada.wait(0.5f).shows("Choose a target"));
    for (const int device : {0, 1}) EXPECT_FALSE(table.game(device).Boot->activeSelf()) << "on device " << device;
    ada.tap("BackButton");
    table.strikeAside(0);
}

TEST(Attacks, ATimeOutClosesTheTargetChoiceOrThePlacementAndKeepsTheAttack) {
    MatchTable table{2};
    table.leaveTheTee();
    // One attack picks a target from a panel and the other is placed on the course, so both kinds
    // of open choice meet the time-out.
    for (const std::string_view attack : {kSledgeHammerAttack, kReverseMineAttack}) {
        table.arm(0, attack);
        table.at(0).tap("AttackButton");
        waitForTheTimeOut(table, 0);
        // A late tap, made after control is lost. It must not start the hammer, and the wait gives
        // a wrongly started one time to land.
        table.tapPanel(0, 1);
        table.driver.wait(2);
        // Each attack leaves its own trace: a ball stuck in the ground, or a mine object still in
        // the world.
        const bool leftOver = attack == kSledgeHammerAttack
                                  ? table.pieces(0, 1).stuckInGround
                                  : table.at(0).world().find("ReverseMinePrefab(Clone)") != nullptr;
        EXPECT_FALSE(leftOver) << attack;
        EXPECT_EQ(table.game(1).recordOf(0)->attacksUsed, 0) << attack;
        for (const char* widget : {"FadePanel", "BackButton", "AttackButton", "PlaceAttackButton", "JoystickPosition"})
            EXPECT_FALSE(table.at(0).has(widget)) << widget;

        table.tapPanel(0, 1);
        table.strikeAside(1);
        drive::waitForTurn(table.at(0));
        EXPECT_TRUE(table.at(0).has("AttackButton"));
        // Unused means kept: the same attack is offered again when the turn comes back round.
        EXPECT_EQ(table.game(0).attacks().activeAttack, attack);
    }
}

TEST(Turns, ATimeOutDuringASwingThatIsCancelledStillEndsTheTurn) {
    MatchTable table{2};
    drive::pullAndRelease(table.at(0), 0.045f);
    ASSERT_TRUE(table.game(0).stroke().isInSwing);
    table.game(0).seats().stopwatchOf(0)->startWithTime(30);
    // The clock has run out, but the open swing holds on to control. The turn must then pass
    // within 2 seconds, or a swing that ends without a stroke would leave it hanging.
    EXPECT_TRUE(table.game(0).hasControl);
    drive::waitForTurn(table.at(1), 2);
}

TEST(Turns, ABotsBallThatLeavesTheCourseComesBackToo) {
    MatchTable table{1};
    table.strikeAside(0);
    // Read before the bot strikes, as this is where its ball must return. With one device at the
    // table, seat 1 is the bot.
    const Vec3 tee = table.ball(0, 1);
    table.driver.waitUntil("its stroke", [&] { return glm::distance(table.ball(0, 1), tee) > 1; });
    // Moved only after the ball has travelled more than 1 from the tee, so the stroke is under way
    // when it drops below the lowest corner of the course.
    table.pieces(0, 1).playerBall->setPosition(table.game(0).playBounds.min - kUp);
    drive::waitForTurn(table.at(0), 2);
    EXPECT_LT(glm::distance(table.ball(0, 1), tee), 0.01f);
}

TEST(Turns, AnotherBallThatStillRollsKeepsTheTurnOpen) {
    MatchTable table{2};
    table.leaveTheTee();
    drive::pullAndRelease(table.at(0), 0.06f);
    table.pieces(0, 1).body().setVelocity(kUp * 20.0f);
    table.driver.wait(2.5f);
    // The striker's own ball must already be still, otherwise it could be what keeps the turn
    // open.
    ASSERT_TRUE(table.pieces(0, 0).body().resting());
    EXPECT_TRUE(table.game(0).hasControl);

    table.driver.waitUntil("the fall", [&] { return table.pieces(0, 1).body().resting(); });
    // Stillness is judged over several samples, so the turn ends a little after the ball comes to
    // rest. One extra physics step lets the result take effect.
    table.driver.wait((StillnessTest::kSamples + 1) * kPhysicsStep);
    EXPECT_FALSE(table.game(0).hasControl);
}

TEST(Turns, ABallLeftOnTheTeeWaitsUnseenForItsNextTurn) {
    MatchTable table{2};
    EXPECT_TRUE(table.at(1).shows("'s turn"));
    EXPECT_FALSE(table.at(1).world().find("Ball1"));
    // Seat 0 never strikes, so its ball is still on the tee when seat 1 plays from the same spot.
    waitForTheTimeOut(table, 0);
    table.strikeAside(1);
    EXPECT_LT(glm::distance(table.ball(1, 0), table.game(1).startPos), 0.05f) << "nothing has bumped it";
    drive::waitForTurn(table.at(0));
    EXPECT_TRUE(table.at(1).world().find("Ball0"));
}

TEST(Attacks, OnlyARivalWhoseBallIsInPlayCanBeChosen) {
    MatchTable table{2};
    table.arm(0, kBootAttack);
    table.at(0).tap("AttackButton");
    // Neither the player's own seat nor the rival still on the tee is accepted. The tee is
    // deliberately not left first.
    for (const int seat : {0, 1}) table.tapPanel(0, seat);
    EXPECT_TRUE(table.at(0).shows("Choose a target"));
    table.at(0).tap("BackButton");
    EXPECT_TRUE(table.at(0).has("AttackButton"));
    table.strikeAside(0);
}

TEST(Placement, AMineCannotLieOnABallOrOffTheCourse) {
    MatchTable table{2};
    table.arm(0, kMineAttack);
    drive::Device& ada = table.at(0).tap("AttackButton").tap("PlaceAttackButton");
    const Ref<GameObject> mine = table.game(0).placement().activeAttackObject;
    ASSERT_TRUE(mine);
    // The first tap on the place button was refused, and the mine is still in hand to be dragged.
    EXPECT_FALSE(mine->require<PlaceAttackController>().inValidPosition);

    ada.drag(table.middle(), {20, table.middle().y}, 4);
    const Vec4 area = table.game(0).attackRect;
    const Vec3 place = mine->position();
    // The rectangle is packed as least x, greatest x, least z, greatest z. The long drag towards
    // the screen's edge must stop inside it.
    EXPECT_TRUE(area.x < place.x && place.x < area.y && area.z < place.z && place.z < area.w);
    ada.tap("PlaceAttackButton");
    // The numbered name shows that the mine has been laid.
    EXPECT_EQ(mine->name(), "Mine0");
}

TEST(Placement, AMineLeavesABallAtTheWallGentlyAndStaysInsideTheBend) {
    MatchTable table{2, "Road"};
    constexpr float kKerb = -11;  // along z, before the bend
    // Puts the ball at z -10.5, half a unit from the kerb, which leaves little room for the mine
    // on that side.
    table.pieces(0, 0).playerBall->setPosition({-10, table.ball(0, 0).y, kKerb + 0.5f});
    table.arm(0, kMineAttack);
    drive::Device& ada = table.at(0).wait(0.1f).tap("AttackButton").wait(1);
    const Ref<GameObject> mine = table.game(0).placement().activeAttackObject;
    const Vec2 slightlyUp = table.middle() + Vec2{0, 40};
    // Start and end are the same point, so this holds a small, steady push for a second instead of
    // sweeping.
    ada.drag(slightlyUp, slightlyUp, 1);
    EXPECT_TRUE(mine->require<PlaceAttackController>().inValidPosition);

    // Straight on, the road bends away at x = 8 and the rectangle goes on to 44.
    const Vec2 farUp = table.middle() + Vec2{0, 200};
    ada.drag(farUp, farUp, 3);
    // Anything from 5 to 9 passes, which is around the bend and far short of the rectangle's end
    // at 44.
    EXPECT_NEAR(mine->position().x, 7, 2);
}

TEST(Placement, NamesAreUniqueWhoeverNumbersThem) {
    MatchTable table{1};
    table.strikeAside(0);
    GameController& game = table.game(0);
    std::set<std::pair<int, int>> names;
    const auto place = [&](int type, int id) {
        EXPECT_TRUE(names.emplace(type, id).second) << type << " " << id;
        game.addAttackAtPosition(game.playBounds.max, type, id, 0);
    };
    place(kReverseMineType, 0);
    // The number is asked for anew before each placement, since the one before may have moved it
    // on.
    for (const int type : {kReverseMineType, kMineType, kReverseMineType}) place(type, game.getCurrentAttackID());

    drive::waitForTurn(table.at(0));
    table.arm(0, kReverseMineAttack);
    table.at(0).tap("AttackButton").drag(table.middle(), table.middle() + Vec2{0, 200}, 0.5f).tap("PlaceAttackButton");
    const Ref<GameObject> own = game.placement().activeAttackObject;
    table.at(0).tap("PlaceAttackButton");
    // Both types share one count. Four mines take 0 to 3, so the player's own gets 4, where a
    // count per type would have given 3.
    EXPECT_EQ(own->name(), "ReverseMine4");
}

TEST(Placement, ADeviceThatOnlyFollowsSetsNothingOff) {
    MatchTable table{2};
    GameController& follower = table.game(1);
    const Vec3 place = table.ball(1, 0) + kForward * 3.0f;
    follower.addAttackAtPosition(place, kMineType, 0, 0);
    follower.updateBall(0, place, {});
    table.driver.wait(1);
    // Proves that the ball really reached the mine. Otherwise the mine would survive without
    // having been tested.
    ASSERT_LT(glm::distance(table.ball(1, 0), place), 0.1f);
    EXPECT_TRUE(table.at(1).world().find("Mine0"));

    follower.setOffAttack("Ball0");
    // Runs a frame so that a wrongly removed ball would be gone by the next check.
    table.driver.frame();
    EXPECT_TRUE(table.at(1).world().find("Ball0")) << "only a placed attack can be set off";
}

TEST(Attacks, ADeviceThatOnlyFollowsSeesNoPassAndNoPickUp) {
    MatchTable table{2};
    table.leaveTheTee();
    GameController& follower = table.game(1);
    GameObject& gem = *follower.Targets[0]->getInChildren<WhicketCompletionController>()->gem;
    // Ben's ball cuts across a platform and through its next hoop, where Ada's device has it lie still.
    for (const Vec3& crossing : {follower.AttackPlatforms.front()->position() + kUp * 0.5f, gem.position()}) {
        // Only the follower's copy of the ball is moved, so a pick-up or a pass could come from
        // nowhere but its own contacts.
        table.pieces(1, 1).playerBall->setPosition(crossing);
        table.driver.wait(0.2f);
    }
    EXPECT_TRUE(gem.activeSelf());
    EXPECT_FALSE(follower.attacks().hasAttack);
    EXPECT_FALSE(follower.turns().madeItThroughTarget);

    table.strikeAside(0);
    drive::waitForTurn(table.at(1));
    EXPECT_FALSE(table.at(1).has("AttackButton"));
    // The follower's contacts must not surface later either: on its own turn, neither device
    // credits it with the hoop.
    for (const int device : {0, 1}) EXPECT_EQ(table.game(device).recordOf(1)->wicketProgress, 0);
}

TEST(Attacks, APlatformGoesOutOnEveryDeviceWhenTheStrikerTakesItsAttack) {
    MatchTable table{2};
    table.leaveTheTee();
    const auto lit = [&](int device, int platform) {
        return table.game(device)
            .AttackPlatforms.at(platform)
            ->require<AttackPlatformController>()
            .lightBeam->activeSelf();
    };
    drive::strikeTowards(table.at(0), table.game(0).AttackPlatforms.front()->position(), 2);
    table.driver.waitUntil(
        "the pick-up", [&] { return table.game(0).attacks().hasAttack; }, 5);
    // Gives the news of the pick-up time to reach the device that follows.
    table.at(1).wait(0.2f);
    EXPECT_FALSE(lit(0, 0));
    EXPECT_FALSE(lit(1, 0)) << "on the device that follows";
    EXPECT_TRUE(lit(1, 1)) << "the other platform gave nothing";
}

TEST(Attacks, TheHammerAndTheRingsMoveWithTheSeats) {
    MatchTable table{4};
    table.leaveTheTee();
    table.arm(0, kSledgeHammerAttack);
    table.at(1).tap("ExitButton");
    table.at(0).tap("AttackButton");
    table.tapPanel(0, 3);
    table.at(1).tap("LeaveButton");
    // Counted from the end, because the target is in the last seat whether or not device 0 has
    // already closed the gap.
    ASSERT_FALSE(table.pieces(0, table.game(0).seatCount() - 1).stuckInGround) << "the hammer is still in the air";
    table.driver.wait(2);
    // The target started in seat 3 and moves to 2 when seat 1 leaves, then to 1 after the next
    // departure. The stuck state and the ring must move with it, while devices keep their numbers.
    EXPECT_TRUE(table.pieces(0, 2).stuckInGround);

    table.at(2).tap("ExitButton").tap("LeaveButton").wait(1);
    for (const int device : {0, 3}) {
        EXPECT_TRUE(table.pieces(device, 1).stuckInGround);
        EXPECT_EQ(table.game(device).EmbeddedBallSurrounds[1]->position(), table.ball(device, 1));
    }
    table.strikeAside(0);
    table.strikeAside(3);
    // Once both remaining players have struck, the ring is gone from both worlds.
    for (const int device : {0, 3}) EXPECT_FALSE(table.at(device).world().find("EmbeddedBallSurround"));
}

TEST(Attacks, TheBootGoesBackInHandWhenItsTargetLeaves) {
    MatchTable table{3};
    table.leaveTheTee();
    table.arm(0, kBootAttack);
    table.at(0).tap("AttackButton");
    table.tapPanel(0, 1);
    // The target leaves after being chosen but before any kick, so the attack is not spent and its
    // button returns.
    table.at(1).tap("ExitButton").tap("LeaveButton").wait(1);
    for (const int device : {0, 2}) EXPECT_FALSE(table.game(device).Boot->activeSelf());
    EXPECT_TRUE(table.at(0).has("AttackButton"));
    table.strikeAside(0);
}

}  // namespace
}  // namespace varlo::match
