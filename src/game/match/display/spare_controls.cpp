/*
 * Runs four controls that share no state: a pair of buttons, a gauge, a set of parts that can be
 * put back, and a map of two cameras. The gauge and the parts measure from what their start()
 * recorded, so that must run before they are used.
 */
#include "game/match/display/spare_controls.h"

#include "engine/core/animator.h"
#include "engine/core/log.h"
#include "engine/device/input.h"
#include "engine/render/camera.h"

namespace varlo::match {
namespace {

void setHeight(GameObject& object, float y) {
    object.setLocalPosition({object.localPosition().x, y, object.localPosition().z});
}

}  // namespace

void PlayExploreButtonHandler::switchState() {
    state = !state;
    playButton->setActive(state);
    exploreButton->setActive(!state);
}

void PlayExploreButtonHandler::hideAll() {
    playButton->setActive(false);
    // The state stays as it was, so the next switchState() shows the other button of the pair.
    exploreButton->setActive(false);
}

void SpeedSliderController::show() {
    if (auto* animator = object().get<Animator>()) animator->setEnabled(true);
    object().setActive(true);
}

void SpeedSliderController::hide() {
    object().setActive(false);
}

void SpeedSliderController::update() {
    const auto& touches = service<device::Input>().touches();
    // Only a new touch counts, and a start of 0 is turned away because it is the divisor below.
    if (touches.empty() || touches.front().phase != device::TouchPhase::Began || startPos_ == 0) return;
    const float endPosition = innerObject->localPosition().z;
    stopped = true;
    // From a start of -2, a gauge at -0.5 gives 1 - 0.25 = 0.75; one still at its start gives 0,
    // which is raised to minSpeed.
    speedMod = std::clamp(1 - endPosition / startPos_, minSpeed, maxSpeed);
    log().info("EndPosition:{}", endPosition);
    log().info("StartPos:{}", startPos_);
    log().info("Percent:{}", endPosition / startPos_);
    log().info("SpeedMod:{}", speedMod);
}

void WhackButtonHandler::start() {
    startSpeedSelectRotation_ = SpeedSelectTransform->localRotation();
    // Only the height is kept, so a reset leaves x and z alone.
    startWhackButtonPosition_ = WhackButtonTransform->localPosition().y;
    startWhackButtonTextPosition_ = WhackButtonTextTransform->localPosition().y;
}

void WhackButtonHandler::resetPositions() {
    SpeedSelectTransform->setLocalRotation(startSpeedSelectRotation_);
    setHeight(*WhackButtonTransform, startWhackButtonPosition_);
    setHeight(*WhackButtonTextTransform, startWhackButtonTextPosition_);
}

void MapCamerasController::showMap() {
    nonActiveCamera->setEnabled(true);
    // Put off rather than done at once, so that this camera gets to draw the course.
    after(0, [this] { nonActiveCamera->setEnabled(false); });
    activeCamera->object().setActive(true);
}

void MapCamerasController::hideMap() {
    activeCamera->object().setActive(false);
}

}  // namespace varlo::match
