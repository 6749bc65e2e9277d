/*
 * Runs a match on one device by passing calls from the network, the buttons and the balls to seven
 * collaborators, which reach each other and the shared match state through this controller. The
 * code kept here is the set-up, the per-step calls and the roster look-ups. Set-up comes in two
 * steps: awake() sets the update rate, gravity and camera angle, then start() finds the network
 * manager and readies the scene. The roster belongs to that manager; without one the steps do
 * nothing and the look-ups answer with 0 or null.
 */
#include "game/match/game_controller.h"

#include "engine/device/platform.h"
#include "engine/physics/physics.h"
#include "engine/render/pictures.h"
#include "game/account/player_handler.h"
#include "game/match/attacks/attacks.h"
#include "game/match/attacks/placement.h"
#include "game/match/camera/camera_controller.h"
#include "game/match/control/hit_pointer_controller.h"
#include "game/match/control/scoring.h"
#include "game/match/control/seats.h"
#include "game/match/control/stroke.h"
#include "game/match/control/turns.h"
#include "game/match/display/match_display.h"
#include "game/match/pieces/player_controller.h"
#include "game/match/records/item_catalogue.h"
#include "game/match/targets/number_controller.h"
#include "game/net/game_network_manager.h"
#include "game/shell/sound/sounds_controller.h"

namespace varlo::match {

// Defined here so that the header needs only forward declarations. Each collaborator receives the
// controller while `parts_` is still null, so its constructor may keep the reference but must not
// call seats(), turns() or the other accessors.
struct GameController::Parts {
    explicit Parts(GameController& game)
        : seats(game), turns(game), stroke(game), scoring(game), attacks(game), placement(game), shotWatch(game) {}

