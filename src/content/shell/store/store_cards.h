#pragma once

#include "engine/core/library.h"
#include "engine/ui/builder.h"
#include "game/shell/store/store_item.h"

namespace varlo::content {

/// The templates of the cards in the store's lists.
void addStoreCards(Library& library);

/// Three labelled bars that fill `area`.
shell::StatBars addStatBars(const ui::Builder& area, float fontSize, float barHeight);

}  // namespace varlo::content
