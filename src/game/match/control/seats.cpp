/*
 * Builds the pieces of a seat on demand and keeps them reachable through the seat's record in the
 * game controller, where the other methods look them up by seat number. Dressing a seat with ball
 * and mallet also wires its strike callback, either to the bot's controller or to the local
 * stroke. The rest stands mallets at their balls, fades them after a strike and closes the gap in
 * the seat numbers when a participant leaves. A seat number is therefore good only until the next
 * removal.
 */
#include "game/match/control/seats.h"

#include "game/account/player_handler.h"
#include "game/account/profile/picture_catalogue.h"
#include "game/bots/ai_controller.h"
#include "game/match/attacks/attacks.h"
#include "game/match/camera/camera_controller.h"
#include "game/match/control/aim.h"
#include "game/match/control/hit_pointer_controller.h"
#include "game/match/control/stroke.h"
#include "game/match/control/turns.h"
#include "game/match/display/map_controller.h"
#include "game/match/display/match_display.h"
#include "game/match/display/stopwatch.h"
#include "game/match/game_controller.h"
#include "game/match/pieces/ball_controller.h"
#include "game/match/pieces/mallet_controller.h"
#include "game/match/pieces/player_controller.h"
#include "game/match/tags.h"
#include "game/match/targets/next_hoop_arrow_controller.h"

