#pragma once

#include "engine/physics/collider.h"
#include "engine/ui/element.h"

namespace varlo::shell {

class LoadingAnimatorController;

/// The loading overlay's ball, which rolls into one portal and drops out of the other. It is a body on the overlay's
/// stage, and `picture` shows it among the portals.
class LoadingBallController final : public Component, public physics::ContactListener {
public:
    /// Canvas units to one unit of the stage.
    static constexpr float kMagnification = 30;

    Ref<GameObject> firstPortal;
    Ref<GameObject> otherPortal;
    Ref<LoadingAnimatorController> loadingController;
    Ref<ui::Rect> picture;
    bool isInTransition = false;

private:
    void start() override;
    void lateUpdate() override;
    void onTriggerEnter(physics::Collider& other) override;
    void onCollisionEnter(physics::Collider& other) override;
    Routine ShowBallAfterDelay(float delayTime);
    Routine HidePortalAfterDelay(float delayTime);
    void stopAt(const Vec3& position);

    Ref<physics::Body> ballRigidBody_;
    Vec3 startPosition_;
    float initialGravityForce_ = 0;
};

/// Counts the dots after "Loading" on its object's text.
class LoadingTextAnimationScript final : public Component {
public:
    void switchText();

    float timeBetweenChange = 0.35f;

private:
    void update() override;

    float currentTime_ = 0;
};

}  // namespace varlo::shell
