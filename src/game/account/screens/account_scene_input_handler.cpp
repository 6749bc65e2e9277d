/*
 * Runs the account screen: it fills the labels from the player object and turns presses into calls
 * on that object or into a change of scene. What the screen is doing is kept in which panels are
 * active and in whether the submit button is interactable. The e-mail panel serves both linking
 * and logging in again, chosen by `mustLogInAgain`. Answers come back through guarded callbacks,
 * and a reported failure mostly ends in the one shared popup.
 */
#include "game/account/screens/account_scene_input_handler.h"

#include "engine/device/settings_store.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/text.h"
#include "game/account/login/account_links.h"
#include "game/account/login/social_controller.h"
#include "game/account/names.h"
#include "game/account/screens/account_friends_panel.h"
#include "game/account/settings_keys.h"
#include "game/match/records/item_catalogue.h"
#include "game/scene_names.h"
#include "game/shell/sound/sounds_controller.h"
#include "game/shell/startup/last_scene_type.h"

namespace varlo::account {

void AccountSceneInputHandler::start() {
    player().friendsUpdateListener = this;
    FriendsPanel->addPlayerFriends();
    addPlayerInfo();

    auto& settings = service<device::SettingsStore>();
    // The setting is read before the next line stores 1, so the pointer is shown on the first
    // visit and not on later ones.
    profileNamePointer->setActive(settings.getInt(keys::kSeenAccountHints) == 0);
    settings.setInt(keys::kSeenAccountHints, 1);
    // A player whom a password reset has signed out meets the login form at once, without having
    // to find the button.
    if (player().mustLogInAgain()) showEmailPanel();
}

void AccountSceneInputHandler::addPlayerInfo() {
    const PlayerHandler& self = player();
    const auto& items = context().shared<match::ItemCatalogue>();
    // The "@" is for display and is no part of the stored name.
    profile.show("@" + self.playerName, self.profilePicName, self.playerPoints, self.gamesPlayed);
    playerIDLabel->setText(self.playfabID);
    ballImage->setPicture(match::ballImage(items.ball(self.ballType)));
    malletImage->setPicture(match::malletImage(items.mallet(self.malletType)));
    FacebookButtonText->setText(self.playFabFacebookLinked ? "Unlink\nFacebook" : "Link\nFacebook");
    // The signed-out case is tested first, so it wins even when `emailLinked` is set.
    // `OnLinkEmailPressed` makes the same choice, and the two have to change together for the
    // label to fit the action.
    EmailButtonText->setText(self.mustLogInAgain() ? "Log in\nagain"
                             : self.emailLinked    ? "Recover\nPassword"
                                                   : "Link\nEmail");
}

void AccountSceneInputHandler::OnFriendStatusChanged(const std::string& /*friendID*/) {
    // The id is not needed: the whole list is rebuilt, and the panel finds its selected friend
    // again.
    FriendsPanel->addPlayerFriends();
}

void AccountSceneInputHandler::onAddFriendPressed() {
    open(scenes::kAddFriends);
}

void AccountSceneInputHandler::OnGoToStorePressed() {
    open(scenes::kStore);
}

void AccountSceneInputHandler::onProfileImagePressed() {
    open(scenes::kProfilePictures);
}

void AccountSceneInputHandler::OnFriendsPressed() {
    shell::playClick(world());
    baseInfoPanel->setActive(false);
    FriendsPanel->object().setActive(true);
}

void AccountSceneInputHandler::onBackButtonPressed() {
    shell::playClick(world());
    // Back undoes one step at a time: it closes the friends panel, else the e-mail panel, and
    // leaves the screen when neither is open.
    if (FriendsPanel->object().activeSelf()) {
        FriendsPanel->object().setActive(false);
        baseInfoPanel->setActive(true);
    } else if (AddEmailPanel->activeSelf()) {
        hideEmailPanel();
    } else {
        shell::goBack(world());
    }
}

void AccountSceneInputHandler::OnUsernamePressed() {
    // The first press on the name moves the hint on to the picture; without the pointer showing,
    // the picture's hint is not brought up.
    if (profileNamePointer->activeSelf()) hideNamePointer();
    UsernameLabel->setActive(false);
    UsernameInputField->object().setActive(true);
    UsernameInputField->setText("");
    UsernameInputField->focus();
}

void AccountSceneInputHandler::OnInputSubmit(const std::string& text) {
    UsernameLabel->setActive(true);
    UsernameInputField->object().setActive(false);
    // Submitting nothing counts as a cancel: the label is back already and the name stays as it
    // was.
    if (text.empty()) return;
    // A name that no one may have is not "in use": the player is told what is wrong with it.
    if (const auto fault = nameFault(text)) return showErrorPopupWithText(*fault + "\nTry again");
    player().setPlayerName(text, showingOnFailure("Username\nAlready in use\nTry again"));
}

void AccountSceneInputHandler::hideNamePointer() {
    profileNamePointer->setActive(false);
    profilePicturePointer->setActive(true);
}

void AccountSceneInputHandler::OnLinkEmailPressed() {
    shell::playClick(world());
    // Recovery mail goes out just for a linked account that is still signed in; in the other cases
    // the panel opens to link or to log in.
    if (!player().emailLinked || player().mustLogInAgain()) return showEmailPanel();
    player().sendAccountRecoveryEmail(guarded(*this, [this](bool sent, const std::string& refusal) {
        if (sent) return showErrorPopupWithText("Check e-mail to\nreset password");
        showErrorPopupWithText(refusal.empty() ? "Recovery e-mail failed\nto send"
                                               : "Recovery e-mail failed to send:\n" + refusal);
    }));
}

void AccountSceneInputHandler::showEmailPanel() {
    // Only the wording differs between the two uses, since `linkEmailAccount` does the work of
    // both.
    const bool logIn = player().mustLogInAgain();
    emailPanelTitle->setText(logIn ? "Log in again" : "Link your e-mail");
    emailPanelHint->setText(logIn ? "Your password was changed, so this device was signed out. Enter your e-mail "
                                    "address and the new password."
                                  : "Keep your account safe, or enter an address that you have linked before to log "
                                    "in with it.");
    submitEmailText->setText(logIn ? "Log in" : "Link");
    AddEmailPanel->setActive(true);
    emailText->focus();
}

void AccountSceneInputHandler::onSubmitEmailPressed() {
    // Turns down a second submission while the first is unanswered; `onEmailAccountLinked` opens
    // the button again.
    if (!submitEmailButton->interactable) return;
    const bool wellFormed = looksLikeEmail(emailText->text());
    // Set on every attempt, so a corrected address also takes the error colour away.
    emailText->object().require<ui::Image>().color = wellFormed ? kWhite : inputFieldErrorColor;
    if (!wellFormed) {
        EmailErrorMessageText->setText("Invalid e-mail address");
        EmailErrorPanel->setActive(true);
        return;
    }
    // Has to come before the call, because the completion may run before `linkEmailAccount`
    // returns; disabling the button afterwards would then leave it disabled for good.
    submitEmailButton->interactable = false;
    player().linkEmailAccount(emailText->text(), emailPasswordText->text(),
                              guarded(*this, &AccountSceneInputHandler::onEmailAccountLinked));
}

void AccountSceneInputHandler::onEmailAccountLinked(bool success, bool facebookConnected,
                                                    const std::string& errorMessage) {
    submitEmailButton->interactable = true;
    // The password goes after success and failure alike, while the address stays after a failure,
    // ready for another try.
    emailPasswordText->setText("");
    if (success) {
        emailText->setText("");
        hideEmailPanel();
    } else if (player().mustLogInAgain()) {
        // A refusal for the moment says when to try again; any other is of the address or the password.
        const bool wrong = errorMessage == AccountLinks::kLoginFailed;
        showErrorPopupWithText("Could not log in:\n" +
                               (wrong ? std::string{"Check the address and the new password"} : errorMessage));
    } else if (!facebookConnected) {
        showErrorPopupWithText("Error linking e-mail:\n" + errorMessage);
    }
}

void AccountSceneInputHandler::hideEmailPanel() {
    // Emptied on every way of closing, so that a typed password is not there when the panel opens
    // again.
    emailPasswordText->setText("");
    AddEmailPanel->setActive(false);
}

void AccountSceneInputHandler::OnConnectToFacebookPressed() {
    shell::playClick(world());
    // The same flag chooses the button's label. Unlinking goes through the player object, linking
    // through the `SocialController`.
    if (player().playFabFacebookLinked)
        return player().unlinkFacebookAccount(showingOnFailure("Unlink facebook failed"));
    SocialController::getInstance(context()).loginFacebook(showingOnFailure("Failed to connect\nto facebook"));
}

// Success shows nothing. The callback keeps the bare pointer and not a copy of the text, so
// `message` has to outlive the request, as a string literal does.
Completion AccountSceneInputHandler::showingOnFailure(const char* message) {
    return guarded(*this, [this, message](bool success) {
        if (!success) showErrorPopupWithText(message);
    });
}

void AccountSceneInputHandler::showErrorPopupWithText(const std::string& message) {
    // There is one popup, so a later message replaces one that is still showing.
    ErrorPopupText->setText(message);
    ErrorPopup->setActive(true);
}

}  // namespace varlo::account
