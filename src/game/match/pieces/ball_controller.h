#pragma once

#include <functional>

#include "engine/physics/collider.h"
#include "game/bots/ai_chat_response_type.h"

namespace varlo::match {

class GameController;

/// What a ball does about the things that it touches, and its drag on the ground and in the air.
class BallController final : public Component, public physics::ContactListener {
public:
    static constexpr float startDrag = 2;
    static constexpr float startAngularDrag = 8;
    static constexpr float kFlyingDrag = 0.5f;

    void setIsLocalPlayer() { isLocalPlayer = true; }
    /// Each component lies between half of `max` and `max`.
    Vec3 getRandomVelocity(float max) const;

    /// Null outside a match.
    Ref<GameController> gameController;
    /// These two are set for a bot's ball only.
    std::function<void(int attackIndex, GameObject& ball)> gotAttackCallback;
    std::function<void(bots::AIChatResponseType)> chatResponseEventCallback;
    Color ballColor;
    bool touchingGround = true;
    bool isLocalPlayer = false;

private:
    void awake() override;
    void start() override;
    void fixedUpdate() override;
    void onCollisionEnter(physics::Collider& other) override;
    void onCollisionExit(physics::Collider& other) override;
    void onTriggerEnter(physics::Collider& other) override;
    void onTriggerExit(physics::Collider& other) override;

    void setRolling(bool rolling);
    void hitBombBall();
    void hitHomeTitle();
    void enterAttack(GameObject& attack);
    void enterPlatform(GameObject& platform);
    void complain() const;

    Ref<physics::Body> rigidBody_;
    int numGroundTouches_ = 0;
};

}  // namespace varlo::match