    Seats seats;
    Turns turns;
    Stroke stroke;
    Scoring scoring;
    Attacks attacks;
    Placement placement;
    ShotWatch shotWatch;
};

GameController::GameController() : parts_(std::make_unique<Parts>(*this)) {}

// Defaulted here and not in the header, because deleting `parts_` needs the complete Parts type.
GameController::~GameController() = default;

void GameController::awake() {
    // The default is 25 updates a second, so a carrier connection sends fewer poses.
    constexpr float kUpdatesOnCarrierData = 15;
    if (service<device::DeviceInfo>().reachability == device::Reachability::CarrierData)
        positionUpdatesPerSecond = kUpdatesOnCarrierData;
    service<physics::Physics>().setGravity({0, Gravity, 0});
    // The tee's yaw is in degrees and the angle is passed in radians: a yaw of 90 goes in as about
    // 1.57.
    cameraController->setCurrentAngle(StartPosition->euler().y * kDegToRad);
    if (isTutorial()) joinTutorial();
}

/// The tutorial has no pre-game room to do this for it.
void GameController::joinTutorial() {
    networkManager->setColorSelectionSceneLoaded();
    networkManager->sendRemoteProfileInfo();
    networkManager->onColorConfirmed(0);
}

void GameController::start() {
    soundsController = shell::SoundsController::find(world());
    networkManager = net::GameNetworkManager::find(world());
    // The connection ended while this scene loaded, and the next scene is on its way.
    if (!networkManager) return;

    // Reached only with a network manager, so a match whose connection has ended is never marked
    // as in play.
    gameInPlay = true;
    startPos = StartPosition->position();
    if (isSolo() && !isTutorial()) showUserBestScoreForLevel();
    if (!isSolo()) localPlayer().eraseCurrentMatchInformation();
    if (isTutorial()) display->mapButton->setActive(false);
    const BallDataItem& ball = context().shared<ItemCatalogue>().ball(localPlayer().ballType);
    leadingLinesController->setTexture(context().shared<render::Pictures>().get(leadingLinesImage(ball)));
    // A target without a number among its children is passed over. The others are given the
    // camera's object as their own target.
    for (const auto& target : Targets)
        if (auto* number = target->getInChildren<NumberController>()) number->target = cameraController->object();
    // Comes last, so that whatever the manager does in answer finds the sounds, `startPos` and
    // `gameInPlay` already set.
    networkManager->OnGameControllerReady();
}

void GameController::showUserBestScoreForLevel() {
    display->showScorePanel(localPlayer().getBestScoreForLevel(networkManager->levelID));
}

void GameController::fixedUpdate() {
    if (!networkManager) return;
    // The shot is watched only where it is simulated, and before the turn steps, so that
    // turns().step() sees any change from the same physics step.
    if (simulatesShot()) shotWatch().step();
    turns().step();
}

void GameController::update() {
    if (networkManager) stroke().update();
}

bool GameController::simulatesShot() const {
    // Null when the current seat is outside the roster; the answer then rests on `hasControl`
    // alone.
    const BasePlayer* current = recordOf(currentSeat());
    return hasControl || (current && current->aiController);
}

void GameController::onReceivedSwingFromPlayer(int playerID) {
    // A device whose participant has the turn plays its own stroke, so only the others show the
    // swing from the message.
    if (hasControl) return;
    shell::playSound(world(), &shell::SoundsController::playBallHit);
    stopStopWatch(playerID);
    seats().fadeMalletAfterStrike(playerID);
}

void GameController::onLeavePress() {
    // putAway() returns true when it had something to close, and that uses up the press. With a
    // target choice open, the first press closes it and a second one, with nothing left to close,
    // leaves the match.
    if (!attacks().putAway()) scoring().leaveMatch();
}

// The 0 given without a manager is what makes recordOf() refuse every seat and leaves allPieces()
// empty.
int GameController::seatCount() const {
    return networkManager ? networkManager->seatCount() : 0;
}

// Without a manager this gives 0, which is also a real seat. Check recordOf() for null before
// taking the answer as a participant; the same holds for currentSeat().
int GameController::localSeat() const {
    return networkManager ? networkManager->localPlayerPosition : 0;
}

int GameController::currentSeat() const {
    return networkManager ? networkManager->currentPlayer : 0;
}

BasePlayer* GameController::recordOf(int seat) const {
    // With three seats, 0 to 2 are looked up, while -1 and 3 give null. The range check also
    // guards the manager, since seatCount() is 0 without one.
    return seat >= 0 && seat < seatCount() ? networkManager->playersData[seat].get() : nullptr;
}

PlayerController* GameController::piecesOf(int seat) const {
    const BasePlayer* record = recordOf(seat);
    PlayerController* pieces = record ? record->playerController.get() : nullptr;
    // A piece holder can exist before its ball is built. It is withheld until then, so callers may
    // use `playerBall` without a check.
    return pieces && pieces->playerBall ? pieces : nullptr;
}

// Returns a reference, so callers count on a PlayerHandler being in the world.
account::PlayerHandler& GameController::localPlayer() const {
    return *Ref{account::PlayerHandler::find(world())};
}

bool GameController::isSolo() const {
    // False also when there is no manager, so a false answer alone does not prove that there are
    // opponents.
    return networkManager && networkManager->isSinglePlayer;
}

// clang-format off
Seats& GameController::seats() const { return parts_->seats; }
// A const controller still hands out collaborators that can be changed, since const does not reach
// through `parts_`. The references last as long as the controller.
Turns& GameController::turns() const { return parts_->turns; }
Stroke& GameController::stroke() const { return parts_->stroke; }
Scoring& GameController::scoring() const { return parts_->scoring; }
Attacks& GameController::attacks() const { return parts_->attacks; }
Placement& GameController::placement() const { return parts_->placement; }
ShotWatch& GameController::shotWatch() const { return parts_->shotWatch; }

PlayerController* GameController::addPlayer(int playerNum) { return seats().addPlayer(playerNum); }
void GameController::setLocalPlayerPosition(int position) { seats().setLocalPlayerPosition(position); }
void GameController::removeSeat(int seat) { seats().remove(seat); }
void GameController::showPlayerMallet(int playerPos) { seats().showPlayerMallet(playerPos); }
// Goes straight to the manager instead of a collaborator, so it may be called only once the
// manager is set.
void GameController::addDummyPlayer() { networkManager->addDummyPlayer(); }

void GameController::setIsNewUsersTurn(int userPos) { turns().setIsNewUsersTurn(userPos); }
void GameController::updateCurrentPlayerText() { turns().updateCurrentPlayerText(); }
void GameController::endTurn() { turns().endTurn(); }
void GameController::onPlayerTurnTimeout(int position) { turns().onPlayerTurnTimeout(position); }
void GameController::stopStopWatch(int playerIndex) { turns().stopStopWatch(playerIndex); }
void GameController::syncStopWatchTime(float stopWatchTime) { turns().syncStopWatchTime(stopWatchTime); }

void GameController::removeAllMarkersForPlayer(int playerPos) { scoring().removeAllMarkersForPlayer(playerPos); }

void GameController::giveAttack(int attackIndex, GameObject& ball) { attacks().giveAttack(attackIndex, ball); }
void GameController::onTappedUser(int pos) { attacks().onTappedUser(pos); }
void GameController::enableBootAttackMode(int targetPlayerPos) { attacks().enableBootAttackMode(targetPlayerPos); }
void GameController::hideBoot() { attacks().hideBoot(); }
void GameController::applySledgeHammerHitToPlayer(int playerPos) { attacks().applySledgeHammerHitToPlayer(playerPos); }
void GameController::onSledgeHammerHit() { attacks().onSledgeHammerHit(); }
void GameController::hideEmbedSurroundForPlayer(int playerPos) { attacks().hideEmbedSurroundForPlayer(playerPos); }
int GameController::getCurrentAttackID() { return placement().getCurrentAttackID(); }
// The name is passed by reference, and a reverse mine changes its name as it goes off. Pass a
// separate copy, as the ball does, and not the object's own name.
void GameController::setOffAttack(const std::string& name) { placement().setOffAttack(name); }
// clang-format on

void GameController::setPlayerBallColor(const std::string& type, int color, int position,
                                        const std::string& malletType) {
    seats().setPlayerBallColor(type, color, position, malletType);
}

void GameController::updateBall(int playerID, const Vec3& ballPosition, const Quat& ballRotation) {
    turns().updateBall(playerID, ballPosition, ballRotation);
}

void GameController::updateMallet(int playerID, const Vec3& malletPosition, const Quat& malletRotation) {
    turns().updateMallet(playerID, malletPosition, malletRotation);
}

// A gem passes its parent as the target and itself as `gemHit`. A stake is struck directly, so its
// `gemHit` is null.
void GameController::onMadeItThroughTarget(GameObject& ball, GameObject& target, GameObject* gemHit) {
    scoring().onMadeItThroughTarget(ball, target, gemHit);
}

void GameController::setPlayerTargetCompletion(int seat, int completion) {
    scoring().setPlayerTargetCompletion(seat, completion);
}

void GameController::onGameWon(int playerIndex, int coinsWon, int ticketsWon) {
    scoring().onGameWon(playerIndex, coinsWon, ticketsWon);
}

void GameController::addAttackAtPosition(const Vec3& pos, int attackType, int attackID, float rotation) {
    placement().addAttackAtPosition(pos, attackType, attackID, rotation);
}

}  // namespace varlo::match
