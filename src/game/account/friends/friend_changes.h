#pragma once

#include <set>

#include "game/account/account_part.h"

namespace varlo::account {

/// Adding, accepting, rejecting and removing friends, and telling the other side of it.
class FriendChanges : public AccountPart {
public:
    using AccountPart::AccountPart;

    /// A name that nobody has is tried once more, as a player id.
    void addFriend(backend::Identifier by, const std::string& value, const Completion& done);
    /// The request stays, and its sender is not told, unless the add succeeds.
    void acceptFriendRequest(const std::string& playerID, const std::string& keyForData);
    void rejectFriendRequest(const std::string& playerID, const std::string& keyForData);
    void deleteFriend(const std::string& playerID, const std::string& firebaseID, bool sendRemote);

    /// The other side has rejected or removed this player, in the record of that key.
    void addRejectedFriendID(const std::string& playerID, const std::string& key);
    void forgetRejections() { rejectedFriendIDs_.clear(); }

private:
    void onAddFriendSuccess(backend::Identifier by, const std::string& value, const Completion& done);
    void onAddFriendFail(backend::Identifier by, const std::string& value, const Completion& done,
                         const ServiceError& error);
    void getNewFriendDataInfo(backend::Identifier by, const std::string& value);
    void onGetNewFriendDataSuccess(const backend::AccountInfo& account);
    void removeFriendByPlayFabID(const std::string& playerID, const std::string& rejectionKey);
    void onRemoveFriendSuccess(const std::string& playerID, const std::string& rejectionKey);

    /// Those whose rejection is being carried out.
    std::set<std::string> rejectedFriendIDs_;
};

}  // namespace varlo::account
