/*
 * Once the struck ball is nearly still, clears `isInSwing` so the turn passes once, from the last
 * seat back to seat 0.
 */
#include "game/net/direct/server_turn_handler.h"

#include "game/net/game_network_manager.h"

namespace varlo::net {

void ServerTurnHandler::update() {
    if (!isInSwing || !activeBall || !nearlyEqual(activeBall->velocity(), Vec3{0})) return;
    isInSwing = false;
    const auto seats = static_cast<int>(netManager->playersData.size());
    if (seats > 0) netManager->setNewPlayerPosition((netManager->currentPlayer + 1) % seats);
}

}  // namespace varlo::net
