/*
 * Turns a lone touch into values for a joystick's listener, and shows or hides joysticks by
 * switching their objects.
 */
#include "game/match/display/joysticks.h"

#include "engine/device/input.h"
#include "engine/ui/system.h"

namespace varlo::match {

void JoystickController::update() {
    const auto& touches = service<device::Input>().touches();
    if (touches.size() != 1 || !onJoystickValueChanged) return;
    // A touch that the UI has claimed moves no joystick.
    if (context().shared<ui::System>().ownsTouch(touches.front().id)) return;
    // With a height of 400, a finger 50 from the centre gives 0.5 and one 150 away gives 1, but
    // 150 the other way gives -1.5.
    const Vec2 value = glm::min(rect().toLocal(touches.front().position) / (rect().height() / 4), 1.0f);
    onJoystickValueChanged(value.x, value.y, joystickID);
}

void JoystickPanelHandler::show(JoystickController& joystick, JoystickCallback callback) {
    joystick.setOnChangedListener(std::move(callback));
    joystick.object().setActive(true);
}

void JoystickPanelHandler::showAllJoysticks(const JoystickCallback& callback) {
    showPositionJoystick(callback);
    showRotationJoystick(callback);
}

void JoystickPanelHandler::hideJoysticks() {
    hidePositionJoystick();
    joystickRotate->object().setActive(false);
}

}  // namespace varlo::match
