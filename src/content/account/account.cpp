/*
 * Registers the account's scenes and templates with the library and builds the popups among them.
 * Registration only hands over functions; a builder gets the object or popup to fill, adds the
 * component that handles its input, lays out the widgets, and stores in the component those it
 * works with later. Buttons and fields call back into that component, so it has to exist before
 * they are wired.
 */
#include "content/account/account.h"

#include "content/account/screens.h"
#include "game/account/player_handler.h"
#include "game/account/screens/friend_request_panel_input_handler.h"
#include "game/account/screens/social_sign_in_dialog.h"
#include "game/scene_names.h"
#include "game/shell/ads/ad_manager.h"
#include "game/shell/store/not_enough_coins_popup_handler.h"

namespace varlo::content {
namespace {

using account::SocialSignInDialog;
using ui::Tone;

void buildPlayer(GameObject& object) {
    object.add<account::PlayerHandler>();
    object.add<shell::AdManager>();
    World& world = object.world();
    // Lets the social network ask for a sign-in without knowing about the interface: each request
    // creates a dialog from its template and is moved into it. The function keeps a reference to
    // the world, so it must not be called after the world has ended.
    world.context().get<social::SocialNetwork>().presenter = [&world](social::SignInRequest request) {
        world.instantiate(SocialSignInDialog::kTemplate).require<SocialSignInDialog>().show(std::move(request));
    };
}

void buildSocialSignIn(GameObject& object) {
    constexpr int kAboveEveryScreen = 50;
    object.add<ui::Canvas>(kAboveEveryScreen);
    auto& dialog = object.add<SocialSignInDialog>();
    // One function serves both the button and the password field, so submitting by either takes
    // the same path. Submitting the name only moves the focus on to the password.
    const auto submit = guarded(dialog, &SocialSignInDialog::onSubmitPressed);
    const auto card = ui::Builder{object}.popup("Sheet").card("Background", {1040, 780});
    const auto band = card.shape("Band", {0, 124}, ui::kSecondary, 18).fillWidth(14, 14).top(14);
    band.icon("Icon", "Globe", 76).left(32);
    band.heading("Title", "Social sign-in").color(kWhite);
    card.caption("Hint", "A name that is new to this server is registered for you.").top(170);

    dialog.nameField = card.field("NameField", "Name").width(860).top(250);
    dialog.passwordField = addPasswordField(card, submit).top(374);
    dialog.nameField->onSubmit = guarded(dialog, [&dialog](const std::string&) { dialog.passwordField->focus(); });
    dialog.problemText = card.text("Problem", "", 36).color(ui::kDanger).top(506);
    card.button("CancelButton", "Cancel", Tone::Plain)
        .x(-200)
        .bottom(56)
        .onClick(dialog, &SocialSignInDialog::onCancelPressed);
    dialog.submitButton = card.button("SignInButton", "Sign In", Tone::Primary).x(200).bottom(56).onClick(submit);
}

void buildFriendRequestPanel(const ui::Builder& popup) {
    using Handler = account::FriendRequestPanelInputHandler;
    // The handler sits on the dimmed backdrop and not on the card, which is why it is given the
    // card separately.
    auto& handler = popup.dim().add<Handler>();
    const auto card = popup.card("Background", {960, 560}).y(-40);
    handler.card = card;
    // The portrait hangs 110 units above the card's edge, so 130 of its 240 reach inside and end
    // 30 above the question, which starts at 160.
    handler.picture = card.portrait("ProfilePicture", "", 240).top(-110);
    handler.question = card.body("Text").fontSize(52).fillWidth(60, 60).height(210).top(160);
    card.button("RejectButton", "Reject", Tone::Plain).x(-200).bottom(48).onClick(handler, &Handler::onRejectPressed);
    card.button("AcceptButton", "Accept", Tone::Primary).x(200).bottom(48).onClick(handler, &Handler::onAcceptPressed);
    card.iconButton("CloseButton", "Close", Tone::Danger)
        .top(-30)
        .right(-30)
        .onClick(handler, &Handler::onClosePressed);
}

void buildNotEnoughPopup(const ui::Builder& popup) {
    using Handler = shell::NotEnoughCoinsPopupHandler;
    const auto card = popup.dim().card("Background", {920, 580}).popIn();
    // Unlike the friend request's, this handler sits on the card itself.
    auto& handler = card.add<Handler>();
    card.heading("Title").top(48);
    card.icon("Picture", "Coins", 170).top(140);
    card.caption("Hint", "Win online matches, or watch a short advert.").top(330);
    card.button("CancelButton", "Close", Tone::Plain)
        .x(-200)
        .bottom(48)
        .onClick(handler, &Handler::onCancelButtonPressed);
    card.button("BuyMoreButton", "Get Coins", Tone::Primary)
        .x(200)
        .bottom(48)
        .onClick(handler, &Handler::onBuyMorePressed);
}

}  // namespace

// Shared by the social dialog and the account scene's e-mail panel. The field's own callback
// passes the text, which is dropped here, so `onSubmit` has to read the field itself. The length
// is mentioned only in the placeholder; no limit is set here. The caller places the returned
// field.
ui::Builder addPasswordField(const ui::Builder& card, std::function<void()> onSubmit) {
    const auto field = card.field("PasswordField", "Password (6 or more characters)").width(860);
    auto& input = field.get<ui::InputField>();
    input.password = true;
    input.onSubmit = [onSubmit = std::move(onSubmit)](const std::string&) { onSubmit(); };
    return field;
}

void addAccount(Library& library, Context& /*context*/) {
    library.addScene(scenes::kAccount, buildAccountScene);
    library.addScene(scenes::kAddFriends, buildAddFriendsScene);
    library.addScene(scenes::kProfilePictures, buildProfilePicturesScene);
    library.addTemplate(SocialSignInDialog::kTemplate, buildSocialSignIn);
    library.addTemplate("Persistent/Player", buildPlayer);
    library.addTemplate(account::FriendRequestPanelInputHandler::kTemplate, buildFriendRequestPanel);
    library.addTemplate("Popups/NotEnoughCoinsPopup", buildNotEnoughPopup);
}

}  // namespace varlo::content
