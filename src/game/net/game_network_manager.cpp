/*
 * Gives the game one object through which to run an online match. Many of its methods hand on to
 * the members of `parts_`; what stays here is shared state, such as whose turn it is, the course,
 * the cost and the screens' callbacks. News goes out through `parts_->events` and `parts_->poses`,
 * and incoming events enter at `OnEvent`. From `start` on the object outlives scene changes, until
 * a scene loads that is neither the colour selection nor the course in `levelID`.
 */
#include "game/net/game_network_manager.h"

#include "game/bots/ai_controller.h"
#include "game/match/game_controller.h"
#include "game/net/network_parts.h"
#include "game/scene_names.h"

namespace varlo::net {

GameNetworkManager& GameNetworkManager::create(World& world) {
    return world.instantiate(kTemplate).setName(kObjectName).require<GameNetworkManager>();
}

GameNetworkManager::GameNetworkManager() : parts_(new NetworkParts{*this}) {}

GameNetworkManager::~GameNetworkManager() = default;

void GameNetworkManager::awake() {
    parts_->bots.fillBotNames();
}

void GameNetworkManager::start() {
    object().keepAcrossScenes();
    // Not sooner: the end of the last manager's connection is reported just before this, and is not this one's.
    parts_->connection.listen();
    // `levelID` is read when a scene loads, not when the handler is set, so a course chosen after
    // `start` counts. Listening stops before the destruction, so that later reports don't reach a
    // manager on its way out.
    world().onSceneLoaded(*this, [this](const std::string& scene) {
        if (scene == scenes::kColorSelection || scene == scenes::match(levelID)) return;
        parts_->connection.stopListening();
        destroy(object());
    });
}

void GameNetworkManager::onDestroy() {
    parts_->roster.destroyRecords();
}

void GameNetworkManager::connectToPhoton(const ConnectedCallback& callback) {
    parts_->connection.connect(callback);
}

void GameNetworkManager::joinRandomInternetMatch(int seats, const std::string& courseID, int cost) {
    isPrivateMatch = false;
    // This also decides in which match scene the manager survives, so it must be set before that
    // scene loads.
    levelID = courseID;
    roomCost = cost;
    parts_->connection.joinRandomRoom(seats);
}

void GameNetworkManager::startInternetMatch(bool isPublic, int seats, int /*type*/, const std::string& password,
                                            const std::string& roomName, const std::string& courseID, int cost,
                                            CreateMatchCallback callback) {
    isPrivateMatch = !isPublic;
    levelID = courseID;
    roomCost = cost;
    parts_->connection.createRoom(seats, roomName, password, std::move(callback));
}

void GameNetworkManager::startPublicInternetMatch(int seats, int cost) {
    // The course is whatever `levelID` already holds, so it must have been chosen before this
    // call.
    startInternetMatch(true, seats, 0, "", "", levelID, cost, nullptr);
}

void GameNetworkManager::joinSpecificInternetMatch(bool /*isPublic*/, int /*seats*/, const std::string& password,
                                                   const std::string& courseID, const std::string& roomName, int cost) {
    isPrivateMatch = true;
    levelID = courseID;
    roomCost = cost;
    parts_->connection.joinRoom(roomName, password);
}

std::shared_ptr<RoomWaiter> GameNetworkManager::awaitRoom(std::function<void(RoomWaiter::Refusal)> onRefused) {
    return parts_->connection.await(std::move(onRefused));
}

void GameNetworkManager::abandonRoomRequest(RoomWaiter& waiter) {
    parts_->connection.abandon(waiter);
}

void GameNetworkManager::leavePhotonUnityRoom() {
    // Set first, so that the flag already stands when the disconnection is reported.
    didDisconnectOnPurpose = true;
    service<rooms::RoomService>().disconnect();
}

void GameNetworkManager::OnDisconnectedFromPhoton() {
    // A waiting solo start replaces the usual exit, and the manager is not destroyed from here.
    // The exchange empties the member before the call, so the callback runs once and a later
    // disconnection goes on to `destroyAndGoToNewScene`.
    if (const auto startSolo = std::exchange(startSoloFromLobbyCallback, {})) {
        singlePlayerStartedFromLobby = true;
        return startSolo();
    }
    destroyAndGoToNewScene();
}

void GameNetworkManager::destroyAndGoToNewScene() {
    parts_->lifecycle.destroyAndGoToNewScene();
}

void GameNetworkManager::destroyActiveNetworkManager() {
    parts_->lifecycle.destroyActiveNetworkManager();
}

void GameNetworkManager::OnGameControllerReady() {
    parts_->lifecycle.OnGameControllerReady();
}

int GameNetworkManager::feeKeptOnOwnLeave() const {
    return parts_->lifecycle.feeKeptOnOwnLeave();
}

void GameNetworkManager::onPayForRoomCompleted(bool success) {
    parts_->lifecycle.onPayForRoomCompleted(success);
}

void GameNetworkManager::HandlePlayerWonMsg(int winner) {
    parts_->lifecycle.HandlePlayerWonMsg(winner);
}

void GameNetworkManager::setNewPlayerPosition(int seat) {
    if (parts_->phase != MatchPhase::Playing) return;
    // The master that ends a silent device's turn only follows the balls, and has no word on where they lie.
    if (localController->simulatesShot()) parts_->poses.sendEveryBall();
    // Sent after the balls, so that their resting places go out ahead of the turn that starts from
    // them.
    parts_->events.send(UpdateCurrentPlayerMsg{seat});
}

void GameNetworkManager::handOverSilentTurn(int seat) {
    if (parts_->phase == MatchPhase::Playing) parts_->events.handOverSilentTurn(seat);
}

bool GameNetworkManager::handsOnSilentTurns() const {
    return parts_->events.handerOfSilentTurns() == service<rooms::RoomService>().localPlayerId();
}

void GameNetworkManager::UpdateCurrentPlayer(int seat) {
    // The seat is noted even while there is no controller; `onPlayerReady` can then start the turn
    // from `currentPlayer`.
    currentPlayer = seat;
    if (!localController) return;
    parts_->poses.forgetLastPoses();
    localController->stopStopWatch(seat);
    OnUpdateCurrentPlayerInGame();
}

void GameNetworkManager::OnUpdateCurrentPlayerInGame() {
    // `localController` must exist by now, so `onPlayerReady` may be called only once it does. The
    // controller hears of the turn first, and a bot in that seat starts afterwards.
    localController->setIsNewUsersTurn(currentPlayer);
    if (const auto& bot = participant(currentPlayer).aiController) bot->startBotTurn();
}

void GameNetworkManager::onPlayerReady() {
    playerReady = true;
    OnUpdateCurrentPlayerInGame();
}

void GameNetworkManager::OnUpdatePlayerCountInGame() {
    // The seat added is the last one. With three seats, a device whose player sits in seat 0 or 1
    // adds seat 2, while the device of seat 2 skips it as its own.
    if (seatCount() != localPlayerPosition + 1) localController->addPlayer(seatCount() - 1);
    // The device that has control passes on its clock, or 0 when no turn is being timed.
    if (localController->hasControl)
        parts_->events.raise(SyncStopWatchMsg{parts_->panels.timeOfRunningTurn().value_or(0)});
}

void GameNetworkManager::OnEvent(uint8_t code, const rooms::Value& content, int sender) {
    // An event can still arrive once the object is marked for destruction, and must not act on it
    // then.
    if (!object().doomed()) parts_->events.receive(code, content, sender);
}

double GameNetworkManager::lastHeardFrom(int seat) const {
    return parts_->events.lastHeardFrom(participant(seat).photonPlayerID);
}

void GameNetworkManager::setColorSelectionSceneLoaded() {
    parts_->events.setColorSelectionSceneLoaded();
}

void GameNetworkManager::sendBallPositionUpdate(int playerID, const Vec3& position, const Quat& rotation, bool force) {
    parts_->poses.sendBall({playerID, position, rotation}, force);
}

void GameNetworkManager::sendMalletPositionUpdate(int playerID, const Vec3& position, const Quat& rotation,
                                                  bool force) {
    parts_->poses.sendMallet({playerID, position, rotation}, force);
}

void GameNetworkManager::sendSwingMessage(int seat) {
    parts_->events.raise(SwingMsg{{seat}});
}

void GameNetworkManager::sendPlayerCompletion(int seat, int progress) {
    parts_->events.send(PlayerWicketCompletionMsg{seat, progress});
}

void GameNetworkManager::sendGameWonMessage(int winner) {
    parts_->events.send(GameWonMsg{winner});
}

void GameNetworkManager::sendAttackInfo(int seat, const Vec3& position, float rotation, int attackType, int attackID) {
    // The message has the rotation last, unlike the parameters here.
    parts_->events.send(AttackPlacedMsg{seat, position, attackType, attackID, rotation});
}

void GameNetworkManager::sendAttackSetOffMessage(const std::string& objectName) {
    if (!service<rooms::RoomService>().offlineMode()) parts_->events.send(AttackSetOffMsg{objectName});
}

void GameNetworkManager::sendHideEmbedMessage(int seat) {
    parts_->events.send(HideEmbedMsg{{seat}});
}

void GameNetworkManager::sendSledgeHammerAttackMessageForBot(int target, int botSeat) {
    // This message names the target first and the bot second, the reverse of the boot's below.
    // Both are plain integers, so the compiler would not notice a swap.
    parts_->events.send(SledgeHammerAttackMsg{target, botSeat});
}

void GameNetworkManager::sendBootAttackMessageForBot(int target, int botSeat) {
    parts_->events.send(BootAttackEnabledMsg{botSeat, target});
}

void GameNetworkManager::sendHideBootAttackMsgForBot(int botSeat) {
    parts_->events.raise(HideBootAttackMsg{{botSeat}});
}

void GameNetworkManager::sendChatMessage(bool isEmoji, int group, int index) {
    // The local player's chat goes the way of a bot's, with their own seat, so both leave as the
    // same kind of message.
    sendChatMessageForBot(localPlayerPosition, isEmoji, group, index);
}

void GameNetworkManager::sendChatMessageForBot(int botSeat, bool isEmoji, int group, int index) {
    parts_->events.send(ChatMsg{botSeat, isEmoji ? ChatMsg::kEmoji : ChatMsg::kText, group, index});
}

void GameNetworkManager::sendHideChatMessageForBot(int botSeat) {
    parts_->events.send(HideChatMsg{{botSeat}});
}

void GameNetworkManager::sendRemoteProfileInfo() {
    parts_->roster.sendRemoteProfileInfo();
}

void GameNetworkManager::sendRemoteColorTakenEvent(int color) {
    parts_->events.send(ColorTakenEvent{localPlayerPosition, color});
}

void GameNetworkManager::sendStartCountdownMsg() {
    parts_->events.raise(StartCountdownMsg{});
}

void GameNetworkManager::sendStopCountdownMsg() {
    parts_->events.raise(StopCountdownMsg{});
}

void GameNetworkManager::sendStartGameMessage() {
    parts_->handshake.sendStartGameMessage();
}

void GameNetworkManager::sendMessageConfirmed() {
    parts_->events.raise(ConfirmLastMsg{});
}

void GameNetworkManager::cleanRoomCache() {
    service<rooms::RoomService>().raiseEvent(0, 0, {.caching = rooms::Caching::Remove, .masterOnly = true});
}

void GameNetworkManager::onColorSelected(int color, std::function<void(int seat)> callback) {
    // Stored before the colour is asked for, so that an answer that comes at once already finds
    // it.
    colorFinalizedCallback = std::move(callback);
    parts_->colors.onColorSelected(color);
}

void GameNetworkManager::onColorConfirmed(int color) {
    parts_->colors.onColorConfirmed(color);
}

void GameNetworkManager::onBotColorSelected(int color, int botSeat) {
    parts_->events.apply(ColorTakenEvent{botSeat, color});
}

int GameNetworkManager::colorTakenByIndex(int color) const {
    for (int seat = 0; seat < seatCount(); ++seat)
        if (participant(seat).selectedColor == color) return seat;
    // No seat has the colour; otherwise the lowest seat that has it was returned above.
    return -1;
}

std::string GameNetworkManager::colorDescriptorForIndex(int color) {
    return std::string{match::isColor(color) ? match::colorName(color) : "Green"};
}

void GameNetworkManager::clearAllColorSelectionCallbacks() {
    // The manager goes on into the match scene, while these may refer to objects of the colour
    // selection, so they must be dropped before those objects go.
    colorFinalizedCallback = nullptr;
    profileInfoUpdateCallback = nullptr;
    playerDisconnectedCallback = nullptr;
}

void GameNetworkManager::addBot() {
    parts_->bots.addBot();
}

void GameNetworkManager::removeBot(const Ref<match::BasePlayer>& bot) {
    parts_->bots.removeBot(bot);
}

void GameNetworkManager::removeBotAfterTime(float delay, const Ref<match::BasePlayer>& bot) {
    // The lambda holds its own copy of the reference, since the caller's may be gone when the
    // delay ends.
    after(delay, [this, bot] { removeBot(bot); });
}

void GameNetworkManager::removeAllBots() {
    parts_->bots.removeAllBots();
}

void GameNetworkManager::clearBotNames() {
    parts_->bots.clearBotNames();
}

void GameNetworkManager::addDummyPlayer() {
    parts_->bots.addBot("Dummy");
}

std::string GameNetworkManager::getIdentifierInfoForPosition(int seat) const {
    return parts_->panels.getIdentifierInfoForPosition(seat);
}

void GameNetworkManager::updateLocalUserPointsInfo() {
    parts_->panels.updateLocalUserPointsInfo();
}

}  // namespace varlo::net
