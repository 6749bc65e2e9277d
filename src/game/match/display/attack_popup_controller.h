#pragma once

#include "engine/ui/element.h"

namespace varlo::match {

/// Announces an attack that was picked up: it grows, its text pulses, and after two seconds it shrinks away.
class AttackPopupController final : public ui::Element {
public:
    void show();
    void hide();

    Ref<GameObject> textRect;

private:
    void awake() override { rect().setScale(0); }
    void start() override { show(); }
    Routine growAndPulse();
    Routine shrink();
};

}  // namespace varlo::match
