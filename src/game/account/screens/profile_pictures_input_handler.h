#pragma once

#include "game/account/screens/account_screen.h"

namespace varlo::account {

struct ProfilePictureDataItem;

/// One picture of the grid: with its price until it is owned, and with a marker while it is the player's.
class ProfilePictureCellController final : public Component {
public:
    void show(bool owned, bool chosen);

    Ref<GameObject> purchaseButton;
    Ref<GameObject> selectButton;
};

/// The screen on which profile pictures are chosen and bought.
class ProfilePicturesInputHandler final : public AccountScreen {
public:
    /// `index` is the picture's place in the catalogue.
    void onSelectedProfilePicture(int index);
    void confirmPurchasePressed();
    void cancelPurchasePressed() { confirmPurchaseView->setActive(false); }
    void onBackButtonPressed();

    /// In the catalogue's order.
    std::vector<Ref<ProfilePictureCellController>> cells;
    Ref<GameObject> confirmPurchaseView;
    Ref<ui::Text> confirmPurchaseText;
    Ref<ui::Image> confirmPurchasePicture;
    Ref<ui::Text> userInfoName;
    Ref<ui::Image> userInfoProfPic;

private:
    void start() override;
    /// A login may bring pictures that were bought elsewhere.
    void lateUpdate() override;

    const ProfilePictureDataItem& picture(size_t index) const;
    void showConfirmPurchasePopup();
    void onMakePurchaseCallback(bool success, const std::string& itemID);

    int selectedIndex_ = 0;
};

}  // namespace varlo::account
