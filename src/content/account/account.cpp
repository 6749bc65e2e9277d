#include "content/account/account.h"

#include "engine/ui/builder.h"
#include "game/account/player_handler.h"
#include "game/account/screens/friend_request_panel_input_handler.h"
#include "game/shell/ads/ad_manager.h"
#include "game/shell/store/not_enough_coins_popup_handler.h"

namespace varlo::content {
namespace {

using ui::Tone;

void buildPlayer(GameObject& object) {
    object.add<account::PlayerHandler>();
    object.add<shell::AdManager>();
}

void buildFriendRequestPanel(const ui::Builder& popup) {
    using Handler = account::FriendRequestPanelInputHandler;
    auto& handler = popup.dim().add<Handler>();
    const auto card = popup.card("Background", {960, 560}).y(-40);
    handler.card = card;
    handler.picture = card.portrait("ProfilePicture", "", 240).top(-110);
    handler.question = card.body("Text").fontSize(52).fillWidth(60, 60).height(210).top(160);
    card.button("RejectButton", "Reject", Tone::Plain).x(-200).bottom(48).onClick(handler, &Handler::onRejectPressed);
    card.button("AcceptButton", "Accept", Tone::Primary).x(200).bottom(48).onClick(handler, &Handler::onAcceptPressed);
    card.iconButton("CloseButton", "Close", Tone::Danger).top(-30).right(-30).onClick(handler, &Handler::onClosePressed);
}

void buildNotEnoughPopup(const ui::Builder& popup) {
    using Handler = shell::NotEnoughCoinsPopupHandler;
    const auto card = popup.dim().card("Background", {920, 580}).popIn();
    auto& handler = card.add<Handler>();
    card.heading("Title").top(48);
    card.icon("Picture", "Coins", 170).top(140);
    card.caption("Hint", "Win online matches, or watch a short advert.").top(330);
    card.button("CancelButton", "Close", Tone::Plain).x(-200).bottom(48).onClick(handler, &Handler::onCancelButtonPressed);
    card.button("BuyMoreButton", "Get Coins", Tone::Primary).x(200).bottom(48).onClick(handler, &Handler::onBuyMorePressed);
}

}  // namespace

void addAccount(Library& library, Context& /*context*/) {
    library.addTemplate("Persistent/Player", buildPlayer);
    library.addTemplate(account::FriendRequestPanelInputHandler::kTemplate, buildFriendRequestPanel);
    library.addTemplate("Popups/NotEnoughCoinsPopup", buildNotEnoughPopup);
}

}  // namespace varlo::content
