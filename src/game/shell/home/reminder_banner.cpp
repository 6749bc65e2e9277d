/*
 * Shows the due reminders one after another: each slides in, stays for five seconds and slides out
 * again before the text of the next is set.
 */
#include "game/shell/home/reminder_banner.h"

#include "engine/core/animator.h"
#include "engine/ui/widgets/text.h"

namespace varlo::shell {

Routine ReminderBanner::present(std::vector<device::Notification> reminders) {
    constexpr float kSlideTime = 0.3f;
    constexpr float kReadingTime = 5;
    // The resting height is read from the layout before the first slide changes it, so the scene
    // must place the banner where it should be seen.
    const float shown = banner->anchoredPosition.y;
    const float hidden = banner->height();
    for (const device::Notification& reminder : reminders) {
        title->setText(reminder.title);
        message->setText(reminder.text);
        banner->object().setActive(true);
        co_await tween(kSlideTime,
                       [&, this](float t) { banner->anchoredPosition.y = lerp(hidden, shown, ease::out(t)); });
        co_await seconds(kReadingTime);
        co_await tween(kSlideTime,
                       [&, this](float t) { banner->anchoredPosition.y = lerp(shown, hidden, ease::in(t)); });
        banner->object().setActive(false);
    }
}

}  // namespace varlo::shell
