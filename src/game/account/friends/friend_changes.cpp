#include "game/account/friends/friend_changes.h"

#include <algorithm>
#include <ranges>

#include "engine/core/analytics.h"
#include "game/account/account_parts.h"
#include "game/account/settings_keys.h"
#include "game/match/records/level_curve.h"

namespace varlo::account {
namespace {

using backend::Identifier;
using Kind = WaitingFriendChange::Kind;

/// Try again after a refusal for the moment that a broken link did not cause.
constexpr float kRetryDelay = 5;

bool isName(Identifier by) {
    return by == Identifier::DisplayName || by == Identifier::Username;
}

std::string analyticsSuffix(Identifier by) {
    if (isName(by)) return "Username";
    return by == Identifier::Email ? "Email" : "PlayerID";
}

}  // namespace

void FriendChanges::addFriend(Identifier by, const std::string& value, const Completion& done) {
    keep({.kind = Kind::Add, .by = by, .value = value}, done);
}

bool FriendChanges::isAdding(const std::string& playerID) const {
    return std::ranges::any_of(waitingChanges().changes, [&](const WaitingFriendChange& change) {
        return change.account == player().playfabID && change.kind == Kind::Add && change.by == Identifier::PlayerId &&
               change.value == playerID;
    });
}

void FriendChanges::keep(WaitingFriendChange change, const Completion& done) {
    change.account = player().playfabID;
    WaitingFriendChanges list = waitingChanges();
    // Only the last change of that player's stands for what the player wants now: an add after a removal is sent.
    const auto last = std::ranges::find_if(list.changes | std::views::reverse, [&](const WaitingFriendChange& other) {
        return other.account == change.account && other.value == change.value;
    });
    if (last != list.changes.rend() && last->kind == change.kind && last->by == change.by) {
        const auto same = std::prev(last.base());
        // The one that waits already does what this one asks.
        if (same->key.empty() && !change.key.empty()) same->key = change.key;
        storeWaitingChanges(list);
        complete(done, true);
        return send(*same);
    }
    // One who waits for the answer is told at once, and may try again; the others' changes go when they can.
    if (done && !backend().loggedIn()) return complete(done, false);
    change.serial = list.changes.empty() ? 1 : list.changes.back().serial + 1;
    list.changes.push_back(change);
    storeWaitingChanges(list);
    if (done) completions_[change.serial] = done;
    send(change);
}

void FriendChanges::sendWaitingChanges() {
    for (const WaitingFriendChange& change : waitingChanges().changes)
        if (change.account == player().playfabID) send(change);
}

void FriendChanges::send(const WaitingFriendChange& change) {
    if (!backend().loggedIn()) {
        // It goes when the login is back; what the player asked for is kept.
        if (change.kind == Kind::Add) log().warning("A friend add waits for the server: {}", change.value);
        return complete(takeCompletion(change.serial), true);
    }
    if (!changesInFlight_.insert(change.serial).second) return;
    const int serial = change.serial;
    // Kept as possibly taken before it leaves, so that a game stopped before the answer comes takes the refusal of its
    // repeat, in the next run, for the success that it is.
    const bool repeat = change.sent;
    if (!repeat) storeSent(serial, true);
    if (change.kind == Kind::Add) {
        return backend().addFriend(
            change.by, change.value,
            guarded(*this, [this, serial, repeat](const Result<>& added) { onAddAnswered(serial, repeat, added); }));
    }
    backend().removeFriend(change.value, guarded(*this, [this, serial, repeat](const Result<>& removal) {
                               onRemoveAnswered(serial, repeat, removal);
                           }));
}

std::optional<WaitingFriendChange> FriendChanges::answered(int serial) {
    changesInFlight_.erase(serial);
    return stored(serial);
}

std::optional<WaitingFriendChange> FriendChanges::stored(int serial) const {
    const WaitingFriendChanges list = waitingChanges();
    const auto change = std::ranges::find(list.changes, serial, &WaitingFriendChange::serial);
    // It stays for the account that made it, which may log in again.
    if (change == list.changes.end() || change->account != player().playfabID) return std::nullopt;
    return *change;
}

void FriendChanges::onAddAnswered(int serial, bool repeat, const Result<>& added) {
    auto change = answered(serial);
    if (!change) return;
    // The repeat of an add that the server may have taken is refused as one.
    if (added || (repeat && added.failedWith(ServiceError::AlreadyFriends))) return onAdded(*change, added);
    // The server did not take it this time, unless the link broke on the way.
    if (!added.failedWith(ServiceError::ConnectionLost)) change->sent = repeat;
    if (added.error().passesByTheNextLogin()) return waitToSendAgain(*change, added.error());
    log().error("Error: Failed to add friend:{}", added.error().message);
    if (isName(change->by)) {
        change->by = Identifier::PlayerId;
        update(*change);
        return send(*change);
    }
    drop(serial);
    complete(takeCompletion(serial), false);
}

void FriendChanges::onAdded(const WaitingFriendChange& change, const Result<>& added) {
    if (added) onAddFriendSuccess(change.by, takeCompletion(change.serial));
    // It waits, as taken, until the look-up has answered, so that the request or the acceptance that follows is not
    // lost.
    getNewFriendDataInfo(change);
}

void FriendChanges::onRemoveAnswered(int serial, bool repeat, const Result<>& removal) {
    auto change = answered(serial);
    if (!change) return;
    if (!removal && removal.error().passesByTheNextLogin()) {
        if (!removal.failedWith(ServiceError::ConnectionLost)) change->sent = repeat;
        return waitToSendAgain(*change, removal.error());
    }
    drop(serial);
    rejectedFriendIDs_.erase(change->value);
    if (!removal) log().error("Error: Failed to remove friend:{}", removal.error().message);
    // One who is not on the backend's list is as removed as can be. Left standing, the record would end a later
    // friendship.
    if (removal || removal.failedWith(ServiceError::NotFriends)) onRemoveFriendSuccess(change->value, change->key);
}

void FriendChanges::waitToSendAgain(WaitingFriendChange change, const ServiceError& error) {
    // A refusal that the player is waiting to read is told, unless the server may have taken the add already.
    const Completion done = takeCompletion(change.serial);
    if (done && error.number != ServiceError::ConnectionLost) {
        log().error("Error: Failed to add friend:{}", error.message);
        drop(change.serial);
        return done(false);
    }
    complete(done, true);
    log().warning("A change to the friends list waits to be sent again: {}", error.report());
    update(change);
    // A broken link sends it again when the login is back.
    if (error.number == ServiceError::NotConnected || error.number == ServiceError::ConnectionLost) return;
    if (std::exchange(retryAhead_, true)) return;
    player().after(kRetryDelay, guarded(*this, [this] {
                       retryAhead_ = false;
                       sendWaitingChanges();
                   }));
}

Completion FriendChanges::takeCompletion(int serial) {
    auto done = completions_.extract(serial);
    return done ? std::move(done.mapped()) : Completion{};
}

WaitingFriendChanges FriendChanges::waitingChanges() const {
    return readList<WaitingFriendChanges>(kWaitingFriendChangesKey, "list of friend changes waiting for the server");
}

void FriendChanges::storeWaitingChanges(const WaitingFriendChanges& list) {
    storeList(kWaitingFriendChangesKey, list, list.changes.empty());
}

void FriendChanges::update(const WaitingFriendChange& change) {
    WaitingFriendChanges list = waitingChanges();
    const auto stored = std::ranges::find(list.changes, change.serial, &WaitingFriendChange::serial);
    if (stored == list.changes.end()) return;
    *stored = change;
    storeWaitingChanges(list);
}

void FriendChanges::storeSent(int serial, bool sent) {
    WaitingFriendChanges list = waitingChanges();
    if (markSent(list.changes, serial, sent)) storeWaitingChanges(list);
}

void FriendChanges::drop(int serial) {
    WaitingFriendChanges list = waitingChanges();
    std::erase_if(list.changes, [serial](const WaitingFriendChange& change) { return change.serial == serial; });
    storeWaitingChanges(list);
}

void FriendChanges::onAddFriendSuccess(Identifier by, const Completion& done) {
    const int invited = match::addSaturating(settings().getInt(keys::kFriendsInvited), 1);
    settings().setInt(keys::kFriendsInvited, invited);
    analytics().send("Friends Invited", {{"Number", invited}});
    analytics().send("Friend added via " + analyticsSuffix(by));
    complete(done, true);
}

void FriendChanges::getNewFriendDataInfo(const WaitingFriendChange& change) {
    const int serial = change.serial;
    backend().getAccountInfo(change.by, change.value,
                             forThisAccount([this, serial](const Result<backend::AccountInfo>& account) {
                                 // The answer to another look-up of the same add, sent again meanwhile, has settled it.
                                 const auto change = stored(serial);
                                 if (!change) return;
                                 if (!account && account.error().passesByTheNextLogin())
                                     return waitToSendAgain(*change, account.error());
                                 drop(serial);
                                 if (!account) return log().error("Error: Failed to get user data");
                                 onGetNewFriendDataSuccess(*account, change->key);
                             }));
}

/// What the add leads to is settled here, where its change stops waiting, so that a restart neither loses it nor
/// makes it twice.
void FriendChanges::onGetNewFriendDataSuccess(const backend::AccountInfo& account, const std::string& requestKey) {
    FriendsList& list = parts().friendsList;
    const std::string& id = account.playerId;
    const auto request = list.takeRequest(id);
    const bool answers = request || !requestKey.empty();
    SocialFriend* entry = list.find(id);
    const bool listed = entry != nullptr;
    if (!listed) {
        list.append({.titleDisplayName = account.displayName, .playFabID = id});
        entry = list.find(id);
    }
    // Adding someone who has asked, or who has this player on their list, answers them. One who is on this player's
    // own list alone, as after an add whose answer a restart cut off, is asked.
    const bool asked = answers || (listed && entry->confirmedByOther);
    if (entry) {
        entry->confirmedLocally = true;
        entry->confirmedByOther = asked;
    }
    // First, since the other side checks the list as soon as the request reaches it.
    list.updateFriendsDataOnServer();
    if (answers) {
        parts().firebaseHandler.addAcceptedToDB(id, request ? request->firebaseDataID : requestKey);
    } else if (!asked) {
        parts().firebaseHandler.addPotentialRequestToDB(id);
    }
    if (!listed) list.requestFriendData(id);
    list.sendFriendUpdateListenerForFriendID(id);
}

void FriendChanges::acceptFriendRequest(const std::string& playerID, const std::string& keyForData) {
    const SocialFriend* request = parts().friendsList.request(playerID);
    keep({.kind = Kind::Add, .value = playerID, .key = request ? request->firebaseDataID : keyForData}, {});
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
    if (sendRemote) parts().firebaseHandler.addRejectRequestToDB(playerID, "");
    removeFriendByPlayFabID(playerID, firebaseID);
}

void FriendChanges::addRejectedFriendID(const std::string& playerID, const std::string& key) {
    if (rejectedFriendIDs_.insert(playerID).second) removeFriendByPlayFabID(playerID, key);
}

void FriendChanges::removeFriendByPlayFabID(const std::string& playerID, const std::string& rejectionKey) {
    keep({.kind = Kind::Remove, .value = playerID, .key = rejectionKey}, {});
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
