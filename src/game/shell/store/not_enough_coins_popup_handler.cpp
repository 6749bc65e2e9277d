/*
 * Takes the player to the coin panel, in place if this world already has a store and otherwise by
 * opening one, or closes the popup.
 */
#include "game/shell/store/not_enough_coins_popup_handler.h"

#include "game/shell/startup/last_scene_type.h"
#include "game/shell/store/store_tab_controller.h"

namespace varlo::shell {

void NotEnoughCoinsPopupHandler::onBuyMorePressed() {
    auto* store = world().find<StoreTabController>(StoreTabController::kObjectName);
    store ? store->showPurchaseCoinsView() : openStoreOnCoins(world());
}

void NotEnoughCoinsPopupHandler::onCancelButtonPressed() {
    destroy(*object().parent());
}

}  // namespace varlo::shell
