#pragma once

#include "engine/ui/builder.h"

namespace varlo::content {

/// Gives a player's panel its `StopwatchController` and the child "Stopwatch", which is returned to be placed.
ui::Builder addStopwatch(ui::Builder panel, float size = 84);

}  // namespace varlo::content
