#pragma once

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
    void listMatch(const net::PrivateMatchInfoJSON& match);
};

}  // namespace varlo::account
