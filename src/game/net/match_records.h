#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varlo::account {
struct SocialFriend;
}

namespace varlo::net {

/// The types of a private match. Any other number counts as a group.
inline constexpr int kOneOnOneMatch = 0;
inline constexpr int kGroupMatch = 1;

constexpr int seatsOfMatchType(int type) {
    return type == kOneOnOneMatch ? 2 : 4;
}

/// An invitation to a private match, as it travels through the cloud database.
struct MatchInviteJSON {
    std::string sendername;
    std::string senderid;
    std::string receiverid;
    int matchType = kOneOnOneMatch;
    std::string matchName;
    std::string matchPassword;
    std::string matchMembers;  ///< See `membersText`.
    std::string levelID;

    std::string toJson() const;
    /// Nothing for malformed text, or for a course that does not exist. Other absent members keep their defaults.
    static std::optional<MatchInviteJSON> fromJson(std::string_view json);
};

/// The private match that a player is in, kept on the backend for friends to find.
struct PrivateMatchInfoJSON {
    std::string name;
    std::string password;
    std::string levelid;
    int type = kOneOnOneMatch;
    std::vector<std::string> playerids;
    std::vector<std::string> playerNames;

    std::string toJson() const;
    /// As for an invitation.
    static std::optional<PrivateMatchInfoJSON> fromJson(std::string_view json);
};

/// As in "@ann, @bob".
std::string membersText(const std::vector<std::string>& names);
/// The display names in such a text, without their marks. A name that holds ", @" itself cannot be told from two.
std::vector<std::string> splitMembers(std::string_view members);
/// The backend ids, in the order of `friends`, of those who are among `members`.
std::vector<std::string> friendIdsAmong(const std::vector<std::string>& members,
                                        const std::vector<account::SocialFriend>& friends);

}  // namespace varlo::net
