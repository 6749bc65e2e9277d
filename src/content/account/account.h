#pragma once

#include "engine/core/context.h"
#include "engine/core/library.h"

namespace varlo::content {

/// The local player's template, with the screens and popups of the account.
void addAccount(Library& library, Context& context);

}  // namespace varlo::content
