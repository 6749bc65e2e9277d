/*
 * Steps through the attack icons on the physics clock: after each interval the index moves on,
 * wraps past the last icon, and setOn shows that one alone.
 */
#include "game/match/attacks/attack_platform_controller.h"

namespace varlo::match {

void AttackPlatformController::fixedUpdate() {
    if (!platformEnabled) return;
    currentTime_ += kPhysicsStep;
    if (currentTime_ < timeBetweenAttacks) return;
    currentTime_ = 0;
    currentIndex_ = (currentIndex_ + 1) % attacks.size();
    setOn(true);
}

void AttackPlatformController::setOn(bool on) {
    platformEnabled = on;
    lightBeam->setActive(on);
    for (size_t i = 0; i < attacks.size(); ++i) attacks[i]->setActive(on && i == currentIndex_);
}

}  // namespace varlo::match
