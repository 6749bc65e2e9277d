#pragma once

#include "engine/core/context.h"
#include "engine/core/library.h"

namespace varlo::content {

/// The match scene of every course and the tutorial, with the templates and pictures that they use.
void addMatch(Library& library, Context& context);

}  // namespace varlo::content
