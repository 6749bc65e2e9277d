/*
 * Copies the player's present state into the widgets. Nothing here follows later changes, so show
 * must be called again after one, as the home screen does when a default picture is chosen.
 */
#include "game/shell/home/home_player_card.h"

#include <fmt/core.h>

#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "game/account/player_handler.h"
#include "game/match/records/item_catalogue.h"
#include "game/shell/widgets/level_bar.h"

namespace varlo::shell {

void HomePlayerCard::show(const account::PlayerHandler& player) {
    picture->setPicture(player.getProfilePic());
    name->setText(player.getPlayerName());
    level->setNumber(player.playerLevel);
    levelBar->show(player);
    gamesPlayed->setText(fmt::format("{} Games Played", player.gamesPlayed));

    const auto& catalogue = context().shared<match::ItemCatalogue>();
    // The catalogue turns the player's ball and mallet types into pictures, while their names come
    // from the player.
    ballIcon->setPicture(match::ballImage(catalogue.ball(player.ballType)));
    ballName->setText(player.getBallName());
    malletIcon->setPicture(match::malletImage(catalogue.mallet(player.malletType)));
    malletName->setText(player.getMalletName());
}

}  // namespace varlo::shell
