/*
 * Gives the account screens their shared parts: access to the local player, scene changes with a
 * click, and the views that fill in a profile or a list of friends. Neither view follows later
 * changes to the values it is given, so the caller has to show it again.
 */
#include "game/account/screens/account_screen.h"

#include <utility>

#include "engine/core/world.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "game/account/friends/friend_cell.h"
#include "game/account/profile/picture_catalogue.h"
#include "game/match/records/level_curve.h"
#include "game/shell/sound/sounds_controller.h"
#include "game/shell/widgets/level_bar.h"

namespace varlo::account {

PlayerHandler& AccountScreen::player() const {
    return *Ref<PlayerHandler>{PlayerHandler::find(world())};
}

void AccountScreen::open(const char* scene) const {
    shell::playClick(world());
    world().loadScene(scene);
}

void ProfileView::show(const std::string& shownName, const std::string& pictureName, int points,
                       int gamesPlayed) const {
    Context& context = picture->context();
    const auto& curve = context.shared<match::LevelCurve>();
    // Worked out once for both the number and the bar, so that the two cannot disagree about the
    // level.
    const int reached = curve.getLevelFromPoints(points);
    picture->setPicture(context.shared<PictureCatalogue>().image(pictureName));
    name->setText(shownName);
    level->setNumber(reached);
    progress->show(reached, curve.percentToNextLevel(reached, points));
    games->setText(std::to_string(gamesPlayed) + " Games Played");
}

void FriendListView::show(const std::vector<SocialFriend>& friends) {
    // The list is emptied before the old cells are destroyed, so `cells` ends up with only those
    // built below.
    for (const auto& cell : std::exchange(cells, {})) destroy(cell->object().setActive(false));
    for (const SocialFriend& person : friends) cells.emplace_back(FriendCell::create(*content, person));
    emptyNote->setActive(friends.empty());
}

}  // namespace varlo::account
