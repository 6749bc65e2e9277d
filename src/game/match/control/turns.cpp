/*
 * Runs the turn cycle as each device sees it. setIsNewUsersTurn() clears what the last turn left
 * and then either gives control to the local seat or sets up watching. In control, step() sends
 * poses and ends the turn once the struck ball lies still; when watching, updateBall() and
 * updateMallet() apply the poses that arrive. endTurn() names the next seat to the network manager
 * and starts no turn itself. Each new turn raises number_, which delayed routines compare with
 * their own copy so that they cannot act on a later turn.
 */
#include "game/match/control/turns.h"

#include <optional>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/physics/body.h"
#include "game/bots/ai_controller.h"
#include "game/match/attacks/attack_platform_controller.h"
#include "game/match/attacks/attacks.h"
#include "game/match/attacks/placement.h"
#include "game/match/camera/camera_controller.h"
#include "game/match/control/scoring.h"
#include "game/match/control/seats.h"
#include "game/match/control/stroke.h"
#include "game/match/display/match_display.h"
#include "game/match/display/stopwatch.h"
#include "game/match/game_controller.h"
#include "game/match/pieces/player_controller.h"
#include "game/match/targets/next_hoop_arrow_controller.h"
#include "game/match/tutorial/onboarding_handler.h"
#include "game/net/game_network_manager.h"
#include "services/rooms/room_service.h"

