/*
 * Records what happens to objects in a diary and compares it with the expected order. Witness
 * components write the lines as the world wakes, starts and ends them or runs their routines, and
 * device.frames and device.wait move the world on. The tests cover scene loads, delayed
 * destruction, routines, parenting and animation exits.
 */
#include <gmock/gmock.h>

#include "engine/core/animator.h"
#include "support/test_world.h"

namespace varlo {
namespace {

using testing::ElementsAre;
using Diary = std::vector<std::string>;

// Writes its object's name and each event into a diary it does not own, so the diary must outlive
// it. onStart lets a test act in the middle of the start phase.
struct Witness final : Component {
    explicit Witness(Diary& diary, std::function<void()> onStart = {}) : diary(diary), onStart(std::move(onStart)) {}

    void note(const char* what) { diary.push_back(object().name() + " " + what); }
    void awake() override { note("wakes"); }
    void onDestroy() override { note("ends"); }
    void start() override {
        note("starts");
        if (onStart) onStart();
    }

    // The note comes before the wait, so the first count is made at once and the next one half a
    // second later.
    Routine count(int times) {
        for (int i = 0; i < times; ++i) {
            note("counts");
            co_await seconds(0.5f);
        }
    }
    Routine countAndFail() {
        co_await count(1);
        // An empty Ref throws when it is used, so this routine fails half a second after it began.
        Ref<GameObject> { } -> name(); }

    Diary& diary;
    std::function<void()> onStart;
};

struct WorldTest : testing::Test {
    // Declared before device so that it is destroyed after it: witnesses that end with the world
    // still have a diary to write in.
    Diary diary;
    test::TestWorld device;
    World& world = device.world;
};

TEST_F(WorldTest, ASceneLoadWaitsForStartsAndIsAnnouncedBetweenWakesAndStarts) {
    device.library.addScene("Second", [&](World& scene) {
        scene.create("a").add<Witness>(diary);
        // The object is switched off after the component is added, yet it never appears in the
        // diary. Waking must therefore wait until the scene has been built.
        scene.create("hidden").add<Witness>(diary).object().setActive(false);
        scene.create("b").add<Witness>(diary);
    });
    GameObject& kept = world.create("kept");
    kept.keepAcrossScenes();
    world.onSceneLoaded(kept, [&](const std::string& scene) { diary.push_back(scene); });
    // The load is asked for during a start, and late is created after that. It still wakes and
    // starts in the old scene before both are ended.
    world.create("old").add<Witness>(diary, [&] {
        world.loadScene("Second");
        world.create("late").add<Witness>(diary);
    });

    device.frames();
    EXPECT_THAT(diary, ElementsAre("old wakes", "old starts", "late wakes", "late starts", "old ends", "late ends",
                                   "a wakes", "b wakes", "Second", "a starts", "b starts"));
    EXPECT_EQ(world.find("kept"), &kept);
    EXPECT_FALSE(world.find("hidden"));
    EXPECT_THROW(world.loadScene("Third"), std::invalid_argument);
}

TEST_F(WorldTest, DestructionHidesAtOnceAndDropsReferencesAndCallbacksAtTheEndOfTheFrame) {
    device.library.addTemplate("Things/Box", [&](GameObject& box) { box.createChild("lid").add<Witness>(diary); });
    GameObject& box = world.instantiate("Things/Box");
    ASSERT_EQ(world.find("Box(Clone)"), &box);
    const Ref<Witness> witness = box.getInChildren<Witness>();
    auto callback = guarded(*witness, &Witness::note);

    destroy(box);
    // A second destroy must change nothing: the diary has a single "lid ends".
    destroy(box);
    EXPECT_FALSE(world.find("lid"));
    // Destroyed but not yet gone: find no longer sees the lid, while the guarded callback still
    // reaches it until the frame ends.
    callback("is called");
    device.frames();
    callback("is called again");
    EXPECT_FALSE(witness);
    EXPECT_THAT(diary, ElementsAre("lid wakes", "lid is called", "lid starts", "lid ends"));
}

TEST_F(WorldTest, RoutinesKeepGameTimeAndEndWithTheirObjectsActivity) {
    Witness& witness = world.create("w").add<Witness>(diary);
    const auto counts = [&] { return std::ranges::count(diary, "w counts"); };
    const RoutineHandle counting = witness.run(witness.count(9));
    device.frames(29);
    // Half a second is 30 frames, so the second count is due on the next one.
    EXPECT_EQ(counts(), 1);
    device.frames();
    EXPECT_EQ(counts(), 2);

    world.setTimeScale(2);
    // At double speed, 15 frames make up the half second.
    device.frames(15);
    EXPECT_EQ(counts(), 3);

    // Even off and on again within one frame ends the routine for good. The wait that follows
    // would have been long enough for more counts.
    witness.object().setActive(false).setActive(true);
    device.wait(2);
    EXPECT_EQ(counts(), 3);
    EXPECT_FALSE(counting.running());
}

TEST_F(WorldTest, AnExceptionEndsOnlyItsOwnRoutine) {
    device.expectsFault = true;
    Witness& witness = world.create("w").add<Witness>(diary);
    witness.run(witness.countAndFail());
    float progress = -1;
    witness.run(witness.tween(1, [&](float t) { progress = t; }));
    // The tween reports 0 as soon as it is run, before a frame has passed.
    EXPECT_EQ(progress, 0);
    // The other routine fails halfway through this second, and the tween must still arrive at
    // exactly 1.
    device.wait(1);
    EXPECT_EQ(progress, 1);
    EXPECT_THAT(world.firstFault(), testing::Optional(testing::HasSubstr("destroyed")));
}

TEST_F(WorldTest, ANewParentKeepsEitherTheLocalOrTheWorldPose) {
    GameObject& parent = world.create("parent").setPosition({10, 0, 0}).setEuler({0, 90, 0}).setLocalScale(2);
    // The position set before becomes local to the parent: 1 forward, doubled by the scale and
    // turned to the right, lands at 10 + 2 = 12.
    GameObject& child = world.create("child").setPosition({0, 0, 1}).setParent(&parent);
    EXPECT_LT(glm::distance(child.position(), Vec3(12, 0, 0)), 1e-5f);
    // Without a parent local and world are the same, so the child must take over the parent's
    // scale and turn as its own.
    child.setParent(nullptr, Keep::World);
    EXPECT_LT(glm::distance(child.localPosition(), Vec3(12, 0, 0)), 1e-5f);
    EXPECT_EQ(child.localScale(), Vec3{2});
    EXPECT_NEAR(child.localEuler().y, 90, 1e-3f);
}

TEST_F(WorldTest, AnAnimationStateReportsItsExitOnceForEachPlay) {
    int exits = 0;
    Animator& animator = world.create("hammer").add<Animator>();
    animator.define("Swing", {.duration = 0.5f, .onExit = [&] { ++exits; }}).define("Idle", {});
    animator.play("Swing");
    // Four times the length of the swing, to show that the exit is not repeated.
    device.wait(2);
    EXPECT_EQ(exits, 1);
    animator.play("Swing");
    // Cutting the swing short counts as its exit, and its planned end must not count again.
    animator.play("Idle");
    device.wait(2);
    EXPECT_EQ(exits, 2);
}

}  // namespace
}  // namespace varlo
