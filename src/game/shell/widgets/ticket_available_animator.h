#pragma once

#include "engine/ui/element.h"

namespace varlo::shell {

/// Bobs its icon up and down.
class TicketAvailableAnimator final : public ui::Element {
public:
    /// Starts part of the way up, so that two icons are out of step.
    bool swapped = false;
    float movement = 10;
    float movSpeed = 0.15f;

private:
    void start() override;
    void update() override;

    float startY_ = 0;
    bool movingUp_ = true;
};

}  // namespace varlo::shell
