#pragma once

#include "engine/core/context.h"
#include "engine/core/library.h"

namespace varlo::content {

/// The templates of the scene stack and the sound player.
void addShellObjects(Library& library, Context& context);

}  // namespace varlo::content
