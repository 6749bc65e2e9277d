/*
 * Links the player to the cloud database and messaging. Listeners and one-time reads pass what
 * arrives to the friends list, friend changes and invitations. A push is first stored on the
 * device by keep(), then marked and sent by send(), and onPushAnswered() removes it or arranges
 * another try through sendWaitingPushes(). The stored list is read afresh at each of these steps,
 * since it may change between a call and its answer. Database work waits for
 * `firebaseLoginSuccessful_`; pushes made before that stay in the list, while other writes and
 * reads are skipped.
 */
#include "game/account/cloud/firebase_handler.h"

#include <algorithm>
#include <utility>

#include "engine/core/analytics.h"
#include "engine/core/clock.h"
#include "game/account/account_parts.h"

namespace varlo::account {
namespace {

using cloud::Child;
using cloud::Path;
using cloud::Snapshot;

constexpr const char* kRequestsUnread = "Error: Error Getting Firebase Friend ID Data";
constexpr const char* kRejectionsUnread = "Error: Error Getting Firebase Reject Data";
/// The server gives back one push of an allowance every 3 s.
constexpr float kPushRetryDelay = 5;
/// What the server keeps of an invitation or an online notice; one older than that is of no use to anybody.
constexpr std::chrono::minutes kNewsLifetime{10};

// These two kinds lose their worth with age, so sendWaitingPushes() drops old ones; other entries
// are kept however long they wait.
bool isNews(const WaitingPush& push) {
    return push.section == cloud::kNotificationsQueue || push.section == cloud::kIsOnlineQueue;
}

}  // namespace

void FirebaseHandler::signIn() {
    log().info("Getting Firebase Auth");
    signingIn_ = true;
    cloud().signInAnonymously(guarded(*this, [this](const Result<cloud::User>& user) {
        signingIn_ = false;
        firebaseLoginSuccessful_ = static_cast<bool>(user);
        if (user) log().info("User signed in successfully: {0} ({1})", user->displayName, user->id);
        // The backend login goes ahead whether or not the cloud sign-in succeeded. The flag is set
        // before it, so that the login already finds the result.
        parts().login.loginToPlayFab();
        if (!user) log().error("Error: The anonymous sign-in failed: {}", user.error().message);
    }));
}

void FirebaseHandler::signInAgain() {
    // Returns when signed in or when an attempt is under way; otherwise the exchange marks this
    // attempt as begun. Several pushes made offline thus share one sign-in.
    if (firebaseLoginSuccessful_ || std::exchange(signingIn_, true)) return;
    log().info("Getting Firebase Auth again");
    cloud().signInAnonymously(guarded(*this, [this](const Result<cloud::User>& user) {
        signingIn_ = false;
        if (!user) return log().warning("The anonymous sign-in failed again: {}", user.error().message);
        firebaseLoginSuccessful_ = true;
        log().info("User signed in successfully: {0} ({1})", user->displayName, user->id);
        // The listeners and the waiting pushes go by the player's account, so they are left alone
        // until there is a backend login.
        if (!backend().loggedIn()) return;
        addDatabaseListeners();
        sendWaitingPushes();
    }));
}

void FirebaseHandler::logAnalyticsLogin() {
    analytics().send("login");
}

void FirebaseHandler::addFirebaseMessagingListeners() {
    if (!player().getHasPushNotificationPermission()) return log().info("Does not have push notification permission");
    // The token is asked for once. The flag is set after the permission check, so a call without
    // permission does not use up the attempt.
    if (std::exchange(tokenRequested_, true)) return;
    cloud().onMessagingToken(guarded(*this, [this](const std::string&) {
        firebaseMessagingInitialized_ = true;
        // The exchange empties the kept topic, so a further token does not subscribe to it again.
        if (!tmpTopicSubscription_.empty()) subscribeToTopic(std::exchange(tmpTopicSubscription_, {}));
    }));
}

void FirebaseHandler::subscribeToTopic(const std::string& topic) {
    if (!player().getHasPushNotificationPermission()) return;
    if (!firebaseMessagingInitialized_) {
        // One topic is kept until the token comes; a later call before then replaces it.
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
    // Earlier listeners go first, or a second call would have each child handled twice.
    cloud().stopListening();
    listen(cloud::kFriendRequests, [this](const Child& child) { onRequest(child); });
    listen(cloud::kAcceptRequest, [this](const Child& child) {
        parts().friendsList.onRemoteFriendAcceptedRequest(child.value);
        cloud().removeChild(own(cloud::kAcceptRequest), child.key);
    });
    listen(cloud::kFriendRejections, [this](const Child& child) { onRejection(child); });
    // This one does not go through listen(), so a failed result reaches onInvitation(), which ends
    // there without reporting the error.
    cloud().listen(own(cloud::kNotificationsQueue),
                   forThisAccount([this](const Result<Child>& child) { onInvitation(child); }));
    clearAcceptedRequests();
}

void FirebaseHandler::listen(const char* section, ChildHandler handler) {
    // An answer that comes after a switch of account is dropped, so one player's entries do not
    // reach another's lists.
    cloud().listen(own(section), forThisAccount([this, handler = std::move(handler)](const Result<Child>& child) {
                       if (!child) return log().error("{}", child.error().message);
                       handler(*child);
                   }));
}

void FirebaseHandler::onRequest(const Child& child) {
    // The value already holds the sender's ID and name, so "A1,Ann" under the key "k9" is passed
    // on as "A1,Ann,k9".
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
    push(path, json);
}

void FirebaseHandler::push(const Path& path, const std::string& value) {
    keep(path, value, false);
}

// Stores the entry before trying to send it, so that it outlives a lost connection or a stopped
// game. `mayBeThere` becomes its first sent mark, which makes send() look for an equal entry
// before pushing.
void FirebaseHandler::keep(const Path& path, const std::string& value, bool mayBeThere) {
    const auto minute = std::chrono::floor<std::chrono::minutes>(player().service<Clock>().utcNow());
    WaitingPushes list = waitingPushes();
    // New entries go to the end with a serial one above the last, so no two in the list share one:
    // after 7 comes 8, and an empty list starts again at 1.
    const int serial = list.pushes.empty() ? 1 : list.pushes.back().serial + 1;
    list.pushes.push_back({serial, player().playfabID, path.section, path.owner, value,
                           static_cast<int>(minute.time_since_epoch().count()), mayBeThere});
    storeWaitingPushes(list);
    // Without a cloud session it waits for the next one, in this run or the next.
    if (!firebaseLoginSuccessful_) return signInAgain();
    send(list.pushes.back());
}

void FirebaseHandler::sendWaitingPushes() {
    if (!firebaseLoginSuccessful_) return signInAgain();
    const auto minute = std::chrono::floor<std::chrono::minutes>(player().service<Clock>().utcNow());
    WaitingPushes list = waitingPushes();
    const auto stale = std::ranges::remove_if(list.pushes, [&](const WaitingPush& push) {
        // Both times are cut to whole minutes, so the age can be almost a minute short of ten:
        // made at 12:00:59, a notice is dropped from 12:10:00 on.
        return isNews(push) && minute.time_since_epoch().count() - push.made >= kNewsLifetime.count();
    });
    if (!stale.empty()) {
        log().info("Dropped invitations and online notices that waited too long to be sent: {}", stale.size());
        list.pushes.erase(stale.begin(), stale.end());
        storeWaitingPushes(list);
    }
    // Entries of another account stay in the list until that account is back, and those still
    // awaiting an answer are not sent twice. The loop runs over its own copy, so send() may
    // rewrite the stored list meanwhile.
    for (const WaitingPush& push : list.pushes)
        if (push.account == player().playfabID && !pushesInFlight_.contains(push.serial)) send(push);
}

// A first try pushes at once. An entry already marked as sent is looked for in the database first,
// and pushed when no equal value is there.
void FirebaseHandler::send(const WaitingPush& push) {
    pushesInFlight_.insert(push.serial);
    const int serial = push.serial;
    // Kept as possibly sent before it leaves, so that a game stopped before the answer comes looks for it in the next
    // run.
    const bool repeat = push.sent;
    if (!repeat) storeSent(serial, true);
    const Path path{push.section, push.owner};
    // Captures copies, because `push` belongs to the caller's list, which may be gone when the
    // answer to the read arrives.
    const auto sendIt = [this, path, value = push.value, serial, repeat] {
        cloud().push(path, value, guarded(*this, [this, serial, repeat](const Result<std::string>& key) {
                         onPushAnswered(serial, repeat, key);
                     }));
    };
    if (!repeat) return sendIt();
    // It may have arrived before its answer was lost, or be one that goes only once; the writer sees its own entries
    // of another's node.
    cloud().read(path, guarded(*this, [this, sendIt, serial, value = push.value](const Result<Snapshot>& node) {
                     // A failed read counts as a failed try: the entry stays marked as possibly
                     // sent, and the next try looks for it again.
                     if (!node) return onPushAnswered(serial, true, node.error());
                     if (std::ranges::count(node->children, value, &Child::value) == 0) return sendIt();
                     // Being there already counts as success; onPushAnswered() does not use the
                     // key itself.
                     onPushAnswered(serial, true, std::string{});
                 }));
}

void FirebaseHandler::storeSent(int serial, bool sent) {
    WaitingPushes list = waitingPushes();
    // The store is written only when the mark really changes.
    if (markSent(list.pushes, serial, sent)) storeWaitingPushes(list);
}

// Settles one try. `repeat` is the sent mark from before it, put back when the database is known
// not to have taken the entry: a first try becomes unsent again, while a repeat still has to be
// looked for. After a lost connection the mark stays, as the entry may have arrived.
void FirebaseHandler::onPushAnswered(int serial, bool repeat, const Result<std::string>& key) {
    pushesInFlight_.erase(serial);
    WaitingPushes list = waitingPushes();
    const auto push = std::ranges::find(list.pushes, serial, &WaitingPush::serial);
    if (push == list.pushes.end()) return;
    // Leaves the list when it has arrived, or when the error is not one that passes by the next
    // login; trying again would then only repeat the refusal.
    if (key || !key.error().passesByTheNextLogin()) {
        if (!key)
            log().error("Error: The cloud database refused an entry for {}: {}", push->section, key.error().report());
        list.pushes.erase(push);
        return storeWaitingPushes(list);
    }
    log().warning("An entry for {} waits to be sent again: {}", push->section, key.error().report());
    // The database did not take it this time, unless the link broke on the way.
    if (!key.failedWith(ServiceError::ConnectionLost)) storeSent(serial, repeat);
    // One timer serves all failures: if five entries fail together, a single call after the delay
    // sends them all.
    if (std::exchange(pushRetryAhead_, true)) return;
    player().after(kPushRetryDelay, guarded(*this, [this] {
                       pushRetryAhead_ = false;
                       sendWaitingPushes();
                   }));
}

WaitingPushes FirebaseHandler::waitingPushes() const {
    return readList<WaitingPushes>(kWaitingPushesKey, "list of entries waiting for the cloud database");
}

void FirebaseHandler::storeWaitingPushes(const WaitingPushes& list) {
    storeList(kWaitingPushesKey, list, list.pushes.empty());
}

void FirebaseHandler::updateConfirmedFriendsOnDB(const std::vector<std::string>& friendIDs) {
    // Replaces the whole stored list, so it needs no place among the waiting pushes; without a
    // session nothing is written or kept.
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
    // The value is compared whole, name included, when send() looks for an equal request.
    pushOnce({cloud::kFriendRequests, otherID}, player().playfabID + "," + player().playerName);
}

void FirebaseHandler::addAcceptedToDB(const std::string& otherID, const std::string& requestKey) {
    // The acceptance waits on the device until it has arrived, so the request can go at once.
    push({cloud::kAcceptRequest, otherID}, player().playfabID);
    removeFriendRequest(requestKey);
}

void FirebaseHandler::addRejectRequestToDB(const std::string& otherID, const std::string& requestKey) {
    pushOnce({cloud::kFriendRejections, otherID}, player().playfabID);
    removeFriendRequest(requestKey);
}

// For entries that should stand once in a node: even the first try reads the node, where push()
// would write straight away.
void FirebaseHandler::pushOnce(const Path& path, const std::string& value) {
    keep(path, value, true);
}

void FirebaseHandler::removeFriendRequest(const std::string& key) {
    // An empty key means that there is no known entry to remove.
    if (firebaseLoginSuccessful_ && !key.empty()) cloud().removeChild(own(cloud::kFriendRequests), key);
}

void FirebaseHandler::withdrawFriendRequests(const std::string& otherID) {
    const Path requests{cloud::kFriendRequests, otherID};
    readEach(requests, kRequestsUnread, [this, requests](const Child& child) {
        // The comma closes the ID, so that "A1" does not match a request from "A12,Bob". The node
        // belongs to the other player and can hold requests from others, which must stay.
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
    // Uses the same handler as the listener, so a request can arrive by both ways and takes the
    // same path from there.
    readEach(own(cloud::kFriendRequests), kRequestsUnread, [this](const Child& child) { onRequest(child); });
}

void FirebaseHandler::getRejectedFriendIDsFromDB() {
    readEach(own(cloud::kFriendRejections), kRejectionsUnread, [this](const Child& child) { onRejection(child); });
}

// `failure` is kept as a bare pointer until the answer comes, so it must point to text that lasts,
// such as the constants above.
void FirebaseHandler::readEach(const Path& path, const char* failure, ChildHandler handler) {
    if (!firebaseLoginSuccessful_) return;
    cloud().read(path, forThisAccount([this, failure, handler = std::move(handler)](const Result<Snapshot>& node) {
                     if (!node) return log().error("{}", failure);
                     for (const Child& child : node->children) handler(child);
                 }));
}

}  // namespace varlo::account
