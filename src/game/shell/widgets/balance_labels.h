#pragma once

#include "engine/core/component.h"

namespace varlo::ui {
class Text;
}

namespace varlo::account {
class PlayerHandler;
}

namespace varlo::shell {

/// Keeps a header's counters true to the player's wallet, which a login or a purchase may change at any time.
class BalanceLabels final : public Component {
public:
    Ref<ui::Text> coins;
    Ref<ui::Text> goldTickets;
    Ref<ui::Text> regularTickets;

private:
    void start() override { lateUpdate(); }
    void lateUpdate() override;

    Ref<account::PlayerHandler> player_;
};

}  // namespace varlo::shell
