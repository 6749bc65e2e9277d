#pragma once

#include <map>
#include <optional>

#include "game/account/account_part.h"

namespace varlo::account {

/// Keeps `PlayerHandler::friends` true to the services. A friendship has two halves: the player's own one-sided list
/// on the backend, and the list that the friend publishes in the cloud database.
class FriendsList : public AccountPart {
public:
    using AccountPart::AccountPart;

    void getPlayerFriends(bool includeFacebook);
    /// After a broken link: fetches the list again, and the data of those whose data never came.
    void catchUp();
    /// For a switch of account: nothing of the old one's friends may be published under the new id.
    void forgetAll();

    /// Null when there is none; good until the list next changes.
    SocialFriend* find(const std::string& playerID) const;
    /// Unless its name is empty, or its name or id is listed already.
    void append(SocialFriend entry);
    void remove(const std::string& playerID);
    /// Asks for the friend's points, picture and running match, and then whether it counts this player as a friend.
    void requestFriendData(const std::string& playerID);
    void onFailedToGetUserData(const ServiceError& error);
    /// Publishes whom this player has added. One who has only asked is left out, or would take it for a yes.
    void updateFriendsDataOnServer();
    void sendFriendUpdateListenerForFriendID(const std::string& playerID);

    /// The sender's id, the sender's name and the request's key, with commas between them.
    void addNewPotentialFriend(const std::string& friendData);
    void presentRequest(const SocialFriend& request);
    /// The unanswered request of that player, which is then forgotten.
    std::optional<SocialFriend> takeRequest(const std::string& playerID);
    /// The same, which stays; null when there is none.
    const SocialFriend* request(const std::string& playerID) const;
    void showFriendRequestPanel(const SocialFriend& potentialFriend);
    void onRemoteFriendAcceptedRequest(const std::string& playerID);
    void onReceivedFriendsConfirmedFriends(const std::string& friendID, const std::vector<std::string>& confirmed);

private:
    void getFriendsListRequestSuccess(const std::vector<backend::Friend>& friends);
    void takeList(const std::vector<backend::Friend>& friends);
    void getFriendsListRequestFailed(const ServiceError& error);
    void getAllLocallyConfirmedFriends();
    void onSuccessFullyGotFriendInfo(const std::string& playerID, const backend::UserData& data);
    void onFinalReceivedAllFriendData();
    void sendIsOnlineNotification(const std::vector<std::string>& friendList);
    bool standsLast(const std::string& playerID) const;

    /// By the sender's id.
    std::map<std::string, SocialFriend> requests_;
    /// Publishing before the backend's list has come would drop every friend on it.
    bool loaded_ = false;
    bool hasSentOnlineNotification_ = false;
    bool alreadyRetriedFriends_ = false;
};

}  // namespace varlo::account
