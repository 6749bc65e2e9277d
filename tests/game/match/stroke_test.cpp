/*
 * Drives single-player strokes with a simulated finger and checks the way from touch to resting
 * ball: the aim strip, the strike, the shot's limits and the camera's view. Input goes in through
 * the device, a frame or a wait lets the game act on it, and the results are read from the game
 * controller and the screen texts. A release does not move the ball at once, so tests that need it
 * moving wait for the strike first.
 */
#include "game/match/control/stroke.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "game/layers.h"
#include "game/match/camera/camera_controller.h"
#include "game/match/control/hit_pointer_controller.h"
#include "game/match/control/turns.h"
#include "game/match/pieces/mallet_controller.h"
#include "support/match_table.h"

namespace varlo::match {
namespace {

class SoloStroke : public testing::Test {
protected:
    SoloStroke() { test::startSoloMatch(ada, "Professional"); }

    GameController& game() { return drive::matchOf(ada); }
    CameraController& camera() { return *game().cameraController; }
    physics::Body& ball() { return game().player->body(); }
    /// Moves a finger, which is put down first when there is none.
    void touch(const Vec2& position) {
        ada.input().touches().empty() ? ada.input().fingerDown(0, position) : ada.input().fingerMove(0, position);
        driver.frame();
    }
    // Needs a finger that is down. No frame is run here, so the game acts on the release when the
    // caller next waits.
    void lift() { ada.input().fingerUp(0, ada.input().touches().front().position); }
    void waitForTheStrike() {
        driver.waitUntil(
            "the strike", [&] { return game().stroke().ballInMotion; }, 1);
    }
    render::MeshRenderer& addScenery(const Vec3& position, const Vec3& size) {
        GameObject& block = ada.world().create("Block").setLayer(layers::kEnvironmentObjects).setPosition(position);
        block.add<physics::Collider>(physics::Box{size});
        return block.add<render::MeshRenderer>(render::box(size));
    }

