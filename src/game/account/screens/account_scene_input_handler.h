#pragma once

#include "game/account/screens/account_screen.h"

namespace varlo::account {

class AccountFriendsPanel;

/// The account screen: the player's profile, name and links, and the friends behind a button.
class AccountSceneInputHandler final : public AccountScreen, public FriendsUpdateListener {
public:
    void OnFriendStatusChanged(const std::string& friendID) override;

    void onAddFriendPressed();
    void OnGoToStorePressed();
    void onProfileImagePressed();
    void OnFriendsPressed();
    void onBackButtonPressed();

    void OnUsernamePressed();
    void OnInputSubmit(const std::string& text);
    void OnLinkEmailPressed();
    void onSubmitEmailPressed();
    void hideEmailPanel();
    void OnConnectToFacebookPressed();

    void hideEmailErrorPopup() { EmailErrorPanel->setActive(false); }
    void hideErrorPopup() { ErrorPopup->setActive(false); }
    /// The hint moves on from the name to the picture.
    void hideNamePointer();
    void hidePicturePicture() { profilePicturePointer->setActive(false); }

    Ref<GameObject> baseInfoPanel;
    Ref<AccountFriendsPanel> FriendsPanel;
    ProfileView profile;
    Ref<ui::Text> playerIDLabel;
    Ref<ui::Image> ballImage;
    Ref<ui::Image> malletImage;
    Ref<GameObject> UsernameLabel;
    Ref<ui::InputField> UsernameInputField;
    Ref<ui::Text> FacebookButtonText;
    Ref<ui::Text> EmailButtonText;
    Ref<GameObject> profileNamePointer;
    Ref<GameObject> profilePicturePointer;

    Ref<GameObject> AddEmailPanel;
    Ref<ui::Text> emailPanelTitle;
    Ref<ui::Text> emailPanelHint;
    Ref<ui::Text> submitEmailText;
    Ref<ui::InputField> emailText;
    Ref<ui::InputField> emailPasswordText;
    Ref<ui::Button> submitEmailButton;
    Color inputFieldErrorColor;
    Ref<GameObject> EmailErrorPanel;
    Ref<ui::Text> EmailErrorMessageText;
    Ref<GameObject> ErrorPopup;
    Ref<ui::Text> ErrorPopupText;

private:
    void start() override;
    /// A login or a switch of account may change any of the profile at any time.
    void lateUpdate() override { addPlayerInfo(); }

    void addPlayerInfo();
    /// To link an address, or to log in with one when a password reset has signed this device out.
    void showEmailPanel();
    void onEmailAccountLinked(bool success, bool facebookConnected, const std::string& errorMessage);
    Completion showingOnFailure(const char* message);
    void showErrorPopupWithText(const std::string& message);
};

}  // namespace varlo::account
