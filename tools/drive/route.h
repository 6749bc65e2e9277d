#pragma once

#include "engine/core/game_object.h"

namespace varlo::match {
class GameController;
}

namespace varlo::drive {

/// Where to send a ball that lies at `from` and has to get to `goal`: there itself when nothing is in the way, or else
/// as far along a way round as can be reached in a straight line.
Vec3 nextWaypoint(const match::GameController& game, const Vec3& from, const GameObject& goal);

}  // namespace varlo::drive
