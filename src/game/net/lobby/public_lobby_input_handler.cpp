/*
 * Opens the public lobby and, once a play type is chosen, asks for any room on the selected course
 * with that many seats.
 */
#include "game/net/lobby/public_lobby_input_handler.h"

#include "game/account/player_handler.h"
#include "game/match/records/level_info.h"
#include "game/net/game_network_manager.h"

namespace varlo::net {

void PublicLobbyInputHandler::start() {
    openLobby(false);
    if (auto* player = account::PlayerHandler::find(world())) player->friendsUpdateListener = nullptr;
}

void PublicLobbyInputHandler::onSelectedPlayType(bool isOneOnOne) {
    click();
    if (selectedLevelID.empty()) return showNoLevelSelectedPopup();
    const int price = match::LevelInfo::roomPriceOf(selectedLevelID);
    const auto* player = account::PlayerHandler::find(world());
    // The checks run left to right, so the wait, which covers the screen, begins only for a player
    // who can pay the room's price.
    if (!player || player->spendable("CN") < price || !beginRoomRequest(RoomRequestWait::Request::MakeRoom)) return;
    networkManager->setMultiplayerType(isOneOnOne);
    networkManager->joinRandomInternetMatch(isOneOnOne ? 2 : match::kMaxSeats, selectedLevelID, price);
}

}  // namespace varlo::net
