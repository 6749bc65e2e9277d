/*
 * Shoots balls at thin or small targets in a closed arena, counts those that got through, and then
 * times the physics step with four balls moving. One Arena serves the whole run: shootAt puts up a
 * target, steps until the balls rest, adds to the counters and clears up, so that the next shot
 * starts in an empty box. The random generator has a fixed seed, which makes the sequence of shots
 * repeatable.
 */
#include <CLI/CLI.hpp>

#include "bench/bench.h"
#include "engine/core/library.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace varlo::bench {
namespace {

using namespace physics;

constexpr float kHalfWidth = 30;
constexpr float kLidHeight = 8;
constexpr float kThin = 0.05f;
constexpr float kRadius = 0.5f;
constexpr float kLegRadius = 0.12f;
constexpr float kFastest = 200;
constexpr int kStepsToRest = 1000;
/// The half of the arena at greater z is bumpy.
constexpr Vec3 kAimedAt{0, kRadius, -15};

// Remembers whether the ball ever touched the one collider it watches. Contacts with the ground or
// walls leave met unchanged, and a later contact cannot reset it. With no target watched is null,
// which equals no collider's address, so met stays false.
struct Witness final : Component, ContactListener {
    void onCollisionEnter(Collider& other) override { met |= watched == &other; }
    void onTriggerEnter(Collider& other) override { met |= watched == &other; }

    Ref<Collider> watched;
    bool met = false;
};

// The factor clamp01(z / 4) is 0 for z up to 0 and reaches 1 at z = 4, so the ground is flat where
// the targets stand and rises smoothly into the bumps. Heights stay within 0.65 of zero.
float groundHeight(float x, float z) {
    return clamp01(z / 4) * (0.5f * std::sin(x * 0.7f) * std::cos(z * 0.9f) + 0.15f * std::sin(x * 2.3f + z * 1.7f));
}

TriangleMesh bumpyGround() {
    constexpr uint32_t kSide = 65;
    TriangleMesh mesh;
    for (uint32_t i = 0; i < kSide * kSide; ++i) {
        const uint32_t column = i % kSide;
        const uint32_t row = i / kSide;
        // Centres the grid on the origin with vertices one unit apart: index 66 is column 1, row
        // 1, which lands at (-31, -31). The mesh spans -32 to 32, so it reaches past the walls at
        // 30 and leaves no gap along them.
        const Vec2 at = Vec2{column, row} - (kSide - 1) / 2.0f;
        mesh.vertices.emplace_back(at.x, groundHeight(at.x, at.y), at.y);
        // The last column and row only close the cells before them and start none of their own,
        // which gives 64 x 64 cells of two triangles each.
        if (column + 1 < kSide && row + 1 < kSide)
            mesh.indices.insert(mesh.indices.end(), {i, i + kSide, i + 1, i + 1, i + kSide, i + kSide + 1});
    }
    return mesh;
}

/// A closed box of very thin walls, with one thing after another put up in it to be shot at.
class Arena {
public:
    enum Target { HoopLeg, Wall, OtherBall, ThinTrigger, Bumps, TargetCount };

    Arena() {
        context_.provide(log_);
        context_.make<Physics>(world_);
        fixture(bumpyGround(), {}).bounce = 0.2f;
        fixture(Box{{3 * kHalfWidth, kThin, 3 * kHalfWidth}}, {0, kLidHeight, 0});
        // Each wall is moved out along its yaw and turned by the same yaw, so it stands square to
        // the centre. At 90 wide for a box 60 across, neighbouring walls cross at the corners.
        for (const float yaw : {0, 90, 180, 270})
            fixture(Box{{3 * kHalfWidth, 3 * kLidHeight, kThin}}, angleAxis(yaw, kUp) * kForward * kHalfWidth, yaw);
    }

    void shootAt(Target kind) {
        const float yaw = random_.real(0, 360);
        const Quat heading = angleAxis(yaw, kUp);
        // Slower balls would stop short; the miss is small enough for the ball to meet even the leg squarely.
        const float speed = random_.real(30, kFastest);
        // The ball starts 2 to 8 behind the target as seen along the heading, and at most 0.5 to
        // the side. That is less than 0.62, the radii of ball and leg together, so a straight shot
        // has to touch the leg.
        const Vec3 run = heading * Vec3{random_.real(-0.5f, 0.5f), 0, -random_.real(2, 8)};
        Body& shot = ball(kind == Bumps ? Vec3{run.x, 2, 15 + run.z} : kAimedAt + run);
        Collider* target = putUp(kind, yaw);
        Witness& witness = shot.object().add<Witness>();
        witness.watched = target;
        shot.setVelocity(fromEuler({kind == Bumps ? 25 : 0, yaw, 0}) * kForward * speed);

        bool escaped = false;
        int steps = 0;
        for (; steps < kStepsToRest && !allResting(); ++steps) {
            physics().step();
            escaped |= std::ranges::any_of(balls_, isOutside);
            // A wall that was hit is not passed, at least until the ball has had time to come round it.
            if (kind == Wall && steps < 8) escaped |= glm::dot(shot.position() - kAimedAt, heading * kForward) > 0;
        }
        // Bumps has no target and can fail only by an escape. A shot adds at most one to
        // tunnelled, even when the ball both missed its target and left the arena; a missed
        // trigger has a counter of its own because it does not stop a ball.
        const bool missed = target && !witness.met;
        tunnelled += escaped || (missed && kind != ThinTrigger);
        missedTriggers += missed && kind == ThinTrigger;
        // steps equals the limit only when the loop used up its 1000 steps.
        neverRested += steps == kStepsToRest;
        if (target) destroy(target->object());
        clearBalls();
    }

