#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "game/net/lobby/room_request_wait.h"
#include "services/rooms/room_service.h"

namespace varlo::shell {
class CourseCard;
}

namespace varlo::net {

class GameNetworkManager;

/// What the two lobbies have in common: a connection, the courses to pick from, and their popups.
class LobbyScreen : public Component, private rooms::RoomListener {
public:
    /// Takes the index in the course table. A course that the player cannot afford is not picked.
    void onLevelSelected(int position);
    void showNoLevelSelectedPopup() { noLevelSelectedPopup->setActive(true); }
    void hideNoLevelSelectedPopup() { noLevelSelectedPopup->setActive(false); }
    void onFailedToConnectToPhoton() { connectionFailedPopup->setActive(true); }
    void onOkayOnConnectionFailedPressed();
    void getCoinsPressed();

    Ref<GameNetworkManager> networkManager;
    Ref<GameObject> noLevelSelectedPopup;
    Ref<GameObject> connectionFailedPopup;
    std::vector<Ref<shell::CourseCard>> statusImages;
    /// Empty until a course is picked.
    std::string selectedLevelID;

protected:
    /// Covers the screen until the connection stands.
    void openLobby(bool isPrivate);
    /// Covers the screen for a room request, until the room's screen loads or the request fails. False, with the popup
    /// that says so, when the connection has gone.
    bool beginRoomRequest(RoomRequestWait::Request request);
    /// Once the player has read why a room request failed.
    virtual void onRoomRequestFailed(RoomRequestWait::Failure failure);
    void click() const;
    void leaveForFirstScene(const std::string& analyticsEvent) const;

private:
    void awake() override;
    /// The server was reached and has no place: the player reads why, and when to come back, at once.
    void onServiceFull(const std::string& reason) override;

    Ref<RoomRequestWait> roomWait_;
};

}  // namespace varlo::net
