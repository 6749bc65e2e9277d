#pragma once

#include <string>

#include "engine/core/ref.h"

namespace varlo::match {
class LevelCurve;
}

namespace varlo::account {

/// One entry of the friends list.
struct SocialFriend {
    std::string titleDisplayName;
    std::string playFabID;
    /// Empty until the friend's data has arrived. Show it through `PictureCatalogue::image`.
    std::string profilePicName;
    /// The key of the friend's request, on an entry that was made from one.
    std::string firebaseDataID;
    int numberOfGamesPlayed = 0;
    int numberOfPoints = 0;
    /// The friend counts this player as a friend.
    bool confirmedByOther = false;
    /// This player has the friend on its backend list.
    bool confirmedLocally = false;

    bool isMutual() const { return confirmedByOther && confirmedLocally; }
    /// A request that this player has yet to answer.
    bool isIncoming() const { return confirmedByOther && !confirmedLocally; }
    int getLevel(const match::LevelCurve& curve) const;
    /// The order of the list: by name, or id for want of one, as the device's language sorts them.
    int CompareTo(const SocialFriend* other) const;
};

class FriendsUpdateListener {
public:
    /// `friendID` may be empty.
    virtual void OnFriendStatusChanged(const std::string& friendID) = 0;

protected:
    ~FriendsUpdateListener() = default;
};

/// Holds one listener for as long as it lives. A screen assigns `this` to it, or `nullptr`.
class FriendsListenerSlot {
public:
    FriendsListenerSlot(std::nullptr_t = nullptr) {}
    template <class Screen>
    FriendsListenerSlot(Screen* screen) : life_(screen), listener_(screen) {}

    FriendsUpdateListener* get() const { return life_ ? listener_ : nullptr; }

private:
    Ref<const Referable> life_;
    FriendsUpdateListener* listener_ = nullptr;
};

}  // namespace varlo::account