    /// The cost of each step for as long as four balls, all struck at once, are moving.
    void timeFourBalls(std::vector<double>& microseconds) {
        for (const Vec2& at : {Vec2{-9, -9}, {9, -9}, {-9, 9}, {9, 9}})
            ball({at.x, 1.2f, at.y})
                .setVelocity(angleAxis(random_.real(0, 360), kUp) * kForward * random_.real(30, kFastest));
        // Stops as soon as the first ball rests, so each sample is a step that began with four
        // moving balls.
        while (std::ranges::none_of(balls_, &Body::resting))
            microseconds.push_back(1000 * millisecondsOf([this] { physics().step(); }));
        clearBalls();
    }

    int tunnelled = 0;
    int missedTriggers = 0;
    int neverRested = 0;

private:
    // Judges by the centre of the ball. On flat ground a resting centre is about 0.5 up, so it
    // must sink by some 0.6, to below -0.1, before it counts as outside.
    static bool isOutside(const Body* body) {
        const Vec3 at = body->position();
        return std::max(std::abs(at.x), std::abs(at.z)) > kHalfWidth || at.y > kLidHeight ||
               at.y < groundHeight(at.x, at.z) - 0.1f;
    }

    Physics& physics() { return context_.get<Physics>(); }
    bool allResting() const { return std::ranges::all_of(balls_, &Body::resting); }

    Collider& fixture(Shape shape, const Vec3& position, float yaw = 0) {
        Collider& collider =
            world_.create("Fixture").setPosition(position).setEuler({0, yaw, 0}).add<Collider>(std::move(shape));
        collider.bounce = 0.7f;
        return collider;
    }

    Body& ball(const Vec3& position) {
        Collider& collider = fixture(Sphere{kRadius}, position);
        collider.bounce = 0.85f;
        Body& body = collider.object().add<Body>();
        body.drag = 2;
        body.angularDrag = 8;
        return *balls_.emplace_back(&body);
    }

    Collider* putUp(Target kind, float yaw) {
        if (kind == HoopLeg) return &fixture(Capsule{kLegRadius, 5}, kAimedAt);
        if (kind == Wall) return &fixture(Box{{12, 12, kThin}}, kAimedAt, yaw);
        if (kind == OtherBall) return ball(kAimedAt).object().get<Collider>();
        if (kind == ThinTrigger) return &fixture(Box{{0.2f, 1, 0.01f}}, kAimedAt, yaw).setTrigger(true);
        return nullptr;
    }

    void clearBalls() {
        // The list is emptied before the bodies are destroyed, so balls_ is left with no pointers
        // to them.
        for (Body* each : std::exchange(balls_, {})) destroy(each->object());
        world_.frame();
    }

    Log log_;
    Random random_{1};
    Context context_;
    Library library_;
    // Built from context_ and library_, so it has to be declared after both.
    World world_{context_, library_};
    std::vector<Body*> balls_;
};

void measure(int shots) {
    Arena arena;
    for (int i = 0; i < shots; ++i) arena.shootAt(static_cast<Arena::Target>(i % Arena::TargetCount));
    std::vector<double> steps;
    // The added 1 gives at least one round even for fewer than 20 shots, so that the average below
    // has samples to divide by; 10000 shots give 501 rounds.
    for (int i = 0; i < shots / 20 + 1; ++i) arena.timeFourBalls(steps);

    report("shots", shots);
    report("tunnelled", arena.tunnelled);
    report("missed_triggers", arena.missedTriggers);
    report("never_rested", arena.neverRested);
    report("step_us", std::reduce(steps.begin(), steps.end()) / static_cast<double>(steps.size()));
    report("step_us_p99", percentile(steps, 0.99));
}

}  // namespace

void addPhysics(CLI::App& program) {
    CLI::App* command = program.add_subcommand("physics", "Shoots balls at thin things, and times the physics step");
    const CLI::Option* shots = command->add_option("--shots")->default_val(10000)->check(CLI::PositiveNumber);
    command->callback([shots] { measure(shots->as<int>()); });
}

}  // namespace varlo::bench
