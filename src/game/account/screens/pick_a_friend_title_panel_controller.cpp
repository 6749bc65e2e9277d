/*
 * Passes the chosen match type to the network manager once, when the title starts, and then
 * destroys the object that carried it.
 */
#include "game/account/screens/pick_a_friend_title_panel_controller.h"

#include "engine/core/world.h"
#include "engine/ui/widgets/text.h"
#include "game/net/game_network_manager.h"
#include "game/net/lobby/match_choice.h"

namespace varlo::account {

using net::LobbyInfo;
using net::MultiplayerTypeController;

void PickAFriendTitlePanelController::start() {
    auto* type = world().find<MultiplayerTypeController>(MultiplayerTypeController::kObjectName);
    GameObject* carrier = world().find(LobbyInfo::kObjectName);
    // The lobby's info wins where both sources exist, and is copied into the other so that they
    // agree.
    if (const auto* info = carrier ? carrier->get<LobbyInfo>() : nullptr) {
        apply(info->isOneOnOne);
        if (type) type->MultiplayerTypeIsOneOnOne = info->isOneOnOne;
    } else if (type) {
        apply(type->MultiplayerTypeIsOneOnOne);
    }
    // The home screen's object is destroyed only when no lobby object was found.
    if (!carrier && type) carrier = &type->object();
    if (carrier) destroy(*carrier);
}

void PickAFriendTitlePanelController::apply(bool isOneOnOne) {
    if (!isOneOnOne) object().require<ui::Text>().setText("Pick friends");
    networkManager->setMultiplayerType(isOneOnOne);
}

}  // namespace varlo::account
