#include "game/net/popups/join_game_panel_handler.h"

#include "engine/core/analytics.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/ui/rect.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "game/account/player_handler.h"
#include "game/match/game_controller.h"
#include "game/match/records/level_info.h"
#include "game/net/game_network_manager.h"
#include "game/net/lobby/match_list.h"
#include "game/net/lobby/room_request_wait.h"
#include "game/net/pregame/color_selection_handler.h"
#include "game/scene_names.h"

namespace varlo::net {
namespace {

/// What the card grows by for the line that warns of leaving a match.
constexpr float kLeavingLineRoom = 72;

/// A match or a pre-game room cannot run without its manager, and stays behind the popup as a still picture.
void haltScene(World& world) {
    if (auto* room = ColorSelectionHandler::find(world)) room->object().setActive(false);
    if (auto* game = match::GameController::find(world)) {
        game->gameInPlay = false;
        game->object().setActive(false);
    }
}

}  // namespace

void JoinGamePanelHandler::awake() {
    service<rooms::RoomService>().addListener(*this, *this);
    roomWait_ = object().add<RoomRequestWait>();
    roomWait_->onFailureRead = guarded(*this, [this](RoomRequestWait::Failure /*failure*/) {
        stopTrying();
        close();
    });
}

void JoinGamePanelHandler::setGameInfo(const std::string& names, const std::string& matchName,
                                       const std::string& matchPassword, const std::string& matchTypeString,
                                       const std::string& levelID) {
    service<Analytics>().send("Active Game Panel Shown");
    matchInfo = {.name = matchName,
                 .password = matchPassword,
                 .levelid = levelID,
                 .type = parseInt(matchTypeString).value_or(kOneOnOneMatch),
                 .playerNames = splitMembers(names)};
    if (const auto* player = account::PlayerHandler::find(world()))
        matchInfo.playerids = friendIdsAmong(matchInfo.playerNames, player->friends);

    playersText->setText(names);
    priceText->setNumber(match::LevelInfo::roomPriceOf(levelID));
    courseText->setText(describeMatch(matchInfo));
    coursePicture->setPicture(match::LevelInfo::isCourse(levelID) ? "Courses/" + levelID : "");
    warnOfLeaving();
}

void JoinGamePanelHandler::setInviter(const std::string& name) {
    inviterText->setText(fmt::format("@{} invites you to play", name));
}

/// Join now takes the player out of the match on this screen, and with it a fee that a leave of their own forfeits.
void JoinGamePanelHandler::warnOfLeaving() {
    const auto* game = match::GameController::find(world());
    if (!game || !game->gameInPlay) return;
    const auto* manager = GameNetworkManager::find(world());
    const int fee = manager ? manager->feeKeptOnOwnLeave() : 0;
    leavingText->setText(fee > 0
                             ? fmt::format("Joining leaves the match you are playing, and its fee of {} coins.", fee)
                             : "Joining leaves the match you are playing.");
    leavingText->object().setActive(true);
    ui::Rect& room = ui::rectOf(*card);
    room.setHeight(room.height() + kLeavingLineRoom);
}

void JoinGamePanelHandler::onJoinNowPressed() {
    if (joinOnDisconnect_ || tryingToJoinGame) return;
    service<Analytics>().send("Join Now Pressed");
    // Earlier in this frame the screen below was sent on, to the match that its room started, say; the popup goes with
    // it, and could not see the join through. The tap comes too late, and the player stays where that screen leads.
    if (world().sceneLoadPending()) return;
    if (!checkRoomPrice(world(), matchInfo.levelid)) return;
    if (auto* old = GameNetworkManager::find(world())) {
        old->returnHomeOnDisconnect = false;
        old->didDisconnectOnPurpose = true;
    }
    auto& rooms = service<rooms::RoomService>();
    if (!rooms.connected()) return loadGame();
    joinOnDisconnect_ = true;
    rooms.disconnect();
}

void JoinGamePanelHandler::onDisconnected() {
    log().info("Disconnected from photon");
    if (std::exchange(joinOnDisconnect_, false)) loadGame();
}

void JoinGamePanelHandler::loadGame() {
    if (auto* old = GameNetworkManager::find(world())) {
        old->destroyActiveNetworkManager();
        haltScene(world());
        strandedScreen_ = true;
    }
    auto& manager = GameNetworkManager::create(world());
    manager.returnHomeOnDisconnect = false;
    manager.levelID = matchInfo.levelid;
    ownManager_ = manager;
    tryingToJoinGame = true;
    roomWait_->begin(RoomRequestWait::Request::JoinRoom, manager);
    manager.connectToPhoton(guarded(*this, &JoinGamePanelHandler::onConnectedToPhoton));
}

void JoinGamePanelHandler::onConnectedToPhoton(GameNetworkManager& networkManager) {
    checkRoomPrice(world(), matchInfo.levelid) ? joinPrivateMatch(networkManager, matchInfo) : stopTrying();
}

void JoinGamePanelHandler::stopTrying() {
    tryingToJoinGame = false;
    roomWait_->end();
    // Left in place, it would be taken for the manager of the next solo match.
    if (ownManager_) {
        ownManager_->leavePhotonUnityRoom();
        ownManager_->destroyActiveNetworkManager();
    }
}

void JoinGamePanelHandler::onJoinLaterPressed() {
    service<Analytics>().send("Join Later Pressed");
    stopTrying();
    close();
}

void JoinGamePanelHandler::close() {
    destroy(object());
    if (!strandedScreen_) return;
    // A lobby can start afresh, but a room that was left for this invitation is gone.
    const std::string& scene = world().sceneName();
    const bool inLobby = scene == scenes::kPublicLobby || scene == scenes::kPrivateLobby;
    world().loadScene(inLobby ? scene : scenes::kHome);
}

}  // namespace varlo::net
