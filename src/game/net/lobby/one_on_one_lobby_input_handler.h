#pragma once

#include <string>
#include <vector>

#include "game/account/friends/social_friend.h"
#include "game/net/lobby/lobby_screen.h"

namespace varlo::account {
class FriendCell;
}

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
    /// Backend ids, in the order chosen.
    std::vector<std::string> selectedPlayerIDs;

private:
    void start() override;

    void addPlayerFriends();
    void createMatchWithFriends();
    void onPrivateInternetMatchCreated(bool success, const std::string& matchName, const std::string& matchPassword);
    int getMaxPlayers() const;
    int getRequestDomain() const;

    std::vector<Ref<account::FriendCell>> friendCells_;
};

}  // namespace varlo::net
