#pragma once

#include <map>
#include <optional>
#include <set>

#include "game/account/account_part.h"
#include "game/account/friends/waiting_friend_changes.h"

namespace varlo::account {

/// Adding, accepting, rejecting and removing friends, and telling the other side of it.
///
/// Each add and removal is kept on the device before it is sent, and sent again while the server cannot be reached or
/// refuses it for the moment, also after a restart, until the server has answered it for good: what a player did is
/// not lost to a break. From when it leaves it counts as possibly taken until an answer says otherwise, so that the
/// repeat of an add that a restart cut off is taken for the success that it is. Only an add whose outcome the player
/// is waiting to read is refused aloud instead.
class FriendChanges : public AccountPart {
public:
    using AccountPart::AccountPart;

    /// A name that nobody has is tried once more, as a player id. With a completion, which shows the outcome, an add
    /// that cannot be sent now is refused, and the player may try again; one whose answer a broken link cut off, and
    /// so may have been taken, is kept and counts as taken. Without one, it is kept until the server takes it.
    void addFriend(backend::Identifier by, const std::string& value, const Completion& done);
    /// The request stays, and its sender is not told, unless the add succeeds.
    void acceptFriendRequest(const std::string& playerID, const std::string& keyForData);
    /// After each login and each return of the link.
    void sendWaitingChanges();
    /// An add of that player is waiting to be taken, as an acceptance may be.
    bool isAdding(const std::string& playerID) const;
    void rejectFriendRequest(const std::string& playerID, const std::string& keyForData);
    void deleteFriend(const std::string& playerID, const std::string& firebaseID, bool sendRemote);

    /// The other side has rejected or removed this player, in the record of that key.
    void addRejectedFriendID(const std::string& playerID, const std::string& key);
    void forgetRejections() { rejectedFriendIDs_.clear(); }

private:
    void onAddFriendSuccess(backend::Identifier by, const Completion& done);
    void keep(WaitingFriendChange change, const Completion& done);
    void send(const WaitingFriendChange& change);
    /// The change of that serial, when it is still waiting for this account.
    std::optional<WaitingFriendChange> stored(int serial) const;
    /// The same, once it is no longer in flight.
    std::optional<WaitingFriendChange> answered(int serial);
    /// A `repeat` was stored as possibly taken before it left.
    void onAddAnswered(int serial, bool repeat, const Result<>& added);
    void onAdded(const WaitingFriendChange& change, const Result<>& added);
    void onRemoveAnswered(int serial, bool repeat, const Result<>& removal);
    void waitToSendAgain(WaitingFriendChange change, const ServiceError& error);
    Completion takeCompletion(int serial);
    WaitingFriendChanges waitingChanges() const;
    void storeWaitingChanges(const WaitingFriendChanges& list);
    void update(const WaitingFriendChange& change);
    void storeSent(int serial, bool sent);
    void drop(int serial);
    void getNewFriendDataInfo(const WaitingFriendChange& change);
    /// `requestKey` is that of the request that the add accepts, if any.
    void onGetNewFriendDataSuccess(const backend::AccountInfo& account, const std::string& requestKey);
    void removeFriendByPlayFabID(const std::string& playerID, const std::string& rejectionKey);
    void onRemoveFriendSuccess(const std::string& playerID, const std::string& rejectionKey);

    /// Those whose rejection is being carried out.
    std::set<std::string> rejectedFriendIDs_;
    /// Of the adds made in this run, by serial, until their first answer.
    std::map<int, Completion> completions_;
    /// Serials of the waiting changes that have left and not been answered.
    std::set<int> changesInFlight_;
    bool retryAhead_ = false;
};

}  // namespace varlo::account
