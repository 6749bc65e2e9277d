#pragma once

#include <functional>

#include "engine/ui/element.h"

namespace varlo::match {

using JoystickCallback = std::function<void(float x, float y, int joystickID)>;

/// Reports, every frame, how far a single finger lies from its centre. A quarter of its height counts as 1; values
/// stop at 1 but are not limited below.
class JoystickController final : public ui::Element {
public:
    static constexpr int kPosition = 0;
    static constexpr int kRotation = 1;

    explicit JoystickController(int id) : joystickID(id) {}

    void setOnChangedListener(JoystickCallback listener) { onJoystickValueChanged = std::move(listener); }

    int joystickID;
    JoystickCallback onJoystickValueChanged;

private:
    void update() override;
};

/// The two joysticks that place an attack.
class JoystickPanelHandler final : public Component {
public:
    void showPositionJoystick(JoystickCallback callback) { show(*joystickPosition, std::move(callback)); }
    void showRotationJoystick(JoystickCallback callback) { show(*joystickRotate, std::move(callback)); }
    void showAllJoysticks(const JoystickCallback& callback);
    void hidePositionJoystick() { joystickPosition->object().setActive(false); }
    void hideJoysticks();

    Ref<JoystickController> joystickPosition;
    Ref<JoystickController> joystickRotate;

private:
    void awake() override { hideJoysticks(); }
    static void show(JoystickController& joystick, JoystickCallback callback);
};

}  // namespace varlo::match
