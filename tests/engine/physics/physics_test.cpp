/*
 * Runs small scenes through the physics and compares where bodies end up and which contacts they
 * report. PhysicsTest supplies scenery, a lawn and a ball, and the ball's Diary component logs
 * contacts by the other object's name, so a test can check their order and pairing. Casts are
 * tested without stepping the world, as they must answer for where objects stand now.
 */
#include <gmock/gmock.h>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "support/test_world.h"

namespace varlo::physics {
namespace {

using testing::ElementsAre;

struct Diary final : Component, ContactListener {
    void onCollisionEnter(Collider& other) override { entries.push_back("hit " + other.object().name()); }
    void onCollisionExit(Collider& other) override { entries.push_back("left " + other.object().name()); }
    void onTriggerEnter(Collider& other) override { entries.push_back("in " + other.object().name()); }
    void onTriggerExit(Collider& other) override { entries.push_back("out " + other.object().name()); }

    std::vector<std::string> entries;
};

// A grid of points 2 apart. Moved to x = -20 by lawn, its height at any x is slope times x: column
// 15 lies at x = 10, and a slope of 0.2 makes it 2 high.
HeightField plane(float slope = 0) {
    HeightField field{.columns = 101, .rows = 21, .size = {200, 40}};
    for (int i = 0; i < field.columns * field.rows; ++i) field.heights.push_back(slope * (i % field.columns * 2 - 20));
    return field;
}

struct PhysicsTest : testing::Test, test::TestWorld {
    Collider& scenery(const char* name, Shape shape, const Vec3& position) {
        return world.create(name).setPosition(position).add<Collider>(std::move(shape));
    }
    Collider& lawn(float slope = 0) { return scenery("lawn", plane(slope), {-20, 0, -20}); }

    // The default height of 0.5 is the ball's radius, so it starts just touching level ground at
    // 0.
    Body& ball(const Vec3& position = {0, 0.5f, 0}) {
        GameObject& object = world.create("ball").setPosition(position);
        object.add<Collider>(Sphere{}).bounce = 0.9f;
        object.add<Diary>();
        Body& body = object.add<Body>();
        body.drag = 2;
        body.angularDrag = 8;
        return body;
    }

