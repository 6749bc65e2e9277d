/*
 * Carries a mallet from the pose it holds to a strike position in a fraction of a second, then
 * reports the hit. A call to swing records both ends of the motion, update blends between them
 * frame by frame, and the end of the motion runs onHitBall once. While inSwing is set,
 * lastValidPosition is the goal.
 */
#include "game/match/pieces/mallet_controller.h"

namespace varlo::match {

void MalletController::setTransparent(bool transparent) {
    TransparentMallet->setActive(transparent);
    RegularMallet->setActive(!transparent);
}

void MalletController::setMalletRotation(float degrees) {
    object().setRotation(angleAxis(degrees, kUp));
}

void MalletController::resetMalletPosition() {
    inSwing = false;
    lastValidPosition = object().localPosition();
}

void MalletController::setNewOffset(const Vec3& offset) {
    object().setLocalPosition(lastValidPosition + offset);
}

void MalletController::setNewRotation(const Vec3& degrees) {
    object().setLocalEuler(degrees);
}

void MalletController::swing(const Vec3& position) {
    curTime_ = 0;
    lastValidPosition = position;
    inSwing = true;
    startPos_ = object().position();
    startRotation_ = object().localEuler();
    swingEndRotation_ = {startRotation_.x, startRotation_.y, 0};
}

void MalletController::onHitBall() {
    if (pController && applyHitToBallCallback) applyHitToBallCallback();
}

void MalletController::update() {
    if (!inSwing) return;
    // Progress is a fraction of the swing, not seconds: a frame of 0.03 s adds 0.25.
    curTime_ += deltaTime() / kSwingTime;
    object().setLocalEuler(lerp(startRotation_, swingEndRotation_, curTime_));
    object().setPosition(lerp(startPos_, lastValidPosition, curTime_));

    const float remaining = std::abs(lengthSquared(object().localEuler()) - lengthSquared(swingEndRotation_)) +
                            std::abs(lengthSquared(object().position()) - lengthSquared(lastValidPosition));
    if (remaining >= 1 && curTime_ < 1) return;
    // Cleared before the callback, so a swing started from inside it is not cancelled here.
    inSwing = false;
    onHitBall();
}

}  // namespace varlo::match
