/*
 * Keeps the player's friends in step with the backend, the cloud database and the screens. A load
 * merges the backend's friends into the player's list, asks for the data of each, and then for the
 * players whom that friend has confirmed; the answer for the entry that stands last stores the
 * mutual friends and sends the online notice. Incoming requests take the same data path and also
 * wait in requests_ until they are taken. Answers come later, so their handlers look the entry up
 * again by id and cope with one that has gone.
 */
#include "game/account/friends/friends_list.h"

#include <utility>

#include "engine/core/world.h"
#include "game/account/account_parts.h"
#include "game/account/profile/picture_catalogue.h"
#include "game/account/screens/friend_request_panel_input_handler.h"
#include "game/account/settings_keys.h"
#include "game/shell/home/home_scene_input_handler.h"

namespace varlo::account {

void FriendsList::getPlayerFriends(bool includeFacebook) {
    if (!backend().loggedIn()) return;
    backend().getFriends(includeFacebook, forThisAccount([this](const Result<std::vector<backend::Friend>>& friends) {
                             if (!friends) return getFriendsListRequestFailed(friends.error());
                             getFriendsListRequestSuccess(*friends);
                         }));
}

void FriendsList::getFriendsListRequestSuccess(const std::vector<backend::Friend>& friends) {
    // The entries have to be in the list before their data is asked for, since the answer finds
    // its entry by id.
    takeList(friends);
    for (const auto& [id, name] : friends)
        if (!name.empty()) requestFriendData(id);
}

void FriendsList::catchUp() {
    backend().getFriends(true, forThisAccount([this](const Result<std::vector<backend::Friend>>& friends) {
                             if (!friends) return getFriendsListRequestFailed(friends.error());
                             takeList(*friends);
                             // Data that came a second time would open its popup, or list its match, a second time.
                             for (const SocialFriend& entry : player().friends) {
                                 // An empty picture name is the sign that this friend's data has
                                 // not arrived yet; the others only have their confirmation
                                 // checked again.
                                 if (entry.profilePicName.empty()) {
                                     requestFriendData(entry.playFabID);
                                 } else {
                                     parts().firebaseHandler.getConfirmedFriendsForPlayer(entry.playFabID);
                                 }
                             }
                             updateFriendsDataOnServer();
                         }));
}

// Merges instead of replacing: entries that the answer lacks, such as incoming requests, stay in
// the list.
void FriendsList::takeList(const std::vector<backend::Friend>& friends) {
    // Set before anything below can publish, because updateFriendsDataOnServer does nothing until
    // the backend's list has been taken.
    loaded_ = true;
    for (const auto& [id, name] : friends) {
        if (name.empty()) continue;
        log().info("Title Display Name:{}", name);
        append({name, id});
        // Looked up separately because append ignores a known id: someone who stood here only as
        // an incoming request becomes locally confirmed when the backend lists them.
        if (SocialFriend* entry = find(id)) entry->confirmedLocally = true;
    }
    // The order matters beyond display, as standsLast picks the entry whose answers end a round.
    std::ranges::stable_sort(player().friends, [](const auto& a, const auto& b) { return a.CompareTo(&b) < 0; });
    // With no friends, no data answer will come to publish the list, so the empty one goes out
    // here.
    if (player().friends.empty()) updateFriendsDataOnServer();
    getAllLocallyConfirmedFriends();
    sendFriendUpdateListenerForFriendID("");
}

void FriendsList::getFriendsListRequestFailed(const ServiceError& error) {
    log().error("Error: Error getting friends:");
    log().error("{}", error.report());
    // Only the first failure gets past this line, so a retry that fails as well cannot start
    // another.
    if (std::exchange(alreadyRetriedFriends_, true)) return;
    if (error.number != ServiceError::InvalidSocialToken && error.number != ServiceError::SocialNetworkFailed) return;
    parts().links.setSocialLinked(false);
    getPlayerFriends(false);
}

/// Last run's mutual friends count as such until their own check has answered.
void FriendsList::getAllLocallyConfirmedFriends() {
    const auto cache = LocalConfirmedFriends::getFromStorage(settings());
    if (!cache) return log().warning("Skipped the malformed cache of confirmed friends");
    for (const std::string& id : cache->friendids)
        if (SocialFriend* entry = find(id)) entry->confirmedByOther = true;
}

// Clearing loaded_ keeps the emptied list from being published before another load, and removing
// the cache keeps these mutual friends from being marked in the next account's list.
void FriendsList::forgetAll() {
    player().friends.clear();
    requests_.clear();
    loaded_ = hasSentOnlineNotification_ = false;
    settings().remove(keys::kConfirmedFriends);
    parts().friendChanges.forgetRejections();
    sendFriendUpdateListenerForFriendID("");
}

// Returns null for an unknown id. The pointer leads into the player's own list, so look it up
// again after an append, a removal or a sort.
SocialFriend* FriendsList::find(const std::string& playerID) const {
    const auto entry = std::ranges::find(player().friends, playerID, &SocialFriend::playFabID);
    return entry == player().friends.end() ? nullptr : &*entry;
}

// Ignores, without a word to the caller, an entry with no display name, one whose name is already
// among the friends, or one whose id is. A caller that needs the entry has to look for it
// afterwards.
void FriendsList::append(SocialFriend entry) {
    if (entry.titleDisplayName.empty() || player().alreadyHasFriend(entry.titleDisplayName) || find(entry.playFabID))
        return;
    player().friends.push_back(std::move(entry));
}

void FriendsList::remove(const std::string& playerID) {
    std::erase_if(player().friends, [&](const SocialFriend& entry) { return entry.playFabID == playerID; });
}

bool FriendsList::standsLast(const std::string& playerID) const {
    return !player().friends.empty() && player().friends.back().playFabID == playerID;
}

void FriendsList::requestFriendData(const std::string& playerID) {
    if (!backend().loggedIn()) return;
    backend().getUserData(playerID, forThisAccount([this, playerID](const Result<backend::UserData>& data) {
                              if (!data) return onFailedToGetUserData(data.error());
                              onSuccessFullyGotFriendInfo(playerID, *data);
                          }));
}

void FriendsList::onFailedToGetUserData(const ServiceError& error) {
    log().error("Error: Failed to get user data:{}", error.message);
}

void FriendsList::onSuccessFullyGotFriendInfo(const std::string& playerID, const backend::UserData& data) {
    if (SocialFriend* entry = find(playerID)) {
        // The data goes into the entry first, because the panel takes its picture name from there.
        parts().invitations.extractDataForFriend(data, *entry);
        // A request that the player has accepted while the server was away is not asked again.
        if (entry->isIncoming() && !parts().friendChanges.isAdding(playerID)) showFriendRequestPanel(*entry);
    }
    shell::HomeSceneInputHandler::GamesLoadedForFirstTime(player().context()) = true;
    parts().firebaseHandler.getConfirmedFriendsForPlayer(playerID);
    sendFriendUpdateListenerForFriendID(playerID);
    if (standsLast(playerID)) updateFriendsDataOnServer();
}

// Takes the ids that the friend has confirmed and looks for this player's own. If the player is
// "B" and the list is {"A", "B"}, found is true; an entry that held false changes and the listener
// is told, while the same answer a second time tells nobody.
void FriendsList::onReceivedFriendsConfirmedFriends(const std::string& friendID,
                                                    const std::vector<std::string>& confirmed) {
    SocialFriend* entry = find(friendID);
    if (!entry) return;
    const bool found = std::ranges::count(confirmed, player().playfabID) > 0;
    if (std::exchange(entry->confirmedByOther, found) != found) sendFriendUpdateListenerForFriendID(friendID);
    // Stands outside the change test, since the round ends with the last friend even when nothing
    // has changed.
    if (standsLast(friendID)) onFinalReceivedAllFriendData();
}

void FriendsList::onFinalReceivedAllFriendData() {
    std::vector<std::string> mutual;
    for (const SocialFriend& entry : player().friends)
        if (entry.isMutual()) mutual.push_back(entry.playFabID);
    // The flag is touched only when there is someone to tell, so a round without mutual friends
    // leaves the notice for a later one.
    if (!mutual.empty() && !std::exchange(hasSentOnlineNotification_, true)) sendIsOnlineNotification(mutual);
    // Stored even when empty, so that friends who are no longer mutual leave the cache.
    LocalConfirmedFriends::serializeToJSON(settings(), mutual);
}

void FriendsList::sendIsOnlineNotification(const std::vector<std::string>& friendList) {
    const IsOnlineJSON notice{player().playerName, friendList};
    parts().firebaseHandler.addJSONToDatabase({cloud::kIsOnlineQueue}, notice.toJson());
}

void FriendsList::updateFriendsDataOnServer() {
    if (!loaded_) return;
    std::vector<std::string> ids;
    // Entries that are only incoming requests are left out, as publishing them would tell their
    // senders that this player has agreed.
    for (const SocialFriend& entry : player().friends)
        if (entry.confirmedLocally) ids.push_back(entry.playFabID);
    parts().firebaseHandler.updateConfirmedFriendsOnDB(ids);
}

void FriendsList::sendFriendUpdateListenerForFriendID(const std::string& playerID) {
    if (FriendsUpdateListener* listener = player().friendsUpdateListener.get())
        listener->OnFriendStatusChanged(playerID);
}

void FriendsList::addNewPotentialFriend(const std::string& friendData) {
    log().info("Adding Potential Friend:{}", friendData);
    // The text is id, name, key. Splitting at the first and the last comma lets the name hold
    // commas: "P1,Ann, Lee,K7" has them at 2 and 11, which gives "P1", the 8 characters "Ann,
    // Lee", and "K7". With one comma or none, both searches return the same position and the text
    // is skipped.
    const size_t first = friendData.find(',');
    const size_t last = friendData.rfind(',');
    if (first == last || first == 0) return log().warning("Skipped a malformed friend request");
    presentRequest({.titleDisplayName = friendData.substr(first + 1, last - first - 1),
                    .playFabID = friendData.substr(0, first),
                    .firebaseDataID = friendData.substr(last + 1),
                    .confirmedByOther = true});
}

// Keeps one request for each player, the latest presented. `request` must not refer into requests_
// or the friends list, as either may lose that element before its last use here.
void FriendsList::presentRequest(const SocialFriend& request) {
    // The same key arriving again is the same database record, which has to stay until it is
    // answered.
    if (const auto older = takeRequest(request.playFabID); older && older->firebaseDataID != request.firebaseDataID)
        parts().firebaseHandler.removeFriendRequest(older->firebaseDataID);
    requests_[request.playFabID] = request;
    // An unconfirmed entry makes way so that append can put in the one with the new key; a friend
    // whom the player has confirmed stays, and append then ignores the request.
    if (const SocialFriend* entry = find(request.playFabID); entry && !entry->confirmedLocally)
        remove(request.playFabID);
    append(request);
    // The answer to this opens the request panel, if the entry still counts as incoming by then.
    requestFriendData(request.playFabID);
}

// Hands the request over and forgets it, so that it is settled once; a second call for the same
// player gets nullopt.
std::optional<SocialFriend> FriendsList::takeRequest(const std::string& playerID) {
    auto request = requests_.extract(playerID);
    return request ? std::optional{std::move(request.mapped())} : std::nullopt;
}

const SocialFriend* FriendsList::request(const std::string& playerID) const {
    const auto request = requests_.find(playerID);
    return request == requests_.end() ? nullptr : &request->second;
}

void FriendsList::showFriendRequestPanel(const SocialFriend& potentialFriend) {
    GameObject* canvas = world().find("Canvas");
    if (!canvas) return;
    // Each request that arrives again would open one more, and anyone can ask as often as they like.
    for (FriendRequestPanelInputHandler* open : canvas->allInChildren<FriendRequestPanelInputHandler>()) {
        if (!open->asksAbout(potentialFriend.playFabID)) continue;
        // The open panel takes over the newer key, since presentRequest has removed the older
        // record from the database.
        return open->setRequestKey(potentialFriend.firebaseDataID);
    }
    const std::string picture = player().context().shared<PictureCatalogue>().image(potentialFriend.profilePicName);
    world()
        .instantiate(FriendRequestPanelInputHandler::kTemplate, canvas)
        .require<FriendRequestPanelInputHandler>()
        .showWithInfo(potentialFriend.titleDisplayName, potentialFriend.playFabID, potentialFriend.firebaseDataID,
                      picture);
}

void FriendsList::onRemoteFriendAcceptedRequest(const std::string& playerID) {
    SocialFriend* entry = find(playerID);
    // Only a request that this player made can be accepted; anyone may write an acceptance.
    if (!entry || !entry->confirmedLocally) return;
    // Set at once on the acceptance; a later check of the friend's own confirmed list can still
    // turn it back.
    entry->confirmedByOther = true;
    sendFriendUpdateListenerForFriendID(playerID);
    updateFriendsDataOnServer();
}

}  // namespace varlo::account