    // The order matters: members are built from top to bottom, so the driver exists before the
    // device taken from it, and the device before its screen is measured. The constructor's body
    // runs after all three.
    drive::Driver driver;
    drive::Device& ada = driver.regular("Ada");
    const Vec2 middle = ada.context().get<device::Screen>().size() / 2.0f;
};

TEST_F(SoloStroke, TheBallGoesWhereTheStripPointsWithTheLastPull) {
    const Vec2 grab = drive::ballOnScreen(ada) + Vec2{60, 20};  // beside the ball, as a fingertip lands
    touch(grab);
    // Nine tenths of the grab height is a full pull, so going down by 0.9 * 0.6 = 0.54 of that
    // height gives a pull of 0.6.
    touch({grab.x + 130, grab.y * (1 - 0.9f * 0.6f)});
    const GameObject& strip = game().leadingLinesController->object();
    ASSERT_TRUE(strip.activeSelf());
    EXPECT_NEAR(strip.localScale().z, 0.6f, 1e-4f) << "in the very frame of the move";

    // The finger is now above the grab, where there is no pull to measure. The last 0.6 still
    // counts, and the ball leaves at a speed of 66 * 0.6 = 39.6.
    touch(grab + Vec2{90, 100});
    const Vec3 aim = strip.forward();
    EXPECT_GT(glm::dot(aim, normalized(camera().object().forward() * Vec3{1, 0, 1})), 0.9999f);
    lift();
    waitForTheStrike();
    EXPECT_LT(glm::distance(ball().velocity(), aim * (66 * 0.6f)), 0.01f);
    EXPECT_EQ(ada.textOf("CurrentScoreText"), "1");
}

TEST_F(SoloStroke, AWeakOrInterruptedPullIsNoStroke) {
    const Vec3 tee = ball().position();
    drive::pullAndRelease(ada, 0.04f);
    ada.wait(0.5f);
    touch(drive::ballOnScreen(ada));
    // The bottom edge would give a full pull, but the touch is then cancelled instead of lifted,
    // so nothing may be struck.
    touch({middle.x, 0});
    ada.input().cancelTouches();
    ada.wait(0.5f);
    EXPECT_EQ(ball().position(), tee);
    EXPECT_EQ(ada.textOf("CurrentScoreText"), "0");
    EXPECT_TRUE(drive::canStrike(ada));
}

TEST_F(SoloStroke, TouchesOnTheInterfaceDoNotAim) {
    const float angle = camera().getCurrentAngle();
    const Vec2 grab = drive::ballOnScreen(ada);
    ada.drag(2.0f * middle - 50.0f, middle, 0.2f);  // from the map button
    // These drags start on the ball and run down as a stroke would. With the map or the exit
    // question open, they must not reach it.
    ada.tap("MapButton").drag(grab, {200, 10}, 0.2f).tap("CloseMapButton");
    ada.tap("ExitButton").drag(grab, {200, 10}, 0.2f).tap("StayButton").wait(0.5f);
    EXPECT_EQ(camera().getCurrentAngle(), angle);
    EXPECT_EQ(ada.textOf("CurrentScoreText"), "0");
}

TEST_F(SoloStroke, ASwingEndsInTimeHoweverItsAnglesRound) {
    // This far out, a float cannot tell that the mallet has arrived.
    MalletController& mallet = game().Boot->setActive(true).require<MalletController>();
    // Near 10000 neighbouring floats are about 0.001 apart, and the turned holder adds rounding of
    // its own.
    mallet.object().setParent(&ada.world().create("Holder").setPosition({7777.7f, 0, 9999.3f}).setEuler({0, 33, 0}));
    int hits = 0;
    mallet.applyHitToBallCallback = [&] { ++hits; };
    for (int swing = 1; swing <= 10; ++swing) {
        mallet.swing(Vec3{-9123.4f, 0, 8765.4f} * (1 + 0.137f * static_cast<float>(swing)));
        ada.wait(MalletController::kSwingTime + 2 * kFrameTime);
        EXPECT_EQ(hits, swing);
    }
}

TEST_F(SoloStroke, ABallThatLeavesTheCourseReturnsToWhereItLay) {
    const Vec3 tee = ball().position();
    drive::pullAndRelease(ada, 0.3f);
    waitForTheStrike();
    ada.wait(0.1f);
    ball().object().setPosition(game().playBounds.min - kUp);
    drive::waitForTurn(ada, 1);
    EXPECT_LT(glm::distance(ball().position(), tee), 0.01f);
    EXPECT_EQ(game().shotWatch().ballsReturned(), 1);
}

TEST_F(SoloStroke, AShotThatNeverRestsIsStoppedAfterTwentySeconds) {
    drive::pullAndRelease(ada, 0.1f);
    waitForTheStrike();
    driver.afterFrame = [&] {
        const auto time = static_cast<float>(ada.world().time());
        // A speed of 3 that turns by 4 radians a second draws a circle of radius 0.75, so the ball
        // neither rests nor gets far. A ball at rest is left alone, or this would set it going
        // again after the stop.
        if (!ball().resting()) ball().setVelocity(Vec3{std::cos(4 * time), 0, std::sin(4 * time)} * 3.0f);
    };
    EXPECT_FALSE(driver.within(19.5f, [&] { return drive::canStrike(ada); }));
    drive::waitForTurn(ada, 1);
    EXPECT_EQ(game().shotWatch().shotsStopped(), 1);
}

TEST_F(SoloStroke, AHoopJustPassedDoesNotHideTheAim) {
    drive::stroke(ada);
    drive::waitForTurn(ada);
    EXPECT_FALSE(game().Targets[0]->require<render::MeshRenderer>().enabled());
    EXPECT_TRUE(game().Targets[1]->require<render::MeshRenderer>().enabled());
}

TEST_F(SoloStroke, TheCameraHidesTheNearestThingInItsWayAndWhatItIsInside) {
    const Vec3 eye = camera().object().position();
    const auto& nearer = addScenery(lerp(eye, ball().position(), 0.35f), Vec3{1});
    const auto& farther = addScenery(lerp(eye, ball().position(), 0.65f), Vec3{1});
    // This block is centred on the eye itself, so the camera starts inside it.
    const auto& around = addScenery(eye, Vec3{2});
    ada.wait(0.1f);
    EXPECT_FALSE(nearer.enabled());
    EXPECT_TRUE(farther.enabled());
    EXPECT_FALSE(around.enabled());

    ada.drag({100, 400}, {400, 400}, 0.2f);
    // Once the camera has turned away, what it hid has to be switched on again.
    EXPECT_TRUE(nearer.enabled());
    EXPECT_TRUE(around.enabled());
}

}  // namespace
}  // namespace varlo::match
