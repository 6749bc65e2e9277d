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
namespace {

constexpr const char* kRequestFailedPopup = "RoomRequestFailedPopup";

}  // namespace

void LobbyScreen::awake() {
    service<rooms::RoomService>().addListener(*this, *this);
}

void LobbyScreen::openLobby(bool isPrivate) {
    shell::showLoadingPanel(world(), guarded(*this, &LobbyScreen::onFailedToConnectToPhoton));
    networkManager->isPrivateMatch = isPrivate;
    networkManager->returnHomeOnDisconnect = false;
    networkManager->connectToPhoton();
}

void LobbyScreen::onLevelSelected(int position) {
    click();
    const std::string course{match::LevelInfo::courseIDs.at(position)};
    if (!checkRoomPrice(world(), course)) return;
    selectedLevelID = course;
    for (int each = 0; each < std::ssize(statusImages); ++each) statusImages[each]->setSelected(each == position);
}

bool LobbyScreen::beginRoomRequest() {
    if (!networkManager || !service<rooms::RoomService>().connected()) {
        onFailedToConnectToPhoton();
        return false;
    }
    shell::LoadingAnimatorController& overlay = shell::showLoadingOverlay(world());
    // The service has not answered in time, and a late answer would find nobody waiting for it.
    overlay.onFailCallback = guarded(*this, [this] {
        requestOverlay_ = {};
        showRoomRequestFailed("Can't make a room", "The game server did not answer in time. Please try again.");
    });
    requestOverlay_ = overlay.object();
    return true;
}

bool LobbyScreen::endRoomRequest() {
    if (!requestOverlay_) return false;
    destroy(*std::exchange(requestOverlay_, {}));
    return true;
}

void LobbyScreen::onCreateRoomFailed() {
    if (endRoomRequest()) showRoomRequestFailed("Can't make a room", "The room could not be made. Please try again.");
}

void LobbyScreen::onJoinRoomFailed() {
    if (endRoomRequest())
        showRoomRequestFailed("Game No Longer Exists", "The game you were trying to connect to no longer exists");
}

void LobbyScreen::onDisconnected() {
    if (endRoomRequest()) onFailedToConnectToPhoton();
}

void LobbyScreen::showRoomRequestFailed(const std::string& title, const std::string& message) {
    GameObject* popup = showErrorPopup(world(), title, message, guarded(*this, &LobbyScreen::hideRoomRequestFailed));
    if (popup) popup->setName(kRequestFailedPopup);
}

void LobbyScreen::hideRoomRequestFailed() {
    if (GameObject* popup = world().find(kRequestFailedPopup)) destroy(*popup);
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
