/*
 * Shows a friend request on a card that grows in, and passes the answer on to the local player.
 * Accepting, rejecting and closing all go through `close()`, which lets only the first of them
 * count, shrinks the card and then destroys the object.
 */
#include "game/account/screens/friend_request_panel_input_handler.h"

#include <utility>

#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "game/account/names.h"
#include "game/account/player_handler.h"

namespace varlo::account {
namespace {

constexpr float kGrowTime = 0.3f;

}  // namespace

void FriendRequestPanelInputHandler::showWithInfo(const std::string& playerName, const std::string& playerID,
                                                  const std::string& dbID, const std::string& profilePicture) {
    playerID_ = playerID;
    dbID_ = dbID;
    question->setText("Accept " + possessive(playerName) + " Friend Request?");
    picture->setPicture(profilePicture);
    run(show(kGrowTime));
}

void FriendRequestPanelInputHandler::onAcceptPressed() {
    // `close()` comes first in the condition, so the card goes away even where there is no local
    // player. A second press gets false from it and sends no second answer.
    if (PlayerHandler* player = PlayerHandler::find(world()); close() && player)
        player->acceptFriendRequest(playerID_, dbID_);
}

void FriendRequestPanelInputHandler::onRejectPressed() {
    if (PlayerHandler* player = PlayerHandler::find(world()); close() && player)
        player->rejectFriendRequest(playerID_, dbID_);
}

bool FriendRequestPanelInputHandler::close() {
    if (std::exchange(closing_, true)) return false;
    // A card still growing would otherwise have its scale set by both tweens.
    stopRoutines();
    run(hide(kGrowTime));
    return true;
}

Routine FriendRequestPanelInputHandler::show(float time) {
    co_await tween(time, [this](float t) { card->setScale(t); });
}

Routine FriendRequestPanelInputHandler::hide(float time) {
    co_await tween(time, [this](float t) { card->setScale(1 - t); });
    destroy(object());
}

}  // namespace varlo::account
