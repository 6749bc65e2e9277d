/*
 * Carries an attack from pick-up to aftermath, and plays out the boot and the sledgehammer. A
 * pick-up passes through giveAttack to hold; selecting it opens either Placement or the target
 * fade, where a tapped seat turns into a network message. The seats in targetedPlayer and
 * sledgeHammerTargetedPlayer outlive single calls, so removeSeat has to shift them when somebody
 * leaves. The delayed return to the player runs in aftermath_, which beginTurn stops so that it
 * cannot fire in the next turn.
 */
#include "game/match/attacks/attacks.h"

#include "engine/core/animator.h"
#include "engine/physics/body.h"
#include "game/bots/ai_controller.h"
#include "game/bots/chat/chat_selection_panel_controller.h"
#include "game/match/attacks/placement.h"
#include "game/match/camera/camera_controller.h"
#include "game/match/control/aim.h"
#include "game/match/control/seats.h"
#include "game/match/control/stroke.h"
#include "game/match/control/turns.h"
#include "game/match/display/match_display.h"
#include "game/match/effects.h"
#include "game/match/game_controller.h"
#include "game/match/pieces/mallet_controller.h"
#include "game/match/pieces/player_controller.h"
#include "game/net/game_network_manager.h"
#include "game/shell/sound/sounds_controller.h"