namespace varlo::match {

Color getColorForIntPos(int colorPos) {
    constexpr std::array<Color, kColorCount> kMarkers{{{1, 0.5f, 0, 1}, {1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}}};
    return kMarkers[isColor(colorPos) ? colorPos : 0];
}

// Creates the pieces on the first call for a seat and returns the same ones afterwards. The result
// is null for a seat without a record, so callers must check it.
PlayerController* Seats::addPlayer(int seat) {
    BasePlayer* record = game_.recordOf(seat);
    if (!record) return nullptr;
    if (!record->playerController) {
        record->playerController = game_.world().create("Seat").setPosition(game_.startPos).add<PlayerController>();
        record->playerController->initPlayer(seat);
    }
    return record->playerController.get();
}

void Seats::addUserPlayer(GameObject& user) {
    makeLocal(user.setPosition(game_.startPos).require<PlayerController>());
}

void Seats::setLocalPlayerPosition(int seat) {
    if (auto* pieces = addPlayer(seat)) makeLocal(*pieces);
}

void Seats::makeLocal(PlayerController& pieces) {
    game_.player = pieces;
    pieces.isLocalPlayer = true;
    game_.Boot->require<MalletController>().pController = pieces;
}

// Dresses a seat once: as soon as its ball has bodies, a repeated call returns without touching
// type, colour or callbacks.
void Seats::setPlayerBallColor(const std::string& type, int color, int seat, const std::string& malletType) {
    PlayerController* pieces = addPlayer(seat);
    if (!pieces || !pieces->ballRigidBodies.empty()) return;
    if (!pieces->playerMallet) pieces->setMalletType(malletType);
    pieces->setBallTypeAndColor(type, color, game_.startPos);
    // The ball of a seat that is not on turn stays hidden until setIsNewUsersTurn() shows it.
    pieces->playerBall->setActive(seat == game_.currentSeat());
    pieces->finalizeCustomProperties();
    if (seat == game_.localSeat()) aimWith(*pieces);

    const BasePlayer& record = *game_.recordOf(seat);
    const auto* local = account::PlayerHandler::find(game_.world());
    const std::string& picture = game_.isSolo() && local ? local->profilePicName : record.profilePicName;
    game_.display->mapPanel->setPlayerNameForColorObject(
        color, game_.context().shared<account::PictureCatalogue>().image(picture), *pieces->playerBall);
    if (auto* stopwatch = stopwatchOf(seat)) stopwatch->setRunTime(pieces->turnTime);

    auto& strike = pieces->malletController->applyHitToBallCallback;
    if (record.aiController) {
        // The callback holds the bot's controller and reads its seat at the moment of the strike,
        // so it keeps no copy of a seat number that a removal could make stale.
        strike = guarded(*record.aiController, [this, &bot = *record.aiController] {
            bot.applyHitToBall();
            fadeMalletAfterStrike(bot.playerPosition);
        });
        record.aiController->setupBallCallbacks();
    } else {
        strike = guarded(game_, [this] { game_.stroke().applyHitToBall(); });
    }
}

void Seats::aimWith(PlayerController& pieces) {
    game_.player = pieces;
    pieces.playerMallet->setLocalEuler(backswingEuler(game_.cameraController->getCurrentAngle(), 0));
    pieces.ballController->setIsLocalPlayer();
    game_.leadingLinesController->regenerateMesh(pieces.accuracy);
    game_.nextArrowController->follow(*pieces.playerBall, pieces.ballController->ballColor);
}

// Expects the records in their old order with the leaver still among them, because the leaver and
// the later seats are looked up by their old numbers.
void Seats::remove(int seat) {
    BasePlayer* leaver = game_.recordOf(seat);
    if (!leaver) return;
    game_.display->mapPanel->removePlayerNameForColorObject(leaver->selectedColor);
    game_.removeAllMarkersForPlayer(seat);
    game_.attacks().removeSeat(seat);
    if (leaver->playerController) destroy(leaver->playerController->object().setActive(false));
    leaver->playerController = nullptr;
    // With four seats and seat 1 leaving, the pieces of seat 2 move to seat 1 and those of seat 3
    // to seat 2.
    for (int later = seat + 1; later < game_.seatCount(); ++later)
        if (auto* pieces = game_.piecesOf(later)) pieces->moveToSeat(later - 1);
}

void Seats::showPlayerMallet(int seat) {
    PlayerController* pieces = game_.piecesOf(seat);
    if (!pieces) return;
    pieces->playerMallet->setPosition(malletRestOf(seat));
    pieces->malletController->resetMalletPosition();
    // Only the local mallet starts transparent; Stroke::release() makes it solid for the swing.
    pieces->setMalletTransparent(seat == game_.localSeat());
    pieces->showMallet();
}

void Seats::hideAllPlayerMallets() {
    for (GameObject* mallet : game_.world().findAllWithTag(tags::kMallet)) mallet->setActive(false);
}

void Seats::fadeMalletAfterStrike(int seat) {
    constexpr float kFadeTime = 0.2f;
    PlayerController* pieces = game_.piecesOf(seat);
    if (!pieces) return;
    pieces->setMalletTransparent(true);
    pieces->after(kFadeTime, [this, pieces, turn = game_.turns().number()] {
        // A new turn may begin within the 0.2 s and show this mallet again; the turn number keeps
        // the late timer from hiding it.
        if (turn == game_.turns().number()) pieces->hideMallet();
    });
}

// Needs a seat that has both pieces and a record, since neither lookup is checked.
Vec3 Seats::malletRestOf(int seat) const {
    constexpr float kOverSunkBall = 0.4f;
    const PlayerController& pieces = *game_.piecesOf(seat);
    // Another device's mallet is placed by the poses that it sends.
    const bool swungHere = seat == game_.localSeat() || game_.recordOf(seat)->isBot;
    return pieces.playerBall->position() + kUp * (swungHere && pieces.stuckInGround ? kOverSunkBall : 0);
}

StopwatchController* Seats::stopwatchOf(int seat) const {
    const BasePlayer* record = game_.recordOf(seat);
    return record && record->uiPlayerInfo ? record->uiPlayerInfo->getInChildren<StopwatchController>() : nullptr;
}

// Compares object identity. The fallback 0 is also a real seat, so the result alone does not tell
// whether the ball was found.
int Seats::seatOf(const GameObject& ball) const {
    for (int seat = 0; seat < game_.seatCount(); ++seat)
        if (const auto* pieces = game_.piecesOf(seat); pieces && pieces->playerBall == &ball) return seat;
    return 0;
}

}  // namespace varlo::match
