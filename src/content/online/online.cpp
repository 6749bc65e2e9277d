/*
 * Registers the online scenes and templates under their names, handing over functions that build
 * them instead of building anything itself.
 */
#include "content/online/online.h"

#include "content/friends/friend_cell_template.h"
#include "content/online/screens.h"
#include "game/account/friends/friend_cell.h"
#include "game/net/game_network_manager.h"
#include "game/scene_names.h"

namespace varlo::content {

void addOnline(Library& library, Context& /*context*/) {
    library.addScene(scenes::kPublicLobby, buildPublicLobby);
    library.addScene(scenes::kPrivateLobby, buildPrivateLobby);
    library.addScene(scenes::kColorSelection, buildPreGameRoom);
    // The manager gets its panel paths from the same arrays that addPlayerPanels registers, so the
    // two lists agree.
    library.addTemplate(net::GameNetworkManager::kTemplate,
                        [](GameObject& object) { assignPlayerPanels(object.add<net::GameNetworkManager>()); });
    library.addTemplate(account::FriendCell::kTemplate, buildFriendCell);
    addPlayerPanels(library);
    addOnlinePopups(library);
}

}  // namespace varlo::content
