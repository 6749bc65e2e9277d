#include "game/account/cloud/firebase_handler.h"

#include <utility>

#include "engine/core/analytics.h"
#include "game/account/account_parts.h"

namespace varlo::account {
namespace {

using cloud::Child;
using cloud::Path;
using cloud::Snapshot;

constexpr const char* kRequestsUnread = "Error: Error Getting Firebase Friend ID Data";
constexpr const char* kRejectionsUnread = "Error: Error Getting Firebase Reject Data";

}  // namespace

void FirebaseHandler::signIn() {
    log().info("Getting Firebase Auth");
    cloud().signInAnonymously(guarded(*this, [this](const Result<cloud::User>& user) {
        firebaseLoginSuccessful_ = static_cast<bool>(user);
        if (user) log().info("User signed in successfully: {0} ({1})", user->displayName, user->id);
        parts().login.loginToPlayFab();
        if (!user) log().error("Error: The anonymous sign-in failed: {}", user.error().message);
    }));
}

void FirebaseHandler::logAnalyticsLogin() {
    analytics().send("login");
}

void FirebaseHandler::addFirebaseMessagingListeners() {
    if (!player().getHasPushNotificationPermission()) return log().info("Does not have push notification permission");
    if (std::exchange(tokenRequested_, true)) return;
    cloud().onMessagingToken(guarded(*this, [this](const std::string&) {
        firebaseMessagingInitialized_ = true;
        if (!tmpTopicSubscription_.empty()) subscribeToTopic(std::exchange(tmpTopicSubscription_, {}));
    }));
}

void FirebaseHandler::subscribeToTopic(const std::string& topic) {
    if (!player().getHasPushNotificationPermission()) return;
    if (!firebaseMessagingInitialized_) {
        tmpTopicSubscription_ = topic;
        return;
    }
    log().info("Should be subscribed to user topic:{}", topic);
    cloud().subscribe("/topics/" + topic);
}

void FirebaseHandler::addNewMessageReceivedHandler(cloud::Cloud::MessageHandler handler) {
    if (player().getHasPushNotificationPermission()) cloud().addMessageHandler(std::move(handler));
}

void FirebaseHandler::addDatabaseListeners() {
    if (!firebaseLoginSuccessful_) return;
    log().info("Adding Firebase Database Listeners:{}", player().playfabID);
    cloud().stopListening();
    listen(cloud::kFriendRequests, [this](const Child& child) { onRequest(child); });
    listen(cloud::kAcceptRequest, [this](const Child& child) {
        parts().friendsList.onRemoteFriendAcceptedRequest(child.value);
        cloud().removeChild(own(cloud::kAcceptRequest), child.key);
    });
    listen(cloud::kFriendRejections, [this](const Child& child) { onRejection(child); });
    cloud().listen(own(cloud::kNotificationsQueue),
                   forThisAccount([this](const Result<Child>& child) { onInvitation(child); }));
    clearAcceptedRequests();
}

void FirebaseHandler::listen(const char* section, ChildHandler handler) {
    cloud().listen(own(section), forThisAccount([this, handler = std::move(handler)](const Result<Child>& child) {
                       if (!child) return log().error("{}", child.error().message);
                       handler(*child);
                   }));
}

void FirebaseHandler::onRequest(const Child& child) {
    parts().friendsList.addNewPotentialFriend(child.value + "," + child.key);
}

void FirebaseHandler::onRejection(const Child& child) {
    parts().friendChanges.addRejectedFriendID(child.value, child.key);
}

void FirebaseHandler::onInvitation(const Result<Child>& child) {
    log().info("Handling New Game Added");
    if (!child) return;
    log().info("Handling New Game added no errors");
    parts().invitations.handleFirebaseNewGameReceived(child->value);
}

void FirebaseHandler::addJSONToDatabase(const Path& path, const std::string& json) {
    if (firebaseLoginSuccessful_) cloud().push(path, json);
}

void FirebaseHandler::updateConfirmedFriendsOnDB(const std::vector<std::string>& friendIDs) {
    if (firebaseLoginSuccessful_) cloud().set(own(cloud::kConfirmedFriends), ConfirmedFriendsJSON{friendIDs}.toJson());
}

void FirebaseHandler::getConfirmedFriendsForPlayer(const std::string& playerID) {
    if (!firebaseLoginSuccessful_) return;
    cloud().read({cloud::kConfirmedFriends, playerID}, forThisAccount([this, playerID](const Result<Snapshot>& node) {
                     if (!node) return log().error("Error: Error Getting Firebase Friends Data");
                     const auto list = ConfirmedFriendsJSON::fromJson(node->value);
                     if (!list) return log().warning("Skipped the malformed friends list of {}", playerID);
                     parts().friendsList.onReceivedFriendsConfirmedFriends(playerID, list->friendIDs);
                 }));
}

void FirebaseHandler::addPotentialRequestToDB(const std::string& otherID) {
    pushOnce({cloud::kFriendRequests, otherID}, player().playfabID + "," + player().playerName,
             "Error: Error Getting Firebase Potential Request Data");
}

void FirebaseHandler::addAcceptedToDB(const std::string& otherID, const std::string& requestKey) {
    if (firebaseLoginSuccessful_) cloud().push({cloud::kAcceptRequest, otherID}, player().playfabID);
    removeFriendRequest(requestKey);
}

void FirebaseHandler::addRejectRequestToDB(const std::string& otherID, const std::string& requestKey) {
    pushOnce({cloud::kFriendRejections, otherID}, player().playfabID, kRejectionsUnread);
    removeFriendRequest(requestKey);
}

void FirebaseHandler::pushOnce(const Path& path, const std::string& value, const char* failure) {
    if (!firebaseLoginSuccessful_) return;
    cloud().read(path, forThisAccount([this, path, value, failure](const Result<Snapshot>& node) {
                     if (!node) log().error("{}", failure);
                     if (!node || std::ranges::count(node->children, value, &Child::value) == 0)
                         cloud().push(path, value);
                 }));
}

void FirebaseHandler::removeFriendRequest(const std::string& key) {
    if (firebaseLoginSuccessful_ && !key.empty()) cloud().removeChild(own(cloud::kFriendRequests), key);
}

void FirebaseHandler::withdrawFriendRequests(const std::string& otherID) {
    const Path requests{cloud::kFriendRequests, otherID};
    readEach(requests, kRequestsUnread, [this, requests](const Child& child) {
        if (child.value.starts_with(player().playfabID + ",")) cloud().removeChild(requests, child.key);
    });
}

void FirebaseHandler::removeDeleteRequestFromDB() {
    if (firebaseLoginSuccessful_) cloud().remove(own(cloud::kFriendRejections));
}

void FirebaseHandler::clearAcceptedRequests() {
    if (firebaseLoginSuccessful_) cloud().remove(own(cloud::kAcceptRequest));
}

void FirebaseHandler::getPotentialFriendIDsFromDB() {
    readEach(own(cloud::kFriendRequests), kRequestsUnread, [this](const Child& child) { onRequest(child); });
}

void FirebaseHandler::getRejectedFriendIDsFromDB() {
    readEach(own(cloud::kFriendRejections), kRejectionsUnread, [this](const Child& child) { onRejection(child); });
}

void FirebaseHandler::readEach(const Path& path, const char* failure, ChildHandler handler) {
    if (!firebaseLoginSuccessful_) return;
    cloud().read(path, forThisAccount([this, failure, handler = std::move(handler)](const Result<Snapshot>& node) {
                     if (!node) return log().error("{}", failure);
                     for (const Child& child : node->children) handler(child);
                 }));
}

}  // namespace varlo::account
