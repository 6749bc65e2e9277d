#pragma once

#include "engine/core/animator.h"
#include "engine/physics/body.h"

/// The scripted attacks that are filmed for the game's clips. Each runs once.
namespace varlo::match {

class BallController;
class CameraController;
class MalletController;

class BootHitVideoController final : public Component {
public:
    /// For the end of the boot's swing.
    void applyHitToBall();

    Ref<CameraController> cameraController;
    Ref<MalletController> bootHitController;
    Ref<GameObject> boot;
    Ref<physics::Body> ballRigidBody;
    Ref<BallController> ballController;

private:
    void start() override;
    Routine drawBack();
};

class MineVideoController final : public Component {
public:
    Ref<GameObject> ball;
    Ref<BallController> ballController;
    Ref<CameraController> cameraController;

private:
    void start() override;
};

class SledgehammerHitVideoController final : public Component {
public:
    /// For the end of the hammer's animation.
    void onSledgeHammerHit();

    Ref<BallController> ballController;
    Ref<GameObject> sledgeHammerParent;
    Ref<Animator> sledgeHammerAnimator;
    Ref<GameObject> embeddedBallSurround;

private:
    void start() override;
};

}  // namespace varlo::match
