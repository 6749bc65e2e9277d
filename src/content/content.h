#pragma once

#include "engine/core/context.h"
#include "engine/core/library.h"

namespace varlo::content {

/// Every scene and template of the game. `context` gives the catalogues that some families of templates follow.
Library makeLibrary(Context& context);

}  // namespace varlo::content
