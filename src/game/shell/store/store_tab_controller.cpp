/*
 * Switches the store between its item lists and the coin panel, and decides where Back leads.
 * Opening the panel turns the model stage off, and enabledTab remembers which list to bring back.
 */
#include "game/shell/store/store_tab_controller.h"

#include "game/net/game_network_manager.h"
#include "game/shell/sound/sounds_controller.h"
#include "game/shell/startup/last_scene_type.h"
#include "game/shell/store/store_controller.h"
#include "services/rooms/room_service.h"

namespace varlo::shell {

void StoreTabController::start() {
    didShowCoinsOnLoad = consumeShowCoins(world());
    if (!didShowCoinsOnLoad) return;
    showPurchaseCoinsView();

    auto& rooms = service<rooms::RoomService>();
    if (!rooms.connected()) return;
    // Set before disconnect, so that anything reacting to the lost connection already sees it.
    if (auto* manager = net::GameNetworkManager::find(world())) manager->didDisconnectOnPurpose = true;
    rooms.disconnect();
}

void StoreTabController::setTab(int tab) {
    playClick(world());
    enabledTab = tab;
    storeController->setNewTabEnabled(tab);
}

void StoreTabController::showPurchaseCoinsView() {
    playClick(world());
    storeController->hideModels();
    storeController->updatePlayerCoinsText();
    setCoinPanelShown(true);
}

void StoreTabController::hidePurchaseCoinsView() {
    setCoinPanelShown(false);
    storeController->setNewTabEnabled(enabledTab);
}

void StoreTabController::setCoinPanelShown(bool shown) {
    isInPurchaseCoinsView = shown;
    purchaseCoinsView->setActive(shown);
    itemsView->setActive(!shown);
}

void StoreTabController::onBackButtonPressed() {
    playClick(world());
    // Back returns to the lists only if the player came from them; a store opened on its coins is
    // left at once.
    if (isInPurchaseCoinsView && !didShowCoinsOnLoad) return hidePurchaseCoinsView();
    goBack(world());
}

}  // namespace varlo::shell
