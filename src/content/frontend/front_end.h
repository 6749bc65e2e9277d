#pragma once

#include <string>

#include "engine/ui/builder.h"

namespace varlo::content {

/// The header takes this much of the top of the canvas.
inline constexpr float kHeaderHeight = 150;

/// What every front-end scene begins with: the start-up component, the main camera and the lawn. Returns "Canvas".
ui::Builder buildFrontEnd(World& world);
/// The same without the start-up component, for a scene that has no player.
ui::Builder buildLawnCanvas(World& world);

/// The buttons are left for the screen to bind.
struct Header {
    /// "BackButton"
    ui::Builder back;
    /// "HeaderTitle"
    ui::Builder title;
    /// "GetCoinsButton". Until it is bound to something else it opens the store on its coin panel.
    ui::Builder coins;
};

/// Back, the title, and counters that follow the wallet by themselves.
Header addHeader(const ui::Builder& canvas, std::string title);
/// The header's counters alone, at the top right. Returns "GetCoinsButton".
ui::Builder addBalances(const ui::Builder& canvas);

/// The group "Body": 1920 by 930, centred in the room below the header on a screen of any shape.
ui::Builder addBody(const ui::Builder& canvas);

}  // namespace varlo::content
