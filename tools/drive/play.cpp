/*
 * Plays a match through touches alone, working out from the scene where to put them. A stroke
 * waits for the turn, asks the route search for a point that the ball can reach, turns the view by
 * dragging, and pulls the ball back by an amount that depends on the distance. No state is kept
 * here between calls, so the ball's position is read afresh for each step.
 */
#include "drive/play.h"

#include "drive/route.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "game/match/attacks/attacks.h"
#include "game/match/camera/camera_controller.h"
#include "game/match/control/aim.h"
#include "game/match/control/stroke.h"
#include "game/match/pieces/player_controller.h"

namespace varlo::drive {
namespace {

using match::GameController;

/// Clear of the ball, the panels and the buttons, as a share of the screen's height.
constexpr float kTurningHeight = 0.58f;
constexpr float kDragTime = 0.2f;
/// On flat ground a ball rolls about one unit for each of these, after what it loses in sliding.
constexpr float kSpeedPerUnit = 2.35f;
constexpr float kSlidingLoss = 3;
// A unit of climb costs as much as this many units of flat ground; a drop earns nothing back.
constexpr float kUnitsPerClimb = 3;
constexpr float kThroughTheTarget = 2.5f;
constexpr int kMostStrokes = 600;

Vec3 struckBall(Device& device) {
    return matchOf(device).stroke().struckPieces()->playerBall->position();
}

bool isInPlay(Device* device) {
    const auto* game = GameController::find(device->world());
    return game && game->gameInPlay;
}

}  // namespace

GameController& matchOf(Device& device) {
    return device.find<GameController>(GameController::kObjectName);
}

// Outside a match no controller is found and the answer is just no, so this can be polled in any
// scene, where `matchOf` would fail.
bool canStrike(Device& device) {
    const auto* game = GameController::find(device.world());
    return game && game->stroke().canGrab() && !game->cameraController->isInTransition &&
           render::Camera::main(device.world());
}

void waitForTurn(Device& device, float patience) {
    if (!device.driver().within(patience, [&] { return canStrike(device); }))
        device.fail(fmt::format("its turn did not come within {} s", patience));
}

void aimAt(Device& device, const Vec3& point) {
    // The view must look from behind the ball, so the angle wanted is that from the point back to
    // the ball. The remainder below takes the shorter way round.
    const Vec2 back = flat(struckBall(device) - point);
    const float turn = std::atan2(back.y, back.x) - matchOf(device).cameraController->getCurrentAngle();
    const float pixels = -std::remainder(turn, 2 * kPi) / match::kOrbitPerPixel;

    const Vec2 screen = device.context().get<device::Screen>().size();
    const Vec2 middle{screen.x / 2, screen.y * kTurningHeight};
    // On a screen 1000 pixels wide, 1200 pixels of turning make 3 drags of 400, each from 300 to
    // 700. With nothing to turn the loop is skipped, and with it the division by `drags`.
    const int drags = static_cast<int>(std::ceil(std::abs(pixels) / (screen.x / 2)));
    for (int i = 0; i < drags; ++i) {
        const Vec2 half{pixels / static_cast<float>(2 * drags), 0};
        device.drag(middle - half, middle + half, kDragTime);
    }
}

Vec2 ballOnScreen(Device& device) {
    const auto* camera = render::Camera::main(device.world());
    if (!camera) device.fail("the course is not in view");
    return camera->worldToScreen(struckBall(device));
}

void pullAndRelease(Device& device, float pull) {
    const Vec2 grab = ballOnScreen(device);
    device.drag(grab, {grab.x, grab.y * (1 - match::kFullPull * pull)}, kDragTime);
}

void strikeTowards(Device& device, const Vec3& point, float beyond) {
    waitForTurn(device);
    const GameController& game = matchOf(device);
    const Vec3 way = point - struckBall(device);
    // With `beyond` at 0, a point 10 units off and 1 unit higher counts as 13 units and asks for a
    // speed of 2.35 * 13 + 3 = 33.55, whose share of the full speed is the pull.
    const float distance = glm::length(flat(way)) + beyond + kUnitsPerClimb * std::max(way.y, 0.0f);
    const float fullSpeed = game.attacks().inBootAttackMode ? match::kBootForce : game.player->hitForce;
    aimAt(device, point);
    if (!canStrike(device)) return;  // The turn ran out meanwhile.
    pullAndRelease(device,
                   std::clamp((kSpeedPerUnit * distance + kSlidingLoss) / fullSpeed, 2 * match::kLeastPull, 1.0f));
}

void strokeAt(Device& device, const GameObject& goal) {
    waitForTurn(device);
    const Vec3 waypoint = nextWaypoint(matchOf(device), struckBall(device), goal);
    // No two strokes are quite alike, so one that rolls back to where it began is not repeated for ever.
    const float extra = Random{static_cast<uint64_t>(device.world().frameCount())}.real(0, 1);
    // A waypoint equal to the goal's position is a straight try at the goal, so the ball is sent
    // at least 2.5 units past it; a point on a way round is overrun by 1 at most.
    strikeTowards(device, waypoint, waypoint == goal.position() ? kThroughTheTarget + 2 * extra : extra);
}

void stroke(Device& device) {
    waitForTurn(device);
    const GameController& game = matchOf(device);
    strokeAt(device, *game.Targets.at(game.recordOf(game.localSeat())->wicketProgress));
}

void playUntil(Driver& driver, const std::function<bool()>& done) {
    // A stroke given up because the turn ran out counts too.
    for (int strokes = 0; strokes < kMostStrokes; ++strokes) {
        Device* next = nullptr;
        const auto someoneCanStrike = [&] {
            for (Device* device : driver.runningDevices())
                if (canStrike(*device)) next = device;
            return done() || next;
        };
        driver.waitUntil("the next turn", someoneCanStrike, 10 * Device::kPatience);
        if (done()) return;
        stroke(*next);
    }
    throw Failure(fmt::format("the match was still going after {} strokes", kMostStrokes));
}

void playOut(Driver& driver) {
    const auto anyInPlay = [&] { return std::ranges::any_of(driver.runningDevices(), isInPlay); };
    // Before a match begins nobody is in play, and `playUntil` would return at once.
    driver.waitUntil("a match", anyInPlay);
    playUntil(driver, [&] { return !anyInPlay(); });
    driver.wait(0.5f);
}

}  // namespace varlo::drive
