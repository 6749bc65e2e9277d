/*
 * Derives a friend's level from its points and compares entries by display name, or by id when the
 * name is empty.
 */
#include "game/account/friends/social_friend.h"

#include "game/account/names.h"
#include "game/match/records/level_curve.h"

namespace varlo::account {

int SocialFriend::getLevel(const match::LevelCurve& curve) const {
    return curve.getLevelFromPoints(numberOfPoints);
}

int SocialFriend::CompareTo(const SocialFriend* other) const {
    const auto keyOf = [](const SocialFriend& entry) -> const std::string& {
        return entry.titleDisplayName.empty() ? entry.playFabID : entry.titleDisplayName;
    };
    // Null gives 1, placing this entry after it.
    return other ? collate(keyOf(*this), keyOf(*other)) : 1;
}

}  // namespace varlo::account
