#include "game/match/pieces/ball_controller.h"

#include "engine/core/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "game/match/attacks/attack_platform_controller.h"
#include "game/match/attacks/place_attack_controller.h"
#include "game/match/effects.h"
#include "game/match/game_controller.h"
#include "game/match/tags.h"
#include "game/net/game_network_manager.h"
#include "game/scene_names.h"
#include "game/shell/sound/sounds_controller.h"

namespace varlo::match {
namespace {

using shell::playSound;
using shell::SoundsController;

constexpr float kBlastSpeed = 50;
constexpr float kReverseSpeed = 80;

}  // namespace

Vec3 BallController::getRandomVelocity(float max) const {
    const auto draw = [&] { return random().real(max / 2, max); };
    return {draw(), draw(), draw()};
}

void BallController::awake() {
    // Not at the start: a ball that comes out on the tee at its first turn may already lie in a mine, whose trigger
    // fires in a physics step before the ball has started.
    rigidBody_ = object().getInChildren<physics::Body>();
}

void BallController::start() {
    setRolling(true);
}

void BallController::fixedUpdate() {
    const Quat baseInertiaQuad{1, 0.01f, 0.01f, 0.01f};
    if (rigidBody_) rigidBody_->inertiaRotation = glm::normalize(baseInertiaQuad);
}

void BallController::setRolling(bool rolling) {
    touchingGround = rolling;
    if (!rigidBody_) return;
    rigidBody_->drag = rolling ? startDrag : kFlyingDrag;
    rigidBody_->angularDrag = rolling ? startAngularDrag : kFlyingDrag;
}

void BallController::onCollisionEnter(physics::Collider& other) {
    const std::string& tag = other.object().tag();
    if (tag == tags::kStake) {
        if (gameController) gameController->onMadeItThroughTarget(object(), other.object(), nullptr);
        playSound(world(), &SoundsController::playHitStake);
    } else if (tag == tags::kBombBall) {
        hitBombBall();
    } else if (tag == tags::kGround) {
        ++numGroundTouches_;
        setRolling(true);
        playSound(world(), &SoundsController::playOnHitGroundGrass);
    } else if (tag == tags::kHomeTitle) {
        hitHomeTitle();
    } else if (tag != tags::kMallet && tag != tags::kMalletChild && world().sceneName() != scenes::kHome) {
        playSound(world(), &SoundsController::playHitStake);
    }
}

void BallController::onCollisionExit(physics::Collider& other) {
    log().info("Collision Exit:{}", other.object().tag());
    if (other.object().tag() != tags::kGround) return;
    numGroundTouches_ = std::max(numGroundTouches_ - 1, 0);
    if (numGroundTouches_ == 0) setRolling(false);
}

void BallController::onTriggerEnter(physics::Collider& other) {
    GameObject& zone = other.object();
    log().info("Hit Trigger:{}", zone.tag());
    if (zone.tag() == tags::kWater) return playSound(world(), &SoundsController::playOnWaterMove);
    if (zone.tag() == tags::kMine || zone.tag() == tags::kReverseMine) return enterAttack(zone);
    if (!gameController) return;
    if (zone.tag() == tags::kGem) {
        gameController->onMadeItThroughTarget(object(), *zone.parent(), &zone);
    } else if (zone.tag() == tags::kAttackPlatform) {
        enterPlatform(zone);
    }
}

void BallController::onTriggerExit(physics::Collider& other) {
    auto* attack = other.object().get<PlaceAttackController>();
    if (attack && !attack->placed) attack->setInValidPos();
}

void BallController::hitBombBall() {
    rigidBody_->setVelocity(getRandomVelocity(kBlastSpeed));
    effects::play(world(), effects::kMineExplosion, object().position());
    playSound(world(), &SoundsController::playHitMine);
    complain();
}

void BallController::hitHomeTitle() {
    if (auto* title = world().find<Animator>("VarloTolvan")) title->play("LightUp");
    playSound(world(), &SoundsController::playDing);
}

void BallController::enterAttack(GameObject& attack) {
    auto& state = attack.require<PlaceAttackController>();
    if (!state.placed) return state.setInInvalidPos();
    // A ball that only follows poses cuts corners, and must not set off what the real one missed.
    if (gameController && !gameController->simulatesShot()) return;

    if (attack.tag() == tags::kMine) {
        rigidBody_->setVelocity(getRandomVelocity(kBlastSpeed));
    } else {
        rigidBody_->setVelocity(rigidBody_->velocity() - attack.forward() * kReverseSpeed);
    }
    if (!gameController) return state.goOff();
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): a reverse mine changes its name as it goes off.
    const std::string name = attack.name();
    gameController->setOffAttack(name);
    // The link may have ended in this frame, before the scene that it leaves for has loaded: it goes off here alone.
    if (gameController->networkManager) gameController->networkManager->sendAttackSetOffMessage(name);
    complain();
}

void BallController::enterPlatform(GameObject& platform) {
    auto& controller = platform.require<AttackPlatformController>();
    controller.shutOffPlatform();
    // A ball that only follows poses shows the striker's pick-up, but gives nothing: as with a mine, it may cross a
    // platform that the real one missed. Every device lights the platforms again at the next turn.
    if (!gameController->simulatesShot()) return;
    const int attackIndex = random().integer(0, static_cast<int>(controller.attacks.size()));
    if (gotAttackCallback) return gotAttackCallback(attackIndex, object());
    gameController->giveAttack(attackIndex, object());
}

void BallController::complain() const {
    if (chatResponseEventCallback) chatResponseEventCallback(bots::AIChatResponseType::Negative);
}

}  // namespace varlo::match
