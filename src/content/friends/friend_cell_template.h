#pragma once

#include "engine/core/game_object.h"

namespace varlo::content {

/// The template of an `account::FriendCell`. It stretches across its list.
void buildFriendCell(GameObject& object);

}  // namespace varlo::content
