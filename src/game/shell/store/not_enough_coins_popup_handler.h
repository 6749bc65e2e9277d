#pragma once

#include "engine/core/component.h"

namespace varlo::shell {

/// The two buttons of the popup that a short balance raises. It sits on a child of the popup's root.
class NotEnoughCoinsPopupHandler final : public Component {
public:
    void onBuyMorePressed();
    void onCancelButtonPressed();
};

}  // namespace varlo::shell
