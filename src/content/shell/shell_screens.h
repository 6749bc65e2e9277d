#pragma once

#include "engine/core/context.h"
#include "engine/core/library.h"

namespace varlo::content {

/// The home, info and store scenes, and the overlays that may cover any scene. It adds the home scene first.
void addShellScreens(Library& library, Context& context);

void buildHomeScene(World& world);
void buildInfoScene(World& world);
void addStore(Library& library);
void buildLoadingOverlay(GameObject& overlay);
void buildAdvert(GameObject& advert);
void buildBugSnap(GameObject& widget);

}  // namespace varlo::content
