/*
 * Moves the icon between its starting height and `movement` above it, turning round whenever it
 * arrives.
 */
#include "game/shell/widgets/ticket_available_animator.h"

namespace varlo::shell {

void TicketAvailableAnimator::start() {
    constexpr float kHeadStart = 0.2f;
    startY_ = rect().anchoredPosition.y;
    // Added after `startY_` is stored, so the range stays the same.
    if (swapped) rect().anchoredPosition.y += kHeadStart * movement;
}

void TicketAvailableAnimator::update() {
    const float target = movingUp_ ? startY_ + movement : startY_;
    float& y = rect().anchoredPosition.y;
    y = moveTowards(y, target, movSpeed);
    if (y == target) movingUp_ = !movingUp_;
}

}  // namespace varlo::shell
