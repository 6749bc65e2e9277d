#pragma once

#include <vector>

#include "engine/device/platform.h"
#include "engine/ui/element.h"

namespace varlo::ui {
class Text;
}

namespace varlo::shell {

/// Slides `banner` down from the top of the screen for each reminder that fell due while the game was closed.
class ReminderBanner final : public Component {
public:
    Ref<ui::Rect> banner;
    Ref<ui::Text> title;
    Ref<ui::Text> message;

private:
    /// On waking, because the player clears its reminders as soon as it finds that a ticket is available.
    void awake() override { run(present(service<device::Notifications>().takeDue())); }
    Routine present(std::vector<device::Notification> reminders);
};

}  // namespace varlo::shell
