/*
 * Plays every attack in kAttackNames through whole matches: between two people, by a person
 * against a bot, and by a bot against a person. In the first two, pickUp puts the attack in the
 * first player's hand, and use plays it on seat 1 and notes where that ball lies on each device.
 * stillActs compares against those notes, so for the boot it means nothing until use has run. A
 * later stroke must then undo the attack, and with two devices both must agree on the outcome.
 */
#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "game/bots/ai_controller.h"
#include "game/match/attacks/placement.h"
#include "game/match/camera/camera_controller.h"
#include "game/match/control/stroke.h"
#include "support/match_table.h"

namespace varlo {
namespace {

using match::kAttackNames;
using test::MatchTable;

class AttackJourney : public testing::TestWithParam<std::string_view> {
protected:
    /// Until `done` holds, a platform gives the first device, and its bot, the attack under test.
    void loadTheDiceUntil(MatchTable& table, const std::function<bool()>& done) {
        // Looks for the smallest seed whose first draw lands on the index of the attack under
        // test. If that index is 2, a seed that first draws 0 or 1 is passed over.
        uint64_t seed = 0;
        while (kAttackNames[Random{seed}.integer(0, std::ssize(kAttackNames))] != attack) ++seed;
        table.driver.waitUntil("the pick-up", [&] {
            // Only the first draw after seeding is known, so the generator is set afresh at each
            // check; any other draw in between would otherwise use it up.
            table.at(0).context().get<Random>() = Random{seed};
            return done();
        });
    }

    /// The first device rolls over a platform, while any other plays idle strokes.
    void pickUp(MatchTable& table) {
        match::GameController& game = table.game(0);
        // A stroke can miss the platform. The wait inside then ends with the swing instead of a
        // pick-up, and the loop strikes again on the next turn.
        while (!game.attacks().hasAttack) {
            drive::waitForTurn(table.at(0));
            drive::strokeAt(table.at(0), *game.AttackPlatforms.front());
            loadTheDiceUntil(table, [&] { return game.attacks().hasAttack || !game.stroke().isInSwing; });
            if (!game.hasControl && table.devices.size() > 1) table.strikeAside(1);
        }
        EXPECT_TRUE(table.at(0).wait(0.3f).has(fmt::format("AttackPopup{}(Clone)", attack)));
        drive::waitForTurn(table.at(0), 10);
    }

    /// Steers the mine to a point with the joystick, and confirms it.
    void placeAt(MatchTable& table, const Vec3& point) {
        drive::Device& ada = table.at(0).wait(0.5f);
        const GameObject& mine = *table.game(0).placement().activeAttackObject;
        const GameObject& camera = table.game(0).cameraController->object();
        // Turns an offset in the world into one as the camera sees it, which is how the joystick
        // is read. It is taken once, so it holds only while the camera keeps its heading.
        const Quat toView = angleAxis(-camera.euler().y, kUp);
        ada.input().fingerDown(0, table.middle());
        table.driver.waitUntil(
            "the mine to arrive",
            [&] {
                const Vec2 way = flat(toView * (point - mine.position()));
                // The push shrinks as the mine closes in, so that it does not overshoot: 5 units
                // away asks for 300 and is held to 200, 1 unit away gives 60. Each axis is limited
                // by itself.
                ada.input().fingerMove(0, table.middle() + glm::clamp(way * 60.0f, -200.0f, 200.0f));
                return glm::length(way) < 0.1f;
            },
            10);
        ada.input().fingerUp(0, table.middle());
        ada.tap("Place");
        // Only the reverse mine has a second step, a drag that sets its direction: from the trap
        // back towards seat 1's ball.
        if (attack != match::kReverseMineAttack) return;
        const Vec2 back = normalized(flat(toView * (table.ball(0, 1) - point)));
        ada.drag(table.middle(), table.middle() + back * 150.0f, 0.2f).tap("Done");
    }

    /// The first device uses what it holds on seat 1. A mine goes to `trap`.
    void use(MatchTable& table, const Vec3& trap) {
        drive::Device& ada = table.at(0).tap("AttackButton");
        if (match::isPlacedAttack(attack)) {
            placeAt(table, trap);
        } else {
            table.tapPanel(0, 1);
        }
        if (attack == match::kBootAttack) drive::strikeTowards(ada, table.game(0).playBounds.centre());
        ada.wait(4);
        EXPECT_TRUE(drive::canStrike(ada)) << "an attack does not use the stroke";
        EXPECT_FALSE(ada.has("AttackButton"));
        // Read only after the wait above, when the ball has come to rest. There is room for two
        // devices; with one, the second entry stays unset.
        for (int device = 0; device < std::ssize(table.devices); ++device) leftAt[device] = table.ball(device, 1);
    }