namespace varlo::match {
namespace {

using shell::playSound;
using shell::SoundsController;

constexpr float kBootLingers = 1;
constexpr float kMalletReturnsAfterBoot = 0.45f;
constexpr float kHammerLingers = 1;
// Counted from the start of the swing, where kHammerLingers counts from the hit.
constexpr float kMalletReturnsAfterHammer = 2;
// FireParticleSystem plays its dust one unit below the hammer, so the two must change together or
// the dust leaves the ball.
constexpr float kHammerHeight = 1;
constexpr int kNoSeat = -1;

/// Where `seat` sits once `leaver` has gone; `none` when it was the leaver's.
int afterLeaving(int seat, int leaver, int none) {
    // When seat 1 leaves, 3 becomes 2 and 0 stays. kNobody is 5 and would slip to 4 if `none` were
    // not returned first.
    if (seat == leaver || seat == none) return none;
    return seat > leaver ? seat - 1 : seat;
}

}  // namespace

// Needs the local participant's own ball on the device that simulates the shot. Clearing
// attackAvailable makes further pads give nothing until it is set again. An index outside the
// names yields the sledgehammer.
void Attacks::giveAttack(int attackIndex, GameObject& ball) {
    if (!game_.gameInPlay || game_.isSolo() || !attackAvailable || !game_.simulatesShot()) return;
    if (!game_.player || game_.player->playerBall != &ball) return;
    hold(attackForIndex(attackIndex));
    attackAvailable = false;
    game_.turns().madeItThroughTarget = true;
    game_.world().instantiate("GameSceneUI/AttackPopup" + activeAttack, &game_.display->object());
}

void Attacks::hold(std::string_view attack) {
    activeAttack = attack;
    hasAttack = true;
}

void Attacks::spend() {
    activeAttack.clear();
    hasAttack = false;
}

void Attacks::offerHeldAttack() {
    if (hasAttack) game_.display->showAttackButton(activeAttack);
}

void Attacks::toggleAttackMenu() {
    if (hasAttack && !inBootAttackMode && game_.stroke().canGrab()) onSelectAttack(activeAttack);
}

void Attacks::onSelectAttack(std::string_view type) {
    playSound(game_.world(), &SoundsController::playButtonTouch);
    // toggleAttackMenu passes a view of activeAttack itself, so the text is copied into a
    // temporary before the member is overwritten.
    activeAttack = std::string{type};
    game_.stroke().abandon();
    game_.seats().hideAllPlayerMallets();
    showDetailsOf(kNoSeat);
    if (isPlacedAttack(activeAttack)) {
        game_.display->setTurnText("Place attack");
        return game_.placement().enablePlaceAttackMode();
    }
    game_.display->setTurnText("Choose a target");
    showFade();
}

void Attacks::showFade() {
    attackFadeShowing = true;
    freezeAllBallPhysics();
    game_.display->hideAttackButton();
    game_.display->showBackButton(true);
    game_.display->fadePanel->setActive(true);
}

void Attacks::hideFade() {
    // Callers such as beginTurn come here without knowing whether the fade is open; the exchange
    // keeps them from touching physics and buttons when it is not.
    if (!std::exchange(attackFadeShowing, false)) return;
    enableAllBallPhysics();
    game_.display->showBackButton(false);
    game_.display->fadePanel->setActive(false);
}

// Cancelling a placement brings the attack button back by itself, so only the fade branch has to
// offer the attack again.
bool Attacks::putAway() {
    if (game_.placement().inPlaceAttackMode) {
        game_.placement().cancel();
    } else if (attackFadeShowing) {
        hideFade();
        offerHeldAttack();
    } else {
        return false;
    }
    game_.turns().resetPlayerNameText();
    returnToPlayer();
    return true;
}

void Attacks::freezeAllBallPhysics() {
    for (PlayerController& pieces : game_.allPieces()) pieces.removePhysics(false);
}

void Attacks::enableAllBallPhysics() {
    for (PlayerController& pieces : game_.allPieces()) pieces.addPhysics(false);
}

void Attacks::onTappedUser(int seat) {
    playSound(game_.world(), &SoundsController::playButtonTouch);
    if (attackFadeShowing) return attack(seat);
    if (seat != game_.localSeat() || !game_.chatShowing) return showDetailsOf(seat);
    const GameObject& panel = *game_.recordOf(seat)->uiPlayerInfo;
    if (auto* picker = panel.getInChildren<bots::ChatSelectionPanelController>()) picker->hideChatPicker(true);
    showDetailsOf(kNoSeat);
}

// A card that is already open closes when its seat is tapped again. kNoSeat equals no index, so it
// closes them all.
void Attacks::showDetailsOf(int seat) {
    for (int each = 0; each < kMaxSeats; ++each)
        if (const auto& card = game_.PlayerInfoPanels[each]) card->setActive(each == seat && !card->activeSelf());
}

void Attacks::attack(int target) {
    const PlayerController* pieces = game_.piecesOf(target);
    // Refusal leaves the fade open and the attack held, so that another seat can be tapped.
    if (target == game_.localSeat() || !pieces || !pieces->physicsEnabled) return;
    // A ball in the ground does not move, however hard it is kicked.
    if (activeAttack == kBootAttack && pieces->stuckInGround) return;
    targetedPlayer = target;
    if (activeAttack == kSledgeHammerAttack) return game_.networkManager->sendSledgeHammerAttackMessage(target);
    game_.Boot->require<MalletController>().applyHitToBallCallback =
        guarded(game_, [this] { game_.stroke().applyHitToBall(); });
    game_.networkManager->sendBootAttackMessage(target);
}

void Attacks::enableBootAttackMode(int target) {
    const PlayerController* pieces = game_.piecesOf(target);
    if (!pieces) return;
    game_.turns().resetPlayerNameText();
    game_.seats().hideAllPlayerMallets();
    hideFade();
    game_.display->hideAttackButton();
    game_.cameraController->setNewTarget(pieces->playerBall.get());
    // Arms the count for this appearance of the boot; countKick uses it up, so a boot that is put
    // away without a kick costs nothing.
    inBootAttackMode = bootUncounted_ = true;
    targetedPlayer = target;

    auto& boot = game_.Boot->require<MalletController>();
    boot.setTransparent(game_.hasControl);
    boot.object().setPosition(pieces->playerBall->position()).setActive(true);
    boot.object().setLocalEuler(backswingEuler(game_.cameraController->getCurrentAngle(), 0));
    boot.resetMalletPosition();
}

void Attacks::kick(float speed) {
    playSound(game_.world(), &SoundsController::playBootKick);
    if (const auto* pieces = game_.piecesOf(targetedPlayer))
        pieces->body().setVelocity(strikeVelocity(game_.Boot->localEuler().y, speed));
    countKick(game_.localSeat());
    kickUntold_ = true;
    // The handle lets beginTurn and removeSeat cut the wait short. Left alone, the boot goes after
    // 1 second and the player is returned to after 1.45.
    aftermath_ = game_.run(SendHideBootAfterDelay());
}

void Attacks::countKick(int kicker) {
    BasePlayer* record = game_.recordOf(kicker);
    // The flag is read second, so a kicker without a record leaves it set.
    if (record && std::exchange(bootUncounted_, false)) ++record->attacksUsed;
}

Routine Attacks::SendHideBootAfterDelay() {
    co_await seconds(kBootLingers);
    putBootAway();
    announceKick();
    co_await returnToPlayerAfterDelay(kMalletReturnsAfterBoot);
}

// Both the delayed routine and removeSeat may get here for one kick. The exchange lets the first
// send the message and makes the other do nothing.
void Attacks::announceKick() {
    // The others count the kick when they are told to put the boot away.
    if (std::exchange(kickUntold_, false) && game_.networkManager) game_.networkManager->sendHideBootAttackMsg();
}

void Attacks::hideBoot() {
    putBootAway();
    if (!game_.hasControl) returnToPlayer();
}

void Attacks::putBootAway() {
    inBootAttackMode = false;
    game_.Boot->setActive(false);
}

void Attacks::applySledgeHammerHitToPlayer(int target) {
    const PlayerController* pieces = game_.piecesOf(target);
    if (!pieces) return;
    sledgeHammerTargetedPlayer = target;
    game_.turns().resetPlayerNameText();
    game_.display->hideAttackButton();
    game_.cameraController->setNewTarget(pieces->playerBall.get());
    game_.cameraController->setHitEnabled(false);
    if (const auto& bot = game_.recordOf(target)->aiController)
        bot->respondToChatEvent(bots::AIChatResponseType::Negative);

    GameObject& hammer = *game_.SledgeHammer;
    hammer.setPosition(pieces->playerBall->position() + kUp * kHammerHeight).setActive(true);
    hammer.setLocalEuler(backswingEuler(game_.cameraController->getCurrentAngle(), 0));
    hammer.child(0).require<Animator>().play("SwingSledgeHammer");
    // Only the device in control opened the fade and holds the attack, so the others have nothing
    // to close or spend.
    if (game_.hasControl) {
        hideFade();
        spend();
    }
    aftermath_ = game_.run(returnToPlayerAfterDelay(kMalletReturnsAfterHammer));
}

void Attacks::onSledgeHammerHit() {
    if (PlayerController* pieces = game_.piecesOf(sledgeHammerTargetedPlayer)) {
        playSound(game_.world(), &SoundsController::playSledgehammerHit);
        pieces->setBallEmbeddedInGround();
        game_.EmbeddedBallSurrounds.at(sledgeHammerTargetedPlayer)
            ->setPosition(pieces->playerBall->position())
            .setActive(true);
    }
    // Runs even when the target has no pieces left, or the hammer would stay in view. It is kept
    // out of aftermath_, so a new turn does not stop it.
    game_.run(RemoveSledgehammerAfterDelay());
}

Routine Attacks::RemoveSledgehammerAfterDelay() {
    co_await seconds(kHammerLingers);
    game_.SledgeHammer->setActive(false);
    sledgeHammerTargetedPlayer = kNobody;
}

void Attacks::hideEmbedSurroundForPlayer(int seat) {
    PlayerController* pieces = game_.piecesOf(seat);
    if (!pieces) return;
    if (pieces->stuckInGround) pieces->unEmbedBall();
    if (!game_.simulatesShot()) pieces->setBallKinematic();
    game_.EmbeddedBallSurrounds.at(seat)->setActive(false);
    effects::play(game_.world(), effects::kFreedTurf, pieces->playerBall->position());
}

Routine Attacks::returnToPlayerAfterDelay(float delay) {
    co_await seconds(delay);
    returnToPlayer();
}

void Attacks::returnToPlayer() {
    const PlayerController* pieces = game_.piecesOf(game_.currentSeat());
    if (!pieces || !game_.gameInPlay) return;
    // The device in control goes back to addressing the ball. The others just follow the current
    // seat with the camera and show its mallet.
    if (game_.hasControl) {
        game_.player->setBallKinematic();
        return game_.stroke().address();
    }
    game_.cameraController->setNewTarget(pieces->playerBall.get());
    // A bot may be swinging already, or have struck.
    const auto& bot = game_.recordOf(game_.currentSeat())->aiController;
    if (!pieces->playerMallet->activeSelf() && !(bot && bot->isInSwing)) game_.showPlayerMallet(game_.currentSeat());
}

void Attacks::beginTurn() {
    aftermath_.stop();
    // A kick that is still untold is dropped here, so announceKick has to be called before the
    // turn begins.
    kickUntold_ = bootUncounted_ = false;
    if (game_.placement().inPlaceAttackMode) game_.placement().cancel();
    hideFade();
    putBootAway();
    targetedPlayer = game_.localSeat();
}

void Attacks::removeSeat(int seat) {
    auto& rings = game_.EmbeddedBallSurrounds;
    rings.at(seat)->setActive(false);
    // Rings are found by seat, so those behind the leaver move down one and the hidden ring goes
    // to the end: A B C D becomes A C D B when seat 1 leaves.
    std::rotate(rings.begin() + seat, rings.begin() + seat + 1, rings.end());
    sledgeHammerTargetedPlayer = afterLeaving(sledgeHammerTargetedPlayer, seat, kNobody);
    targetedPlayer = afterLeaving(targetedPlayer, seat, kNoSeat);
    if (!inBootAttackMode || targetedPlayer != kNoSeat) return;

    // There is nothing left to kick, and every device sees that for itself.
    if (!game_.hasControl) return hideBoot();
    // Stopping the routine also stops the message that it would have sent, so a kick already made
    // is announced here instead.
    aftermath_.stop();
    announceKick();
    game_.stroke().abandon();
    putBootAway();
    returnToPlayer();
    offerHeldAttack();
}

}  // namespace varlo::match
