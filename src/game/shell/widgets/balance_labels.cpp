/*
 * Copies the wallet into the labels every frame, looking the player up again for as long as none
 * has been found.
 */
#include "game/shell/widgets/balance_labels.h"

#include "engine/ui/widgets/text.h"
#include "game/account/player_handler.h"

namespace varlo::shell {

void BalanceLabels::lateUpdate() {
    if (!player_) player_ = account::PlayerHandler::find(world());
    if (!player_) return;
    coins->setNumber(player_->playerCoins);
    goldTickets->setNumber(player_->playerTicketsGold);
    regularTickets->setNumber(player_->playerTicketsRegular);
}

}  // namespace varlo::shell