namespace varlo::match {
namespace {

constexpr float kCameraMoveTime = 1;
/// A ball this near the tee is still waiting on it.
constexpr float kTeeRadius = 1;
// Compared with a squared speed, so it stands for a speed of 0.00001.
constexpr float kLeastSquaredSpeed = 1e-10f;

}  // namespace

// "Fox" becomes "Fox's turn" and "Foxes" becomes "Foxes' turn"; only a small final s counts.
std::string turnTextFor(const std::string& name) {
    return name + (name.ends_with('s') ? "' turn" : "'s turn");
}

void Turns::setIsNewUsersTurn(int seat) {
    PlayerController* pieces = game_.piecesOf(seat);
    if (!pieces || !game_.gameInPlay) return;
    // Raised before anything is reset, so routines and mallet fades still waiting from the last
    // turn find another number and lapse.
    ++number_;
    turnBegan_ = now();
    timeIsUp_ = false;
    for (int each = 0; each < game_.seatCount(); ++each) stopStopWatch(each);
    game_.attacks().beginTurn();
    game_.stroke().abandon();
    game_.shotWatch().beginTurn();
    // All mallets go first; address() or watch() then shows the one that belongs to this turn.
    game_.seats().hideAllPlayerMallets();
    for (PlayerController& each : game_.allPieces()) each.stopFollowing();

    pieces->playerBall->setActive(true);
    game_.hasControl = seat == game_.localSeat();
    game_.scoring().resetNumbersForPlayer(seat);
    if (!pieces->physicsEnabled) pieces->enableBallPhysics();
    if (game_.hasControl) {
        takeControl(seat);
    } else {
        watch(seat);
    }

    game_.display->setTurnText("");
    if (!game_.isSolo()) {
        clearTee(seat);
        updateCurrentPlayerText();
    }
    // The flag still describes the last turn here, so it may be cleared only after this call.
    if (game_.onboardingHandler) game_.onboardingHandler->onTurnBegan(madeItThroughTarget);
    madeItThroughTarget = false;
    startStopwatch(seat);
}

void Turns::takeControl(int seat) {
    // Balls in play are freed so that the coming stroke can push them. setAsUsersTurn() then fixes
    // the local ball again until strike() lets it go.
    for (PlayerController& each : game_.allPieces())
        if (each.physicsEnabled && !each.stuckInGround) each.unsetBallKinematic();
    switchPlatforms(game_.attacks().attackAvailable && (!game_.isSolo() || game_.isTutorial()));
    game_.cameraController->setNewTargetWithCustomAnimTime(game_.piecesOf(seat)->playerBall.get(), kCameraMoveTime);
    game_.scoring().pointArrowAt(game_.recordOf(seat)->wicketProgress);
    setAsUsersTurn();
}

void Turns::setAsUsersTurn() {
    if (!game_.player) return;
    game_.display->hideMap();
    // Samples from an earlier shot must not count towards the stillness of the next one.
    stillness_.reset();
    game_.player->setBallKinematic();
    game_.stroke().address();
    game_.attacks().offerHeldAttack();
}

void Turns::watch(int seat) {
    game_.display->hideAttackButton();
    switchPlatforms(true);
    // Kinematic balls keep the local physics from working against the poses that come in through
    // updateBall().
    for (PlayerController& each : game_.allPieces()) each.setBallKinematic();
    if (!game_.stroke().inExploreMode) game_.stroke().switchExploreState();
    game_.cameraController->setNewTargetWithCustomAnimTime(game_.piecesOf(seat)->playerBall.get(), kCameraMoveTime);
    game_.nextArrowController->object().setActive(false);
    game_.showPlayerMallet(seat);
    // A bot's time is kept by its own controller on the master.
    if (!game_.isSolo() && !game_.recordOf(seat)->aiController) game_.run(takeOverWhenSilent());
}

void Turns::switchPlatforms(bool on) {
    for (const auto& platform : game_.AttackPlatforms) {
        auto& controller = platform->require<AttackPlatformController>();
        on ? controller.turnOnPlatform() : controller.shutOffPlatform();
    }
}

// Hides the other balls that still wait on the tee, so that they do not block the seat on turn.
// Each gets its physics and its place on screen back in setIsNewUsersTurn() when its own turn
// starts.
void Turns::clearTee(int seat) {
    for (PlayerController& other : game_.allPieces()) {
        // A ball that was driven into the ground there keeps its place, and its ring.
        if (other.playerIndex == seat || !other.physicsEnabled || other.stuckInGround) continue;
        if (glm::distance(other.playerBall->position(), game_.startPos) >= kTeeRadius) continue;
        other.disableBallPhysics();
        other.playerBall->setActive(false);
    }
}

void Turns::startStopwatch(int seat) {
    StopwatchController* stopwatch = game_.seats().stopwatchOf(seat);
    if (!stopwatch) return;
    if (game_.isSolo()) return stopwatch->hide();
    stopwatch->show();
    stopwatch->startAtZero();
}

// Does nothing on a device without control. With four seats, local seat 3 hands on to seat 0, or
// names seat 3 again if madeItThroughTarget is set.
void Turns::endTurn() {
    if (!game_.hasControl || !game_.gameInPlay) return;
    const int local = game_.localSeat();
    game_.attacks().announceKick();
    game_.cameraController->showAllHiddenObjects();
    game_.networkManager->setNewPlayerPosition(madeItThroughTarget ? local : seatAfter(local));
}

// Ends only the turn in which it was started; if another has begun during the delay, it does
// nothing.
Routine Turns::EndTurnAfterDelay(float delayTime) {
    const int turn = number_;
    co_await seconds(delayTime);
    if (turn == number_) endTurn();
}

void Turns::step() {
    if (!game_.hasControl) return;
    const Stroke& stroke = game_.stroke();
    // Stillness is asked for only after the strike, since a ball waiting to be hit lies still too
    // and would end the turn at once.
    if (stroke.isInSwing && stroke.ballInMotion && getBallHasStopped()) endTurn();
    // Asked again because endTurn() may have passed control on.
    if (game_.hasControl) broadcastPoses();
}

void Turns::broadcastPoses() {
    currentPositionUpdateTime_ += kPhysicsStep;
    if (currentPositionUpdateTime_ <= 1 / game_.positionUpdatesPerSecond) return;
    currentPositionUpdateTime_ = 0;

    net::GameNetworkManager& network = *game_.networkManager;
    for (const PlayerController& pieces : game_.allPieces()) {
        const physics::Body& body = pieces.body();
        // Balls at rest are left out, while the pose of the mallet or boot goes out each time the
        // interval has passed.
        if (lengthSquared(body.velocity()) >= kLeastSquaredSpeed)
            network.sendBallPositionUpdate(pieces.playerIndex, body.position(), body.rotation(), false);
    }
    const GameObject& swung = game_.stroke().swungObject();
    network.sendMalletPositionUpdate(game_.localSeat(), swung.position(), swung.rotation(), false);
}

void Turns::onPlayerTurnTimeout(int seat) {
    if (!game_.gameInPlay || seat != game_.currentSeat()) return;
    if (game_.hasControl) {
        timeIsUp_ = true;
        // A swing under way may finish. The turn then ends when the ball lies still, or through
        // Stroke::cancel(), which looks at timeIsUp() for this case.
        if (game_.stroke().isInSwing) return;
        game_.attacks().putAway();
        return endTurn();
    }
    const BasePlayer* record = game_.recordOf(seat);
    // Every device may see a bot's time run out, but only the master acts on it, so the turn is
    // not ended several times over.
    if (!record || !record->aiController || !game_.service<rooms::RoomService>().isMaster()) return;
    record->aiController->endTurn();
    game_.networkManager->endBotTurn(seat);
}

Routine Turns::takeOverWhenSilent() {
    const int turn = number_;
    // When this device last handed the turn on; empty until it has done so.
    std::optional<double> handedOn;
    // Asked each frame, since the silence is counted on the clock and a frame may come long after the last.
    for (;;) {
        co_await nextFrame();
        if (turn != number_ || !game_.gameInPlay) co_return;
        // Read anew, since a leave moves the seats: until the turn is over its holder sits in the current seat, and the
        // holder's own leave ends the turn.
        const int seat = game_.currentSeat();
        // The hand-over is taken where it stands in the room's order, or kept for this device's own grace. The holder
        // heard after it was sent may have come before it there, and lets it go here as on every other device; its
        // silence is then counted anew.
        if (handedOn && game_.networkManager->lastHeardFrom(seat) <= *handedOn) continue;
        // Whoever is master by then acts, should the master have changed meanwhile, or the next in the room when the
        // holder is the master itself, as a leave may make it.
        if (silenceOfHolder() < kSilenceBeforeTakingOver || !game_.networkManager->handsOnSilentTurns()) continue;
        game_.log().warning("{} has sent nothing for {} s since its time ran out; its turn is over",
                            game_.recordOf(seat)->getPlayerName(), kSilenceBeforeTakingOver);
        game_.networkManager->handOverSilentTurn(seatAfter(seat));
        // The loop runs on until number_ changes. If this time is 40 and the holder was last heard
        // at 38, it just waits; if the holder is heard at 41, the silence counts from there and
        // must reach the full limit before a second hand-over.
        handedOn = now();
    }
}

double Turns::now(const Context& context) {
    return std::chrono::duration<double>{context.get<Clock>().elapsed()}.count();
}

double Turns::now() const {
    return now(game_.context());
}

// Goes by this device's own start of the turn and not by the stopwatch on display. A seat without
// pieces is not overdue.
bool Turns::overdue() const {
    const PlayerController* pieces = game_.piecesOf(game_.currentSeat());
    return pieces && now() - turnBegan_ >= pieces->turnTime;
}

// Silence counts from the end of the turn's time or from the last message, whichever is later. A
// turn begun at 100 with 30 s and last heard at 110 gives 5 at 135; if the holder was heard at
// 133, it gives 2. Before the time is up the result is 0.
float Turns::silenceOfHolder() const {
    const PlayerController* pieces = game_.piecesOf(game_.currentSeat());
    if (!pieces) return 0;
    const double heard =
        std::max(turnBegan_ + pieces->turnTime, game_.networkManager->lastHeardFrom(game_.currentSeat()));
    return static_cast<float>(std::max(now() - heard, 0.0));
}

// Wraps round at the end, so with a single seat that seat follows itself. The seat count must not
// be zero.
int Turns::seatAfter(int seat) const {
    return (seat + 1) % game_.seatCount();
}

void Turns::stopStopWatch(int seat) {
    StopwatchController* stopwatch = game_.seats().stopwatchOf(seat);
    if (!stopwatch) return;
    stopwatch->stopStopWatch();
    // In a one-on-one match the stopped watch stays in view.
    if (!game_.networkManager->multiplayerTypeIsOneOnOne) stopwatch->hide();
}

// Starts the current seat's watch from the given time instead of zero, and points a watching
// camera at that seat's ball again.
void Turns::syncStopWatchTime(float stopWatchTime) {
    const int seat = game_.currentSeat();
    if (const auto* pieces = game_.piecesOf(seat); pieces && !game_.hasControl)
        game_.cameraController->setNewTarget(pieces->playerBall.get());
    StopwatchController* stopwatch = game_.seats().stopwatchOf(seat);
    if (!stopwatch || game_.isSolo()) return;
    stopwatch->show();
    stopwatch->startWithTime(stopWatchTime);
}

// The device in control ignores incoming poses, and an embedded ball keeps its place whatever
// arrives. A ball without physics, such as one taken off the tee, gets it back before it follows.
void Turns::updateBall(int seat, const Vec3& position, const Quat& rotation) {
    PlayerController* pieces = game_.piecesOf(seat);
    if (game_.hasControl || !pieces || pieces->stuckInGround) return;
    if (!pieces->physicsEnabled) pieces->enableBallPhysics();
    pieces->followPose(position, rotation);
}

// Whether the pose moves the boot or the mallet depends on the attack mode known here, as the call
// itself does not say.
void Turns::updateMallet(int seat, const Vec3& position, const Quat& rotation) {
    const PlayerController* pieces = game_.piecesOf(seat);
    if (game_.hasControl || !pieces) return;
    GameObject& swung = game_.attacks().inBootAttackMode ? *game_.Boot : *pieces->playerMallet;
    swung.setPosition(position).setRotation(rotation);
}

// With a single seat or no record the text stays as it is.
void Turns::updateCurrentPlayerText() {
    const BasePlayer* record = game_.recordOf(game_.currentSeat());
    if (record && game_.seatCount() > 1) game_.display->setTurnText(turnTextFor(record->getPlayerName()));
}

// Unlike updateCurrentPlayerText(), this shows the bare name, and it empties the text in solo play
// or without a record.
void Turns::resetPlayerNameText() {
    const BasePlayer* record = game_.recordOf(game_.currentSeat());
    game_.display->setTurnText(record && !game_.isSolo() ? record->getPlayerName() : "");
}

}  // namespace varlo::match