    static std::vector<std::string>& diary(const Body& body) { return body.object().require<Diary>().entries; }
    Physics& physics = context.get<Physics>();
};

TEST_F(PhysicsTest, ABallRollsItsDistanceOverSeamsWithoutHoppingAndRestsPromptly) {
    lawn();
    // Boxes 4 wide, side by side from x = -2 to 78 with their tops at 0. At z = 30 they lie beyond
    // the lawn, which ends at 20, so the two rows of balls test a height field and box seams
    // separately.
    for (int tile = 0; tile < 20; ++tile) scenery("tile", Box{{4, 1, 4}}, {tile * 4, -0.5f, 30});
    for (const float z : {0.3f, 30.0f}) {
        for (const auto& [speed, distance] : {std::pair{20.0f, 7.0f}, {66, 27}, {110, 48}}) {
            Body& body = ball({0, 0.5f, z});
            body.setVelocity({speed, 0, 0});
            float highest = 0;
            // The frame runs after each sample, so the starting height is included. 170 frames are
            // just under three seconds.
            for (int frame = 0; frame < 170; ++frame, frames()) highest = std::max(highest, body.position().y);
            EXPECT_LT(highest, 0.51f) << speed << " at z " << z;
            EXPECT_NEAR(body.object().position().x, distance, 1.2f);
            EXPECT_NEAR(body.object().position().z, z, 0.02f);
            // Exactly zero: the ball must have come to rest, not merely be slow.
            EXPECT_EQ(body.velocity(), Vec3{0});
            // Removed so that the next ball does not run into it.
            destroy(body.object());
            frames();
        }
    }
}

TEST_F(PhysicsTest, TheFastestBallReboundsFromAThinPostAndIsSeenByAThinTrigger) {
    lawn();
    // At 200 a second the ball moves over 3 units in a frame, and this gate is 0.02 thick.
    // Checking only where each frame ends would miss it.
    scenery("gate", Box{{0.02f, 2, 2}}, {5, 1, 0}).setTrigger(true);
    scenery("post", Capsule{0.1f, 4}, {30, 1, 0}).bounce = 0.5f;
    Body& body = ball();
    body.setVelocity({200, 0, 0});
    // Long enough to reach the post and turn back, but too short to pass the gate a second time.
    wait(0.35f);
    EXPECT_THAT(diary(body), ElementsAre("hit lawn", "in gate", "out gate", "hit post", "left post"));
    EXPECT_LT(body.velocity().x, -20);
}

TEST_F(PhysicsTest, ContactsStayPairedAcrossRestHoldingAndSwitchingOff) {
    lawn();
    Body& body = ball();
    wait(1);
    // Coming to rest, being held and being let go must neither end the contact with the lawn nor
    // report it again.
    body.setKinematic(true);
    wait(1);
    body.setKinematic(false).setVelocity({5, 0, 0});
    wait(2);
    EXPECT_THAT(diary(body), ElementsAre("hit lawn"));
    // A collider that is switched off touches nothing, so the contact ends and the ball falls
    // through.
    body.object().require<Collider>().setEnabled(false);
    wait(0.5f);
    EXPECT_THAT(diary(body), ElementsAre("hit lawn", "left lawn"));
    EXPECT_LT(body.position().y, 0);
}

TEST_F(PhysicsTest, TriggersSeeAHeldBallAtCreationAndWhenTheyMove) {
    Body& body = ball().setKinematic(true);
    wait(0.1f);
    Collider& mine = scenery("mine", Sphere{1}, {0, 0.5f, 0}).setTrigger(true);
    wait(0.1f);
    // The centres are now 2.06 apart, more than the 1.5 of both radii, so the ball is out although
    // it did not move itself.
    mine.object().setPosition({2, 0, 0});
    wait(0.1f);
    // The ball ends as far away on the other side. The second "in" and "out" come from the way
    // between, which leads through the mine.
    body.object().setPosition({4, 0.5f, 0});
    wait(0.1f);
    EXPECT_THAT(diary(body), ElementsAre("in mine", "out mine", "in mine", "out mine"));
}

TEST_F(PhysicsTest, ARestingBallWakesWhenHitOrUnderminedButNotWhenLetGoOnASlope) {
    Collider& ground = lawn(0.2f);
    Body& target = ball({3, 1.2f, 0});
    wait(3);
    ASSERT_TRUE(target.resting());
    const Vec3 lay = target.position();
    // Taking hold, letting go and changing the inertia must not set a ball rolling that had
    // settled on the slope.
    target.setKinematic(true).setKinematic(false).inertiaRotation = fromEuler({1, 1, 1});
    wait(1);
    EXPECT_LT(glm::distance(target.object().position(), lay), 1e-4f);

    // The lawn rises along x only, so a ball 3 back along z starts at the same height as the
    // target.
    ball(lay - Vec3{0, 0, 3}).setVelocity({0, 0, 30});
    wait(4);
    EXPECT_GT(target.position().z, 5);

    ASSERT_TRUE(target.resting());
    // Nothing touches the ball here. It has to notice by itself that what it rests on is gone.
    ground.setEnabled(false);
    wait(0.5f);
    EXPECT_LT(target.velocity().y, -1);
}

TEST_F(PhysicsTest, CastsFindTheNearestOnTheirLayersAsObjectsStandNow) {
    lawn(0.5f).object().setLayer(2);
    Collider& wall = scenery("wall", Box{{1, 9, 9}}, {10, 20, 0});
    scenery("zone", Sphere{1}, {5, 20, 0}).setTrigger(true);
    const Ray along{{0, 20, 0}, kRight};
    EXPECT_EQ(physics.raycast(along, 20)->object().name(), "zone");
    // Half the wall's thickness in front of its centre: 10 - 0.5.
    EXPECT_NEAR(physics.raycast(along, 20, kAllLayers, Triggers::Ignore)->distance, 9.5f, 0.01f);
    // Only the lawn is on layer 2, and it is no more than 10 high along this ray.
    EXPECT_FALSE(physics.raycast(along, 20, maskOf(2)));
    // A cast that starts inside a shape does not report that shape.
    EXPECT_EQ(physics.raycast({{5, 20, 0}, kRight}, 20)->object().name(), "wall");
    // No frame runs between the move and the cast. If the wall were still looked for at 10, the
    // zone at 5 would be found first.
    wall.object().setPosition({2, 20, 0});
    EXPECT_EQ(physics.linecast(along.origin, {20, 20, 0})->object().name(), "wall");
    // One point on a column of the grid, one midway between two and one off centre: heights are
    // interpolated, so 7.3 gives 3.65.
    for (const float x : {0.0f, 7.0f, 7.3f})
        EXPECT_NEAR(physics.raycast({{x, 30, 4}, -kUp}, 80, maskOf(2)).value().point.y, x / 2, 0.01f);

    // A ball's width meets the edge that a line slips past: its centre has come 1.1 when it touches.
    const Vec3 beside{0, 20, 4.8f};
    EXPECT_FALSE(physics.linecast(beside, beside + 20.0f * kRight));
    // The wall ends at z = 4.5, 0.3 from the line. A radius of 0.5 then touches the edge 0.4
    // before the near face at 1.5, hence 1.1.
    const auto touch = physics.sphereCast(beside, beside + 20.0f * kRight, 0.5f);
    ASSERT_TRUE(touch);
    EXPECT_EQ(touch->object().name(), "wall");
    EXPECT_NEAR(touch->distance, 1.1f, 0.01f);
    // At z = 5.1 the gap is 0.6, more than the radius.
    EXPECT_FALSE(physics.sphereCast(beside + Vec3{0, 0, 0.3f}, beside + Vec3{20, 0, 0.3f}, 0.5f));
    EXPECT_FALSE(physics.sphereCast(beside, beside + 20.0f * kRight, 0.5f, maskOf(2)));
}

TEST_F(PhysicsTest, LayersThatDoNotMeetPassThroughEachOtherAndAPlaneHoldsItsBodies) {
    lawn();
    // Tilted about x, the ramp pushes whatever lands on it along z, which is the direction that
    // planeBound has to hold.
    scenery("ramp", Box{{20, 1, 20}}, {0, -3, 0}).object().setLayer(7).setEuler({25, 0, 0});
    // The lawn stays on layer 0. The ball moves to the ramp's layer, so it falls through the one
    // and lands on the other.
    physics.setLayersCollide(0, 7, false);
    Body& body = ball();
    body.object().setLayer(7);
    body.planeBound = true;
    wait(3);
    EXPECT_THAT(diary(body), ElementsAre("hit ramp"));
    EXPECT_EQ(body.position().z, 0);
}

TEST_F(PhysicsTest, AHingedBodySwingsDownAndKeepsItsDistance) {
    Body& pivot = ball({0, 10, 0}).setKinematic(true);
    Body& bob = ball({2, 10, 0});
    // The anchor is given from the bob: 2 to its left is where the pivot stands. Turning about the
    // forward axis keeps the swing in the xy plane.
    bob.object().add<Hinge>(pivot, Vec3{-2, 0, 0}, kForward);
    wait(6);
    // Its drag has brought it nearly to rest, hanging 2 below the pivot.
    EXPECT_LT(glm::distance(bob.position(), Vec3{0, 8, 0}), 0.5f);
}

}  // namespace
}  // namespace varlo::physics
