/*
 * Runs the grid of profile pictures: a tap on an owned one puts it to use, and a tap on another
 * asks to confirm a purchase, whose success puts it to use as well. `selectedIndex_` carries the
 * choice from the tap to the confirmation. The cells are refreshed at each late update from what
 * the player owns and uses, so no step here has to update them itself.
 */
#include "game/account/screens/profile_pictures_input_handler.h"

#include <fmt/core.h>

#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "game/account/profile/picture_catalogue.h"
#include "game/shell/sound/sounds_controller.h"
#include "game/shell/startup/last_scene_type.h"

namespace varlo::account {

void ProfilePictureCellController::show(bool owned, bool chosen) {
    purchaseButton->setActive(!owned);
    // A picture that is in use but not owned shows its price, not the marker.
    selectButton->setActive(owned && chosen);
}

void ProfilePicturesInputHandler::start() {
    // This screen shows no friends, so it leaves no listener for their updates.
    player().friendsUpdateListener = nullptr;
    lateUpdate();
}

void ProfilePicturesInputHandler::lateUpdate() {
    const PlayerHandler& self = player();
    userInfoName->setText(self.playerName);
    userInfoProfPic->setPicture(self.getProfilePic());
    for (size_t index = 0; index < cells.size(); ++index)
        cells[index]->show(self.hasItem(picture(index).name), picture(index).name == self.profilePicName);
}

const ProfilePictureDataItem& ProfilePicturesInputHandler::picture(size_t index) const {
    // Cells and pictures are paired by index alone, so there must be no more cells than pictures
    // in the catalogue.
    return context().shared<PictureCatalogue>().pictures().at(index);
}

void ProfilePicturesInputHandler::onSelectedProfilePicture(int index) {
    shell::playClick(world());
    selectedIndex_ = index;
    if (player().hasItem(picture(index).name)) return player().setProfilePicture(picture(index).name);
    showConfirmPurchasePopup();
}

void ProfilePicturesInputHandler::showConfirmPurchasePopup() {
    const ProfilePictureDataItem& item = picture(selectedIndex_);
    if (player().playerCoins < item.price) return player().showNotEnoughCoinsPopup(item.currency);
    confirmPurchaseText->setText(fmt::format("Confirm Purchase for {0} coins?", item.price));
    confirmPurchasePicture->setPicture(context().shared<PictureCatalogue>().image(item.name));
    confirmPurchaseView->setActive(true);
}

void ProfilePicturesInputHandler::confirmPurchasePressed() {
    const ProfilePictureDataItem& item = picture(selectedIndex_);
    // Hidden before the request leaves, so the same popup cannot be confirmed again while the
    // answer is awaited.
    confirmPurchaseView->setActive(false);
    player().makePurchase(item.price, item.currency, item.name, "ProfilePicture", item.catalog_version,
                          guarded(*this, &ProfilePicturesInputHandler::onMakePurchaseCallback));
}

/// Goes by `itemID`, since another picture may have been tapped while the answer was on its way.
void ProfilePicturesInputHandler::onMakePurchaseCallback(bool success, const std::string& itemID) {
    // After a failure the player keeps the picture used before.
    if (success) player().setProfilePicture(itemID);
}

void ProfilePicturesInputHandler::onBackButtonPressed() {
    shell::playClick(world());
    shell::goBack(world());
}

}  // namespace varlo::account
