/*
 * Lets the player invite friends to a new private room or join one that friends already run. The
 * selection is held as friend ids and the friend cells are rebuilt from it after each change, so
 * the cells hold no state of their own. Making a room goes from the chosen guests through the
 * price and connection checks to the request, and the guests are kept until the answer, when the
 * match is recorded. Joining takes the selected entry of the match list through the same checks.
 */
#include "game/net/lobby/one_on_one_lobby_input_handler.h"

#include "engine/core/analytics.h"
#include "engine/core/log.h"
#include "engine/device/secure_random.h"
#include "engine/ui/widgets/button.h"
#include "game/account/friends/friend_cell.h"
#include "game/account/player_handler.h"
#include "game/match/records/level_info.h"
#include "game/net/game_network_manager.h"
#include "game/net/lobby/match_choice.h"
#include "game/net/lobby/match_list.h"
#include "game/scene_names.h"

namespace varlo::net {
namespace {

// One seat is the player's own.
constexpr size_t kMostGuests = match::kMaxSeats - 1;
constexpr size_t kRoomTextLength = 8;

// The pointer leads into the player's friend list and must not be kept past a change to that list.
const account::SocialFriend* friendWithID(const account::PlayerHandler& player, const std::string& id) {
    const auto found = std::ranges::find(player.friends, id, &account::SocialFriend::playFabID);
    return found == player.friends.end() ? nullptr : &*found;
}

/// The match type of a private room for that many friends.
int getRequestDomain(size_t guests) {
    // One guest gives a one-on-one match, two or more a group match. No guests would count as
    // one-on-one too, but onNextPressed stops that case before a room is made.
    return guests < 2 ? kOneOnOneMatch : kGroupMatch;
}

}  // namespace

void OneOnOneLobbyInputHandler::start() {
    if (auto* choice = world().find<MultiplayerTypeController>(MultiplayerTypeController::kObjectName)) {
        networkManager->setMultiplayerType(choice->MultiplayerTypeIsOneOnOne);
        // The carrier outlives scene changes, so it is destroyed once read; otherwise a later
        // visit would find the old choice.
        destroy(choice->object());
    }
    if (auto* player = account::PlayerHandler::find(world())) player->friendsUpdateListener = this;
    openLobby(true);
    addPlayerFriends();
}

void OneOnOneLobbyInputHandler::OnFriendStatusChanged(const std::string& /*friendID*/) {
    addPlayerFriends();
}

void OneOnOneLobbyInputHandler::addPlayerFriends() {
    // The exchange empties the member before anything else happens, so the early return below
    // leaves no references to destroyed cells.
    for (const auto& cell : std::exchange(friendCells_, {})) destroy(cell->object().setActive(false));
    const auto* player = account::PlayerHandler::find(world());
    if (!player) return log().error("Error: Can't find player");

    // Somebody who is no longer a friend can be neither invited nor deselected.
    std::erase_if(selectedPlayerIDs, [&](const std::string& id) { return !friendWithID(*player, id); });
    for (const account::SocialFriend& person : player->friends) {
        auto& cell = account::FriendCell::create(*FriendsScrollView, person);
        // The id is copied into the callback, since the friend list may have changed by the time
        // of the click.
        cell.button->onClick = guarded(*this, [this, id = person.playFabID] { onCellSelected(id); });
        cell.setSelected(std::ranges::count(selectedPlayerIDs, person.playFabID) > 0);
        friendCells_.emplace_back(cell);
    }
    noFriendsNote->setActive(friendCells_.empty());
}

void OneOnOneLobbyInputHandler::onCellSelected(const std::string& friendID) {
    auto* player = account::PlayerHandler::find(world());
    const account::SocialFriend* person = player ? friendWithID(*player, friendID) : nullptr;
    // An incoming request is opened for an answer instead of being selected, and a friendship that
    // is not mutual yet cannot be selected at all.
    if (person && person->isIncoming()) return player->showFriendRequestPanel(*person);
    if (!person || !person->isMutual()) return;

    if (std::erase(selectedPlayerIDs, friendID) == 0) selectedPlayerIDs.push_back(friendID);
    // The oldest pick makes way for the newest. If there were room for three guests, picking A, B,
    // C and then D would leave B, C and D.
    if (selectedPlayerIDs.size() > kMostGuests) selectedPlayerIDs.erase(selectedPlayerIDs.begin());
    addPlayerFriends();
}

void OneOnOneLobbyInputHandler::onNextPressed() {
    click();
    if (selectedLevelID.empty()) return showNoLevelSelectedPopup();
    const auto* player = account::PlayerHandler::find(world());
    if (!player) return log().error("Error: Can't find player");
    Guests guests = chosenGuests(*player);
    // A private room is invisible: nobody could find one that invites nobody.
    if (guests.ids.empty()) return showNoFriendSelectedPopup();
    createMatchWithFriends(std::move(guests));
}

void OneOnOneLobbyInputHandler::createMatchWithFriends(Guests guests) {
    // The price comes first, so that a player who cannot pay does not start a wait. Each check
    // shows its own popup, and the guests of an earlier request are replaced only when both pass.
    if (!checkRoomPrice(world(), selectedLevelID) || !beginRoomRequest(RoomRequestWait::Request::MakeRoom)) return;
    guests_ = std::move(guests);
    const std::string matchName = device::secureRandomText(kRoomTextLength);
    const std::string matchPassword = device::secureRandomText(kRoomTextLength);
    // The number of guests decides the type and overrides the choice read in start: two friends
    // make a group match even if the lobby was opened for one-on-one.
    networkManager->setMultiplayerType(guests_.type == kOneOnOneMatch);
    networkManager->startInternetMatch(false, seatsOfMatchType(guests_.type), guests_.type, matchPassword, matchName,
                                       selectedLevelID, match::LevelInfo::roomPriceOf(selectedLevelID),
                                       guarded(*this, &OneOnOneLobbyInputHandler::onPrivateInternetMatchCreated));
}

OneOnOneLobbyInputHandler::Guests OneOnOneLobbyInputHandler::chosenGuests(const account::PlayerHandler& player) const {
    Guests guests;
    for (const std::string& id : selectedPlayerIDs) {
        if (const auto* person = friendWithID(player, id)) {
            guests.ids.push_back(id);
            guests.names.push_back(person->titleDisplayName);
        }
    }
    // The player's own name goes last and has no id beside it. Guests A and B give two ids and
    // three names, with ids and names matching by index for the guests. The type is counted from
    // the ids, so the player is left out of it.
    guests.names.push_back(player.getPlayerName());
    guests.type = getRequestDomain(guests.ids.size());
    return guests;
}

void OneOnOneLobbyInputHandler::onPrivateInternetMatchCreated(bool success, const std::string& matchName,
                                                              const std::string& matchPassword) {
    auto* player = account::PlayerHandler::find(world());
    // The match is recorded only once its room exists, so a failed request leaves no record
    // behind.
    if (!success || !player) return;
    // The answer comes when this screen has gone.
    const auto onAddedPrivateMatchInfo = [&log = log()](bool added) {
        if (!added) log.error("Error: Failed to add private match info");
    };
    player->updateCurrentMatchInformation(false, matchName, matchPassword, networkManager->levelID, guests_.ids,
                                          guests_.names, guests_.type, onAddedPrivateMatchInfo);
}

void OneOnOneLobbyInputHandler::onActiveMatchesPressed() {
    // Each press asks again. The list drops a match whose name it already has, so no row is
    // doubled.
    if (auto* player = account::PlayerHandler::find(world())) player->getFriendsGameInfo();
    service<Analytics>().send("Check Active Games Pressed");
    GamesInPlayPanel->setActive(true);
}

void OneOnOneLobbyInputHandler::addMatch(const std::vector<std::string>& playerList,
                                         const std::vector<std::string>& playerids, const std::string& matchName,
                                         const std::string& levelID, const std::string& password, int type) {
    // The order here differs from the parameters: the names go last, after the ids. Name, password
    // and course are all strings, so a swap would still compile.
    gamesInPlay->add({matchName, password, levelID, type, playerids, playerList});
}

void OneOnOneLobbyInputHandler::onJoinGamePressed() {
    service<Analytics>().send("Join Now Pressed");
    click();
    const PrivateMatchInfoJSON* match = gamesInPlay->selected();
    // With nothing selected the press does nothing more. The entry stays selected during the
    // request, which lets onRoomRequestFailed find it again.
    if (match && checkRoomPrice(world(), match->levelid) && beginRoomRequest(RoomRequestWait::Request::JoinRoom))
        joinPrivateMatch(*networkManager, *match);
}

void OneOnOneLobbyInputHandler::onRoomRequestFailed(RoomRequestWait::Failure failure) {
    // The selected entry is taken for the one whose room is gone; with none selected, nothing is
    // removed. The base class then deals with a lost connection.
    if (failure == RoomRequestWait::Failure::Gone) gamesInPlay->removeSelected();
    LobbyScreen::onRoomRequestFailed(failure);
}

void OneOnOneLobbyInputHandler::onNoThanksPressedFromGamesInPlay() {
    service<Analytics>().send("Join Later Pressed");
    GamesInPlayPanel->setActive(false);
    click();
}

void OneOnOneLobbyInputHandler::onLoadAddFriendPressed() {
    if (networkManager) {
        networkManager->leavePhotonUnityRoom();
        // The manager's object persists across scenes, so it has to be ended here or it would
        // follow the player to the next screen.
        destroy(networkManager->object());
    }
    world().loadScene(scenes::kAddFriends);
}

void OneOnOneLobbyInputHandler::onBackButtonPressed() {
    // A carrier that is still around would survive the scene change and bring its old choice into
    // the next private lobby.
    if (GameObject* choice = world().find(MultiplayerTypeController::kObjectName)) destroy(*choice);
    leaveForFirstScene("Private Left Lobby No Game");
}

}  // namespace varlo::net
