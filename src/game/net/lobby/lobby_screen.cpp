/*
 * Opens the connection behind a loading panel, keeps the picked course, and checks the connection
 * before a lobby makes a room request. A request begins its wait here, and its failure comes back
 * through the same wait once the player has read it. A lost connection or a full service ends at
 * the home scene, while other failures leave the player in the lobby.
 */
#include "game/net/lobby/lobby_screen.h"

#include "engine/core/analytics.h"
#include "engine/core/library.h"
#include "game/match/records/level_info.h"
#include "game/net/game_network_manager.h"
#include "game/net/lobby/match_list.h"
#include "game/net/popups/error_popup.h"
#include "game/scene_names.h"
#include "game/shell/loading/loading_animator_controller.h"
#include "game/shell/sound/sounds_controller.h"
#include "game/shell/startup/last_scene_type.h"
#include "game/shell/widgets/course_card.h"
#include "services/rooms/room_service.h"

namespace varlo::net {

void LobbyScreen::awake() {
    roomWait_ = object().add<RoomRequestWait>();
    // The call through this member pointer is virtual, so a lobby that overrides the handler gets
    // the failure first.
    roomWait_->onFailureRead = guarded(*this, &LobbyScreen::onRoomRequestFailed);
}

void LobbyScreen::onRoomRequestFailed(RoomRequestWait::Failure failure) {
    // Without a connection the lobby can do nothing more.
    using Failure = RoomRequestWait::Failure;
    if (failure == Failure::ConnectionLost || failure == Failure::NoPlace) onOkayOnConnectionFailedPressed();
}

void LobbyScreen::openLobby(bool isPrivate) {
    shell::showLoadingPanel(world(), guarded(*this, &LobbyScreen::onFailedToConnectToPhoton));
    networkManager->isPrivateMatch = isPrivate;
    // This screen shows its own popup and loads the home scene itself. The flag and the listener
    // are set before connecting, so that they are in place for whatever the attempt brings.
    networkManager->returnHomeOnDisconnect = false;
    service<rooms::RoomService>().addListener(*this, *this);
    networkManager->connectToPhoton();
}

void LobbyScreen::onServiceFull(const std::string& reason) {
    service<rooms::RoomService>().removeListener(*this);
    shell::removeLoadingPanel(world());
    showErrorPopup(world(), "Can't connect", reason + ".",
                   guarded(*this, &LobbyScreen::onOkayOnConnectionFailedPressed));
}

void LobbyScreen::onLevelSelected(int position) {
    click();
    const std::string course{match::LevelInfo::courseIDs.at(position)};
    // Returning here leaves the earlier pick and its highlight as they were.
    if (!checkRoomPrice(world(), course)) return;
    selectedLevelID = course;
    for (int each = 0; each < std::ssize(statusImages); ++each) statusImages[each]->setSelected(each == position);
}

bool LobbyScreen::beginRoomRequest(RoomRequestWait::Request request) {
    // Checked before the wait begins, so a refused request leaves no wait running. A caller makes
    // its request only after true.
    if (!networkManager || !service<rooms::RoomService>().connected()) {
        onFailedToConnectToPhoton();
        return false;
    }
    roomWait_->begin(request, *networkManager);
    return true;
}

void LobbyScreen::onOkayOnConnectionFailedPressed() {
    world().loadScene(scenes::kHome);
}

void LobbyScreen::getCoinsPressed() {
    click();
    shell::openStoreOnCoins(world());
}

void LobbyScreen::click() const {
    shell::playSound(world(), &shell::SoundsController::playButtonTouch);
}

void LobbyScreen::leaveForFirstScene(const std::string& analyticsEvent) const {
    click();
    service<Analytics>().send(analyticsEvent);
    world().loadScene(world().library().firstScene());
}

}  // namespace varlo::net
