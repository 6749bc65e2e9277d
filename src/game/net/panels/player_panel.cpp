/*
 * Fills one seat's panel and its detail card from a player's record. `show` sets everything and
 * ends its account part with `showLevel`, which can also be called alone when only the level has
 * changed. Texts, bars and tinted images are lists, so a panel and its card are filled in one
 * pass.
 */
#include "game/net/panels/player_panel.h"

#include <fmt/core.h>

#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "game/account/profile/picture_catalogue.h"
#include "game/bots/chat/user_chat_handler.h"
#include "game/match/records/base_player.h"
#include "game/match/records/item_catalogue.h"
#include "game/shell/widgets/level_bar.h"

namespace varlo::net {

// The name comes apart from the player because the caller may show another, as the tutorial does
// with "New Player".
void PlayerPanel::show(const match::BasePlayer& player, const std::string& name) {
    for (const auto& image : painted) image->color = match::paintOf(player.selectedColor);
    for (const auto& text : names) text->setText(name);
    for (const auto& text : gamesPlayed) text->setText(fmt::format("{} Games Played", player.gamesPlayed));
    picture->setPicture(context().shared<account::PictureCatalogue>().image(player.profilePicName));
    showLevel(player);

    const auto& items = context().shared<match::ItemCatalogue>();
    const match::BallDataItem& ball = items.ball(player.ballType);
    const match::MalletDataItem& mallet = items.mallet(player.malletType);
    ballImage->setPicture(match::ballImage(ball));
    ballName->setText(ball.name);
    malletImage->setPicture(match::malletImage(mallet));
    malletName->setText(mallet.name);
}

void PlayerPanel::showLevel(const match::BasePlayer& player) {
    level->setNumber(player.playerLevel);
    for (const auto& bar : levelBars) bar->show(player);
}

void PlayerPanel::setLocal(bool local) {
    // The chat handler must sit on the panel's own object, and it is told for remote seats too,
    // not only for the local one.
    object().require<bots::UserChatHandler>().setIsLocalPlayer(local);
    chatIcon->setActive(local);
    chatSelectionPanel->setActive(local);
}

// Numbers 1 to 3 have tints of their own; 0 and anything out of range share the last one.
Color getUIColorForIntPos(int color) {
    switch (color) {
        case 1:
            return {1, 0.34f, 0.25f};
        case 2:
            return {0.23f, 1, 0.42f};
        case 3:
            return {0.35f, 0.33f, 1};
        default:
            return {1, 0.71f, 0.36f};
    }
}

}  // namespace varlo::net
