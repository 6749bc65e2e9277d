#pragma once

#include "game/net/lobby/lobby_screen.h"

namespace varlo::net {

/// The public lobby: a course and a number of seats, and then any room that fits.
class PublicLobbyInputHandler final : public LobbyScreen {
public:
    void onSelectedPlayType(bool isOneOnOne);
    void onBackButtonPressed() { leaveForFirstScene("Public Left Lobby No Game"); }

private:
    void start() override;
};

}  // namespace varlo::net
