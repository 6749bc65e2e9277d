#pragma once

#include <functional>
#include <string>

#include "engine/core/library.h"
#include "engine/ui/builder.h"

namespace varlo::net {
class GameNetworkManager;
}

/// What the files of this folder build for each other.
namespace varlo::content {

void buildPublicLobby(World& world);
void buildPrivateLobby(World& world);
void buildPreGameRoom(World& world);
void addOnlinePopups(Library& library);
/// Registers the panel templates.
void addPlayerPanels(Library& library);
/// Tells a manager their paths.
void assignPlayerPanels(net::GameNetworkManager& manager);

}  // namespace varlo::content
