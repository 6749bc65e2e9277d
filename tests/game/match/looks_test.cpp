/*
 * Plays promotional scenes and two screen components, and checks what a viewer would see. A scene
 * test starts the "viewer" device with a scene name, lets time pass, then reads positions and
 * objects from that device. The component test builds a small world of its own and runs it by
 * frames instead.
 */
#include "game/match/looks/looks.h"

#include <gmock/gmock.h>

#include "drive/driver.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "game/match/looks/promo_cameras.h"
#include "support/test_world.h"

namespace varlo::match {
namespace {

struct PromoScenes : testing::Test {
    // The scene name has to be in the options before start() runs. A name that is not known makes
    // this call throw, with the known ones in the message.
    drive::Device& open(const char* scene) {
        device.options.scene = scene;
        return device.start();
    }
    physics::Body& ball() { return device.find<physics::Body>("Ball"); }

    drive::Driver driver;
    drive::Device& device = driver.device("viewer");
};

TEST_F(PromoScenes, TheFlightWaitsThenPassesItsPointsAndStaysAtTheLast) {
    const auto& flight = open("PromoFlight").find<HomeForVideoCameraController>("Main Camera");
    device.wait(1);
    for (const Vec3& point : flight.pointsToGo) {
        EXPECT_LT(glm::distance(flight.object().position(), point), 0.3f);
        // One wait for each point keeps the samples in step with the flight. The wait after the
        // last point gives the camera time to drift, which the exact comparison below would show.
        device.wait(flight.timeBetweenPoints);
    }
    EXPECT_EQ(flight.object().position(), flight.pointsToGo.back());
}

TEST_F(PromoScenes, TheShowcaseShowsOneObjectForEachTurn) {
    const auto& pan = open("PromoShowcase").find<PanScript>("Main Camera");
    // Starting half a turn in puts the samples in the middle of the turns, away from the moment
    // when one object replaces the next.
    device.wait(pan.timePerObj / 2);
    for (const Ref<GameObject>& shown : pan.panObjects) {
        for (const Ref<GameObject>& each : pan.panObjects) EXPECT_EQ(each->activeSelf(), each == shown);
        const Vec3 ahead = pan.object().position() + pan.object().forward() * pan.offsetDist;
        EXPECT_LT(glm::distance(ahead, pan.targetPosition->position()), 0.05f);
        device.wait(pan.timePerObj);
    }
}

TEST_F(PromoScenes, TheBootKicksTheBallAway) {
    const Vec3 start = open("PromoBoot").wait(2).find<physics::Body>("Ball").position();
    EXPECT_GT(device.world().find("Boot")->position().y, start.y + 0.5f);
    device.wait(1);
    EXPECT_GT(glm::distance(ball().position(), start), 15);
    driver.waitUntil(
        "the ball to rest", [&] { return ball().resting(); }, 15);
}

TEST_F(PromoScenes, TheMineThrowsTheBallIntoTheAir) {
    open("PromoMine");
    driver.waitUntil(
        "the blast", [&] { return ball().position().y > 3; }, 2);
    // The mine is looked up only after the ball has passed a height of 3, because it goes with the
    // blast.
    EXPECT_FALSE(device.world().find("Mine"));
    driver.waitUntil(
        "the ball to rest", [&] { return ball().resting(); }, 20);
}

TEST_F(PromoScenes, TheSledgehammerSinksTheBallAndGoes) {
    open("PromoSledgehammer").wait(1.5f);
    EXPECT_TRUE(device.world().find("SledgeHammer"));
    device.wait(2);
    EXPECT_NEAR(ball().position().y, 0, 0.01f);
    EXPECT_TRUE(device.world().find("EmbeddedBallSurround"));
    EXPECT_FALSE(device.world().find("SledgeHammer"));
}

TEST_F(PromoScenes, AnUnknownNameListsTheKnownOnes) {
    EXPECT_THAT([&] { open("Nowhere"); }, testing::ThrowsMessage<std::exception>(testing::HasSubstr("PromoMine")));
}

TEST(Looks, TheFieldOfViewNarrowsOnAWideScreenAndTheHighlightCoversHalfOfIt) {
    test::TestWorld device;
    device.screen = {2000, 1000};
    GameObject& eye = device.world.create("Eye").setTag(render::Camera::kMainTag).setPosition({0, 0, -10});
    const auto& camera = eye.add<render::Camera>();
    eye.add<FieldOfViewFixer>();
    GameObject& highlight = device.world.create("Highlight");
    highlight.add<render::MeshRenderer>(render::box(Vec3{2}));
    highlight.add<ActiveHighlightViewController>();
    device.frames();

    EXPECT_NEAR(camera.fieldOfView, 48.6f, 1e-3f);
    const Bounds bounds = highlight.require<render::MeshRenderer>().bounds();
    // The viewport runs from 0 at the left edge to 1 at the right, so 0 and 0.5 mean that the box
    // spans the left half.
    EXPECT_NEAR(camera.worldToViewport({bounds.min.x, 0, 0}).x, 0, 1e-3f);
    EXPECT_NEAR(camera.worldToViewport({bounds.max.x, 0, 0}).x, 0.5f, 1e-3f);
}

}  // namespace
}  // namespace varlo::match
