#pragma once

#include "engine/core/context.h"
#include "engine/core/library.h"

namespace varlo::content {

/// The templates and pictures of every ball and mallet in the catalogue.
///
/// A ball's root carries its body, its sphere collider and its `BallController`; gravity and the collider are off
/// until it comes into play. A mallet's first child is its model.
void addItems(Library& library, Context& context);

}  // namespace varlo::content
