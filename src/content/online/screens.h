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

/// Makes `sheet` a popup with a "Title", a "Message" and a "Button", and returns its card.
ui::Builder fillNotice(const ui::Builder& sheet, std::string title, std::string message);
/// The same as a hidden child, which is returned.
ui::Builder addNotice(const ui::Builder& parent, std::string name, std::string title, std::string message,
                      std::function<void()> onOkay);

}  // namespace varlo::content
