#pragma once

#include "engine/core/library.h"

/// Scenes that no screen leads to; `varlo --scene NAME` opens them, and docs/tools.md lists them.
namespace varlo::content {

void addCourseToolScenes(Library& library);
void addMatchMakerScene(Library& library);
void addPromoScenes(Library& library);

}  // namespace varlo::content
