#include "game/account/friends/friend_changes.h"

#include "engine/core/analytics.h"
#include "game/account/account_parts.h"
#include "game/account/settings_keys.h"
#include "game/match/records/level_curve.h"

namespace varlo::account {
namespace {

using backend::Identifier;

bool isName(Identifier by) {
    return by == Identifier::DisplayName || by == Identifier::Username;
}

std::string analyticsSuffix(Identifier by) {
    if (isName(by)) return "Username";
    return by == Identifier::Email ? "Email" : "PlayerID";
}

}  // namespace

void FriendChanges::addFriend(Identifier by, const std::string& value, const Completion& done) {
    if (!backend().loggedIn()) return complete(done, false);
    backend().addFriend(by, value, guarded(*this, [this, by, value, done](const Result<>& added) {
                            if (added) return onAddFriendSuccess(by, value, done);
                            onAddFriendFail(by, value, done, added.error());
                        }));
}

void FriendChanges::onAddFriendFail(Identifier by, const std::string& value, const Completion& done,
                                    const ServiceError& error) {
    log().error("Error: Failed to add friend:{}", error.message);
    if (isName(by)) return addFriend(Identifier::PlayerId, value, done);
    complete(done, false);
}

void FriendChanges::onAddFriendSuccess(Identifier by, const std::string& value, const Completion& done) {
    const int invited = match::addSaturating(settings().getInt(keys::kFriendsInvited), 1);
    settings().setInt(keys::kFriendsInvited, invited);
    analytics().send("Friends Invited", {{"Number", invited}});
    analytics().send("Friend added via " + analyticsSuffix(by));
    complete(done, true);
    getNewFriendDataInfo(by, value);
}

void FriendChanges::getNewFriendDataInfo(Identifier by, const std::string& value) {
    backend().getAccountInfo(by, value, forThisAccount([this](const Result<backend::AccountInfo>& account) {
                                 if (!account) return log().error("Error: Failed to get user data");
                                 onGetNewFriendDataSuccess(*account);
                             }));
}

void FriendChanges::onGetNewFriendDataSuccess(const backend::AccountInfo& account) {
    FriendsList& list = parts().friendsList;
    const std::string& id = account.playerId;
    if (SocialFriend* entry = list.find(id)) {
        entry->confirmedLocally = entry->confirmedByOther = true;
        list.updateFriendsDataOnServer();
        // Adding someone who has asked answers their request.
        if (const auto request = list.takeRequest(id))
            parts().firebaseHandler.addAcceptedToDB(id, request->firebaseDataID);
    } else {
        list.append({.titleDisplayName = account.displayName, .playFabID = id, .confirmedLocally = true});
        // First, since the other side checks the list as soon as the request reaches it.
        list.updateFriendsDataOnServer();
        parts().firebaseHandler.addPotentialRequestToDB(id);
        list.requestFriendData(id);
    }
    list.sendFriendUpdateListenerForFriendID(id);
}

void FriendChanges::acceptFriendRequest(const std::string& playerID, const std::string& keyForData) {
    addFriend(Identifier::PlayerId, playerID, [this, playerID, keyForData](bool added) {
        if (!added) return;
        const auto request = parts().friendsList.takeRequest(playerID);
        parts().firebaseHandler.addAcceptedToDB(playerID, request ? request->firebaseDataID : keyForData);
    });
}

void FriendChanges::rejectFriendRequest(const std::string& playerID, const std::string& keyForData) {
    FriendsList& list = parts().friendsList;
    // A second popup for a request that has been accepted since, or an answer that could not reach anyone.
    if (const SocialFriend* entry = list.find(playerID); !entry || entry->confirmedLocally || !backend().loggedIn())
        return;
    const auto request = list.takeRequest(playerID);
    parts().firebaseHandler.addRejectRequestToDB(playerID, request ? request->firebaseDataID : keyForData);
    list.remove(playerID);
    list.sendFriendUpdateListenerForFriendID(playerID);
}

void FriendChanges::deleteFriend(const std::string& playerID, const std::string& firebaseID, bool sendRemote) {
    if (!backend().loggedIn()) return;
    if (sendRemote) parts().firebaseHandler.addRejectRequestToDB(playerID, "");
    removeFriendByPlayFabID(playerID, firebaseID);
}

void FriendChanges::addRejectedFriendID(const std::string& playerID, const std::string& key) {
    if (rejectedFriendIDs_.insert(playerID).second) removeFriendByPlayFabID(playerID, key);
}

void FriendChanges::removeFriendByPlayFabID(const std::string& playerID, const std::string& rejectionKey) {
    backend().removeFriend(playerID, forThisAccount([this, playerID, rejectionKey](const Result<>& removal) {
                               rejectedFriendIDs_.erase(playerID);
                               if (!removal) log().error("Error: Failed to remove friend:{}", removal.error().message);
                               // One who is not on the backend's list is as removed as can be. Left standing, the
                               // record would end a later friendship.
                               if (removal || removal.failedWith(ServiceError::NotFriends))
                                   onRemoveFriendSuccess(playerID, rejectionKey);
                           }));
}

void FriendChanges::onRemoveFriendSuccess(const std::string& playerID, const std::string& rejectionKey) {
    FriendsList& list = parts().friendsList;
    FirebaseHandler& cloud = parts().firebaseHandler;
    list.remove(playerID);
    list.updateFriendsDataOnServer();
    cloud.withdrawFriendRequests(playerID);
    if (!rejectionKey.empty()) cloud.removeDeleteRequestFromDB();

    if (const auto request = list.takeRequest(playerID)) {
        // Keys sort by age: a request that was made after the rejection is a new start.
        if (!rejectionKey.empty() && request->firebaseDataID > rejectionKey) {
            list.presentRequest(*request);
        } else {
            cloud.removeFriendRequest(request->firebaseDataID);
        }
    }
    list.sendFriendUpdateListenerForFriendID(playerID);
}

}  // namespace varlo::account
