/*
 * Plays three scripted attacks on timers, with no match controller to drive them. Each start()
 * sets its scene and schedules the action. The boot and hammer clips then wait for a call from
 * outside at the moment of impact, which moves the ball.
 */
#include "game/match/looks/promo_clips.h"

#include "engine/core/log.h"
#include "game/match/camera/camera_controller.h"
#include "game/match/control/aim.h"
#include "game/match/pieces/ball_controller.h"
#include "game/match/pieces/mallet_controller.h"

namespace varlo::match {
namespace {

// Short enough that the camera seems to cut to the ball instead of gliding.
constexpr float kCut = 0.01f;

void simulate(const GameObject& ball) {
    ball.require<physics::Body>().setKinematic(false).useGravity = true;
    ball.require<physics::Collider>().setEnabled(true);
}

}  // namespace

void BootHitVideoController::start() {
    cameraController->setCurrentAngle(0);
    cameraController->setNewTargetWithCustomAnimTime(&ballController->object(), kCut);
    simulate(ballController->object());
    run(drawBack());
}

Routine BootHitVideoController::drawBack() {
    constexpr float kFullestPull = 0.95f;
    co_await seconds(1.25f);
    const Vec3 rest = bootHitController->object().position();
    const float orbit = -boot->localEuler().y * kDegToRad;
    // The same 0.95 is the duration and the reach, so the pull equals the seconds gone by.
    co_await tween(kFullestPull, [this, &rest, orbit](float t) {
        const float pull = t * kFullestPull;
        boot->setPosition(rest + backswingOffset(orbit, pull)).setLocalEuler(backswingEuler(orbit, pull));
    });
    // The swing starts from the drawn-back pose and is given the resting place saved before the
    // boot moved.
    bootHitController->swing(rest);
}

void BootHitVideoController::applyHitToBall() {
    constexpr float kKick = 90;
    log().info("apply hit to ball called");
    // Takes the boot's yaw at the moment of the call, in degrees, unlike the radians used for the
    // orbit.
    ballRigidBody->setVelocity(strikeVelocity(boot->localEuler().y, kKick));
}

void MineVideoController::start() {
    cameraController->setHitEnabled(true);
    cameraController->setCurrentAngle(270);
    cameraController->setNewTargetWithCustomAnimTime(ball.get(), kCut);
    ballController->setIsLocalPlayer();
    simulate(*ball);
    after(1, [this] {
        auto& body = ball->require<physics::Body>();
        body.angularDrag = 4;
        // Replaces the ball's velocity outright, at a speed of about 197.
        body.setVelocity({-180, 0, 80});
    });
}

void SledgehammerHitVideoController::start() {
    sledgeHammerParent->setActive(false);
    embeddedBallSurround->setActive(false);
    after(1, [this] {
        sledgeHammerParent->setActive(true);
        sledgeHammerAnimator->play("SwingSledgeHammer");
    });
}

void SledgehammerHitVideoController::onSledgeHammerHit() {
    embeddedBallSurround->setActive(true);
    GameObject& ball = ballController->object();
    // As a trigger the ball no longer collides solidly, so the ground does not push it back out
    // when it is sunk half a unit.
    ball.require<physics::Collider>().setTrigger(true).setEnabled(true);
    ball.setPosition(ball.position() - kUp * 0.5f);
    // Only the hammer goes; the ring stays around the sunken ball.
    after(1, [this] { sledgeHammerParent->setActive(false); });
}

}  // namespace varlo::match