    /// Whether the boot is out on that device, or back in the hand of the first device's player.
    static bool bootAtHand(MatchTable& table, int device) {
        return table.game(device).Boot->activeSelf() || (device == 0 && table.game(0).attacks().hasAttack);
    }

    /// Whether what the attack did to seat 1 still holds on that device: the mine lies there, the ball is sunk, or the
    /// ball lies where the boot kicked it, or the boot could kick again.
    bool stillActs(MatchTable& table, int device) const {
        if (match::isPlacedAttack(attack)) return table.at(device).world().find(mineName) != nullptr;
        if (attack == match::kSledgeHammerAttack) return table.pieces(device, 1).stuckInGround;
        // For the boot this turns false only when both are true: the ball has left its noted spot,
        // and the boot is neither out nor in hand.
        return glm::distance(table.ball(device, 1), leftAt[device]) < 0.05f || bootAtHand(table, device);
    }

    /// Waits for a stroke to move the ball of `seat` on `device` from where the boot left it: it goes on from there,
    /// not from where it lay before the kick.
    static void expectPlayedOnFrom(MatchTable& table, int device, int seat, const Vec3& kickedTo) {
        // The wait ends at the first check that finds the ball moved, so it should still be within
        // 1 of the kicked spot. A ball that set off from its place before the kick would be off by
        // the length of the kick, which the tests require to be more than 1.
        constexpr float kMostInAFrame = 1;
        table.driver.waitUntil(
            "the stroke", [&] { return glm::distance(table.ball(device, seat), kickedTo) > 0.05f; }, 30);
        EXPECT_LT(glm::distance(table.ball(device, seat), kickedTo), kMostInAFrame) << "played on from elsewhere";
    }

    // A point on the way from the seat's ball to its next target, level with the ball. With the
    // ball at the origin, the target at (3, 2, 4) and a distance of 4, the height is dropped and
    // the result is (2.4, 0, 3.2).
    static Vec3 aheadOf(MatchTable& table, int seat, float distance) {
        const match::GameController& game = table.game(0);
        const Vec3 target = game.Targets[game.recordOf(seat)->wicketProgress]->position();
        return table.ball(0, seat) + normalized((target - table.ball(0, seat)) * Vec3{1, 0, 1}) * distance;
    }

