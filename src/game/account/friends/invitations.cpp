/*
 * Publishes the player's private match in its backend data, invites the others to it, and puts
 * friends' matches on the screens. Invitations travel through the receiver's queue in the cloud
 * database, while match records are read from each friend's backend data. Both routes can end in
 * `listMatch`, which feeds the home screen and the lobby alike, though an invitation may raise a
 * popup instead. Backend answers come later, so a friend's entry is looked up again by id when one
 * arrives.
 */
#include "game/account/friends/invitations.h"

#include "game/account/account_parts.h"
#include "game/account/profile/picture_catalogue.h"
#include "game/net/lobby/match_list.h"
#include "game/net/lobby/one_on_one_lobby_input_handler.h"
#include "game/net/popups/join_game_panel_handler.h"
#include "game/scene_names.h"
#include "game/shell/home/home_scene_input_handler.h"
#include "services/backend/display_names.h"

namespace varlo::account {

using net::MatchInviteJSON;
using net::PrivateMatchInfoJSON;
using shell::HomeSceneInputHandler;

// Invitations go out before the login check and through another service, so `done` reports on the
// written record alone. With `isInProgress` set, the record is written and nobody is invited.
void Invitations::updateCurrentMatchInformation(bool isInProgress, const PrivateMatchInfoJSON& match,
                                                const Completion& done) {
    // Player a with a new match for a, b and c sends two invitations, to b and to c.
    for (const std::string& id : match.playerids)
        if (!isInProgress && id != player().playfabID) sendMatchInvitationToPlayerID(id, match);
    if (!backend().loggedIn()) return complete(done, false);
    backend().updateUserData({.write = {{kActiveGameData, match.toJson()}}},
                             [done](const Result<>& written) { complete(done, static_cast<bool>(written)); });
}

void Invitations::sendMatchInvitationToPlayerID(const std::string& invitedID, const PrivateMatchInfoJSON& match) {
    // The names travel as one text, which the receiving side takes apart with `splitMembers`.
    const MatchInviteJSON invitation{.sendername = player().playerName,
                                     .senderid = player().playfabID,
                                     .receiverid = invitedID,
                                     .matchType = match.type,
                                     .matchName = match.name,
                                     .matchPassword = match.password,
                                     .matchMembers = net::membersText(match.playerNames),
                                     .levelID = match.levelid};
    parts().firebaseHandler.addJSONToDatabase({cloud::kNotificationsQueue, invitedID}, invitation.toJson());
}

void Invitations::eraseCurrentMatchInformation() {
    if (backend().loggedIn()) backend().updateUserData({.remove = {kActiveGameData}}, {});
}

void Invitations::handleFirebaseNewGameReceived(const std::string& json) {
    auto invitation = MatchInviteJSON::fromJson(json);
    if (!invitation) return log().warning("Skipped a malformed invitation");
    // The server refuses such members, so only an invitation sent before it did can hold them.
    const auto known = [&](std::string_view name) {
        // The sender need not be on this player's friends list for its own name to count as known.
        return name == invitation->sendername || player().alreadyHasFriend(std::string{name});
    };
    if (const auto fault = backend::membersFault(invitation->matchMembers, known)) {
        log().warning("Named only the sender of an invitation whose members are not names: {}", *fault);
        // Replaced before the choice between popup and list, so neither of them gets the faulty
        // text.
        invitation->matchMembers = net::membersText({invitation->sendername});
    }
    // The popup is for every scene but home, and for home once `GamesLoadedForFirstTime` holds.
    // Until then an invitation received at home goes straight to the lists.
    if (world().sceneName() != scenes::kHome || HomeSceneInputHandler::GamesLoadedForFirstTime(player().context()))
        return showJoinGamePanel(*invitation);

    const std::vector<std::string> members = net::splitMembers(invitation->matchMembers);
    // The inviter's record names the match for as long as it runs.
    listMatch(invitation->senderid,
              PrivateMatchInfoJSON{invitation->matchName, invitation->matchPassword, invitation->levelID,
                                   invitation->matchType, net::friendIdsAmong(members, player().friends), members});
}

void Invitations::showJoinGamePanel(const MatchInviteJSON& invitation) {
    GameObject* canvas = world().find("Canvas");
    // A scene without a canvas has nowhere to put the popup, so the invitation ends here.
    if (!canvas) return;
    auto& panel = world().instantiate(player().joinGamePanelPrefab, canvas).require<net::JoinGamePanelHandler>();
    panel.setGameInfo(invitation.matchMembers, invitation.matchName, invitation.matchPassword,
                      std::to_string(invitation.matchType), invitation.levelID);
    panel.setInviter(invitation.sendername);
}

void Invitations::getFriendsGameInfo() {
    if (!backend().loggedIn()) return;
    for (const SocialFriend& each : player().friends) {
        // The id is copied because the list may have changed by the time the answer comes. The
        // entry is then found afresh, and the data of a friend removed meanwhile is dropped.
        const auto onAnswer = [this, id = each.playFabID](const Result<backend::UserData>& data) {
            if (!data) return parts().friendsList.onFailedToGetUserData(data.error());
            if (SocialFriend* entry = parts().friendsList.find(id)) extractDataForFriend(*data, *entry);
        };
        backend().getUserData(each.playFabID, forThisAccount(onAnswer));
    }
}

void Invitations::extractDataForFriend(const backend::UserData& data, SocialFriend& entry) {
    const auto count = [&](const char* key) {
        const std::optional<int> number = countIn(data, key);
        // A missing count and a malformed one both become 0, but only the malformed one is logged.
        if (!number && data.contains(key)) log().warning("Skipped the malformed \"{}\" of {}", key, entry.playFabID);
        return number.value_or(0);
    };
    entry.numberOfPoints = count(kPointsData);
    entry.numberOfGamesPlayed = count(kGamesPlayedData);
    entry.profilePicName = player().context().shared<PictureCatalogue>().known(textIn(data, kPictureData));

    // Also called when there is no match, since the screens have to hear of that too.
    listMatch(entry.playFabID, runningMatchOf(data, entry.playFabID));
}

std::optional<PrivateMatchInfoJSON> Invitations::runningMatchOf(const backend::UserData& data,
                                                                const std::string& friendID) {
    const std::string record = textIn(data, kActiveGameData);
    // A friend without a record is an ordinary case, so it passes without a warning.
    if (record.empty()) return std::nullopt;
    auto match = PrivateMatchInfoJSON::fromJson(record);
    if (!match) log().warning("Skipped the malformed \"{}\" of {}", kActiveGameData, friendID);
    // For player a, a record with only the ids b and c gives nothing. Testing `!match` first keeps
    // the count from reading an empty optional.
    if (!match || std::ranges::count(match->playerids, player().playfabID) == 0) return std::nullopt;
    return match;
}

void Invitations::listMatch(const std::string& friendID, const std::optional<PrivateMatchInfoJSON>& match) {
    // Generic because the two screens have different types. One that is not there is skipped, and
    // the other is still served.
    const auto addTo = [&](auto* screen) {
        if (!screen) return;
        if (match)
            screen->addMatch(match->playerNames, match->playerids, match->name, match->levelid, match->password,
                             match->type);
        // Reached with or without a match; without one, this is the only call that the screen
        // gets.
        screen->gamesInPlay->onRecordRead(friendID, match ? match->name : "");
    };
    using Lobby = net::OneOnOneLobbyInputHandler;
    addTo(HomeSceneInputHandler::find(world()));
    addTo(world().find<Lobby>(Lobby::kObjectName));
}

}  // namespace varlo::account
