#pragma once

#include <string>
#include <vector>

#include "game/account/friends/social_friend.h"
#include "game/net/lobby/lobby_screen.h"
#include "game/net/match_records.h"

namespace varlo::account {
class FriendCell;
class PlayerHandler;
}  // namespace varlo::account

namespace varlo::net {

class MatchList;

/// The private lobby, on the object "InputHandler" of its scene: a course, up to three friends to invite, and the
/// matches that friends are running.
class OneOnOneLobbyInputHandler final : public LobbyScreen, public account::FriendsUpdateListener {
public:
    static constexpr const char* kObjectName = "InputHandler";

    void onCellSelected(const std::string& friendID);
    void onNextPressed();
    void onLoadAddFriendPressed();
    void onBackButtonPressed();
    void showNoFriendSelectedPopup() { noFriendSelectedPopup->setActive(true); }
    void hideNoFriendSelectedPopup() { noFriendSelectedPopup->setActive(false); }
    void OnFriendStatusChanged(const std::string& friendID) override;

    void onActiveMatchesPressed();
    void addMatch(const std::vector<std::string>& playerList, const std::vector<std::string>& playerids,
                  const std::string& matchName, const std::string& levelID, const std::string& password, int type);
    void onJoinGamePressed();
    void onNoThanksPressedFromGamesInPlay();

    Ref<GameObject> GamesInPlayPanel;
    Ref<MatchList> gamesInPlay;
    /// The scrolling content that holds the friend cells.
    Ref<GameObject> FriendsScrollView;
    Ref<GameObject> noFriendsNote;
    /// Asks for a friend to invite, as the lobby asks for a course.
    Ref<GameObject> noFriendSelectedPopup;
    /// Backend ids, in the order chosen.
    std::vector<std::string> selectedPlayerIDs;

private:
    /// Who a room was made for, taken at the press of Next: the room, its record and the invitations all follow it,
    /// whatever happens to the choice while the room is made.
    struct Guests {
        std::vector<std::string> ids;
        std::vector<std::string> names;
        int type = kOneOnOneMatch;
    };

    void start() override;
    void onRoomRequestFailed(RoomRequestWait::Failure failure) override;

    void addPlayerFriends();
    void createMatchWithFriends(Guests guests);
    void onPrivateInternetMatchCreated(bool success, const std::string& matchName, const std::string& matchPassword);
    /// The chosen friends who are still friends, and the match type of that many.
    Guests chosenGuests(const account::PlayerHandler& player) const;

    std::vector<Ref<account::FriendCell>> friendCells_;
    Guests guests_;
};

}  // namespace varlo::net
