#pragma once

#include <set>

#include "game/account/account_part.h"
#include "game/account/cloud/waiting_pushes.h"
#include "services/cloud/cloud.h"

namespace varlo::account {

/// The player's adapter to the cloud database, where players leave each other requests, answers and invitations, and
/// to push messaging. Unless the sign-in has succeeded, no database operation does anything but keep the pushes.
class FirebaseHandler : public AccountPart {
public:
    using AccountPart::AccountPart;

    /// However it ends, the backend login follows.
    void signIn();
    void logAnalyticsLogin();

    /// Asks for the messaging token, once, when notifications are permitted.
    void addFirebaseMessagingListeners();
    /// Waits for the token when that has not come yet.
    void subscribeToTopic(const std::string& topic);
    void addNewMessageReceivedHandler(cloud::Cloud::MessageHandler handler);

    /// For the account that is logged in now, in place of any other's.
    void addDatabaseListeners();
    void addJSONToDatabase(const cloud::Path& path, const std::string& json);
    /// Every push of the player's goes this way. It is kept on the device before it is sent, and sent again while the
    /// database refuses it for the moment or cannot be reached, or while the cloud sign-in has not succeeded, also
    /// after a restart, until the database has taken it or refuses it for good: what a player did is not lost to a
    /// limit or a break. From when it leaves it counts as possibly sent until an answer says otherwise, and is looked
    /// for before it goes again, so that it arrives once.
    void push(const cloud::Path& path, const std::string& value);
    /// Sends again what the account that is logged in left waiting: after each login and each return of the link.
    void sendWaitingPushes();
    void updateConfirmedFriendsOnDB(const std::vector<std::string>& friendIDs);
    void getConfirmedFriendsForPlayer(const std::string& playerID);

    void addPotentialRequestToDB(const std::string& otherID);
    /// These two also remove the request of that key, when there is one.
    void addAcceptedToDB(const std::string& otherID, const std::string& requestKey);
    void addRejectRequestToDB(const std::string& otherID, const std::string& requestKey);
    void removeFriendRequest(const std::string& key);
    /// Takes back the requests that this player has left for `otherID`.
    void withdrawFriendRequests(const std::string& otherID);
    /// These two empty the player's own node.
    void removeDeleteRequestFromDB();
    void clearAcceptedRequests();

    /// These two hand over what is waiting in the player's own node, as its listener would.
    void getPotentialFriendIDsFromDB();
    void getRejectedFriendIDsFromDB();

private:
    using ChildHandler = std::function<void(const cloud::Child&)>;

    cloud::Cloud& cloud() const { return player().service<cloud::Cloud>(); }
    cloud::Path own(const char* section) const { return {section, player().playfabID}; }
    void listen(const char* section, ChildHandler handler);
    void readEach(const cloud::Path& path, const char* failure, ChildHandler handler);
    /// Unless a child of the node holds the same value already.
    void pushOnce(const cloud::Path& path, const std::string& value);
    void keep(const cloud::Path& path, const std::string& value, bool mayBeThere);
    /// A cloud session for a run whose first sign-in failed; the backend login does not wait for it.
    void signInAgain();
    void onRequest(const cloud::Child& child);
    void onRejection(const cloud::Child& child);
    void onInvitation(const Result<cloud::Child>& child);
    void send(const WaitingPush& push);
    void storeSent(int serial, bool sent);
    /// A `repeat` was stored as possibly sent before it left, and is looked for before it is sent.
    void onPushAnswered(int serial, bool repeat, const Result<std::string>& key);
    WaitingPushes waitingPushes() const;
    void storeWaitingPushes(const WaitingPushes& list);

    bool firebaseLoginSuccessful_ = false;
    bool signingIn_ = false;
    bool tokenRequested_ = false;
    bool firebaseMessagingInitialized_ = false;
    std::string tmpTopicSubscription_;
    /// Serials of the waiting pushes that have left and not been answered.
    std::set<int> pushesInFlight_;
    bool pushRetryAhead_ = false;
};

}  // namespace varlo::account
