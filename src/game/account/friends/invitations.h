#pragma once

#include <optional>

#include "game/account/account_part.h"
#include "game/net/match_records.h"

namespace varlo::account {

/// Private matches between friends: the record of the one that the player is in, and invitations to and from others.
class Invitations : public AccountPart {
public:
    using AccountPart::AccountPart;

    void updateCurrentMatchInformation(bool isInProgress, const net::PrivateMatchInfoJSON& match,
                                       const Completion& done);
    void eraseCurrentMatchInformation();
    void handleFirebaseNewGameReceived(const std::string& json);
    /// For working on the popup's looks.
    void testJoinGamePanel() {
        showJoinGamePanel({.sendername = "ann", .matchMembers = "@ann, @bob", .levelID = "Road"});
    }

    void getFriendsGameInfo();
    /// Fills `entry`, and offers the friend's running match to the screen when it includes this player.
    void extractDataForFriend(const backend::UserData& data, SocialFriend& entry);

private:
    void sendMatchInvitationToPlayerID(const std::string& invitedID, const net::PrivateMatchInfoJSON& match);
    void showJoinGamePanel(const net::MatchInviteJSON& invitation);
    /// The friend's match that includes this player, when its record names one.
    std::optional<net::PrivateMatchInfoJSON> runningMatchOf(const backend::UserData& data, const std::string& friendID);
    /// Offers the screen's list what that friend's record names now, or that it names no match of this player's.
    void listMatch(const std::string& friendID, const std::optional<net::PrivateMatchInfoJSON>& match);
};

}  // namespace varlo::account