    const std::string_view attack = GetParam();
    const std::string mineName = std::string{attack} + "0";
    /// Where seat 1's ball lay on each device once the attack had played out.
    std::array<Vec3, 2> leftAt{};
};

TEST_P(AttackJourney, BetweenTwoPeople) {
    MatchTable table{2};
    table.leaveTheTee();
    pickUp(table);
    const Vec3 before = table.ball(0, 1);
    const Vec3 trap = aheadOf(table, 1, 4);
    use(table, trap);
    EXPECT_EQ(table.game(1).recordOf(0)->attacksUsed, 1);
    EXPECT_LT(glm::distance(table.ball(0, 1), table.ball(1, 1)), 0.2f);

    drive::Device& ben = table.at(1);
    if (match::isPlacedAttack(attack)) {
        // The mine exists on both devices, but only the one who laid it sees it.
        EXPECT_TRUE(table.at(0).find<render::MeshRenderer>(mineName).enabled());
        EXPECT_FALSE(ben.find<render::MeshRenderer>(mineName).enabled());
    }
    if (attack == match::kBootAttack) {
        EXPECT_GT(glm::distance(table.ball(1, 1), before), 5);
    }
    // Compares two truths, so the surround must also be absent for every other attack.
    EXPECT_EQ(ben.world().find("EmbeddedBallSurround") != nullptr, attack == match::kSledgeHammerAttack);
    EXPECT_FALSE(table.game(1).Boot->activeSelf() || table.game(1).SledgeHammer->activeSelf());

    table.strikeAside(0);
    drive::strikeTowards(ben, trap, 3);
    // Has to come before the next wait, since it judges the first movement of the ball.
    if (attack == match::kBootAttack) expectPlayedOnFrom(table, 1, 1, leftAt[1]);
    table.driver.waitUntil(
        "Ben's stroke to undo it", [&] { return !stillActs(table, 1); }, 2);
    // Taken as soon as the attack is undone, before the flight can change the speed.
    const Vec3 thrown = table.pieces(1, 1).body().velocity();
    if (attack == match::kMineAttack) {
        EXPECT_GT(thrown.y, 20);
    } else if (attack == match::kReverseMineAttack) {
        EXPECT_GT(glm::dot(thrown, normalized(before - trap)), 50);
    }

    ben.wait(0.5f);
    table.driver.waitUntil("the shot", [&] { return !table.game(1).stroke().isInSwing; });
    ben.wait(0.5f);
    EXPECT_FALSE(stillActs(table, 0));
    for (const int device : {0, 1}) EXPECT_EQ(table.game(device).recordOf(0)->attacksUsed, 1) << "on device " << device;
    EXPECT_LT(glm::distance(table.ball(0, 1), table.ball(1, 1)), 0.05f);
    if (attack == match::kSledgeHammerAttack) {
        EXPECT_LT(glm::distance(table.ball(0, 1), before), 0.05f) << "the stroke only frees the ball";
        EXPECT_TRUE(table.game(0).hasControl);
    }
}

TEST_P(AttackJourney, AgainstABot) {
    MatchTable table{1};
    table.leaveTheTee();
    pickUp(table);
    const Vec3 before = table.ball(0, 1);
    use(table, aheadOf(table, 1, 1.8f));
    EXPECT_EQ(table.pieces(0, 1).stuckInGround, attack == match::kSledgeHammerAttack);
    EXPECT_EQ(glm::distance(table.ball(0, 1), before) > 1, attack == match::kBootAttack);
    if (attack == match::kBootAttack) {
        EXPECT_FALSE(bootAtHand(table, 0)) << "the boot goes once it has kicked";
    } else {
        EXPECT_TRUE(stillActs(table, 0));
    }

    table.game(0).recordOf(1)->aiController->attackAvailable = false;  // so that it makes for its target
    table.strikeAside(0);
    if (attack == match::kBootAttack) expectPlayedOnFrom(table, 0, 1, leftAt[0]);
    drive::waitForTurn(table.at(0));
    EXPECT_FALSE(stillActs(table, 0)) << "the bot's stroke has undone it";
    EXPECT_EQ(table.game(0).recordOf(0)->attacksUsed, 1);
}

TEST_P(AttackJourney, ByABot) {
    MatchTable table{1};
    match::GameController& game = table.game(0);
    bots::AIController& bot = *game.recordOf(1)->aiController;
    table.strikeAside(0);
    bot.attackAvailable = true;
    // The ball is moved onto the platform only once the bot's own stroke is under way.
    table.driver.waitUntil("its stroke", [&] { return bot.ballInMotion; });
    table.pieces(0, 1).playerBall->setPosition(game.AttackPlatforms.front()->position() + kUp * 0.5f);
    loadTheDiceUntil(table, [&] { return bot.hasAttack; });
    ASSERT_EQ(bot.currentAttack, attack);

    const Vec3 before = table.ball(0, 0);
    table.driver.waitUntil(
        "the attack",
        [&] {
            // The player passes each turn without a stroke, so the ball stays at `before` until
            // the bot attacks.
            if (game.hasControl) game.endTurn();
            return game.recordOf(1)->attacksUsed == 1;
        },
        300);
    drive::waitForTurn(table.at(0));
    EXPECT_EQ(table.pieces(0, 0).stuckInGround, attack == match::kSledgeHammerAttack);
    EXPECT_EQ(glm::distance(table.ball(0, 0), before) > 1, attack == match::kBootAttack);
    if (attack == match::kBootAttack) {
        // Read from the ball itself, since use has not run here and leftAt is unset.
        const Vec3 kickedTo = table.ball(0, 0);
        drive::stroke(table.at(0));
        expectPlayedOnFrom(table, 0, 0, kickedTo);
    }
    if (!match::isPlacedAttack(attack)) return;

    // The reference turns empty when the mine is destroyed, which is what the last wait looks for.
    const Ref<render::MeshRenderer> mine = table.at(0).find<render::MeshRenderer>(mineName);
    EXPECT_FALSE(mine->enabled());
    drive::strikeTowards(table.at(0), mine->object().position(), 2);
    table.driver.waitUntil(
        "the trap", [&] { return !mine; }, 5);
}

INSTANTIATE_TEST_SUITE_P(Each, AttackJourney, testing::ValuesIn(kAttackNames),
                         [](const auto& each) { return std::string{each.param}; });

}  // namespace
}  // namespace varlo
