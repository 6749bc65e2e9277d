#pragma once

#include "engine/ui/builder.h"

namespace varlo::content {

/// The game's name in 3D letters on the lawn, with its spinning balls and the launcher that shoots at it.
GameObject& buildTitle(World& world);

/// Fills `popup` and gives it its `CalendarController`.
void buildCalendar(const ui::Builder& popup);

}  // namespace varlo::content
