#pragma once

#include <functional>

#include "engine/core/library.h"
#include "engine/ui/builder.h"
#include "game/net/lobby/match_list.h"

namespace varlo::content {

/// The lobbies, the pre-game room, and the templates of the network manager, its panels and its popups.
void addOnline(Library& library, Context& context);

/// The hidden popup "GamesInPlayPanel" of friends' running matches. The list is on the popup's own object.
net::MatchList& addMatchListPanel(const ui::Builder& canvas, std::function<void()> onJoin,
                                  std::function<void()> onLater);

}  // namespace varlo::content
