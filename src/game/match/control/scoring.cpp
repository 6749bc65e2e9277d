/*
 * Follows each seat's way through the targets, and ends and leaves the match. A pass is checked
 * and reported over the network by the device that simulates the shot, while the stored progress
 * is raised separately, in setPlayerTargetCompletion. Progress counts the targets passed, so it is
 * also the index of the next one, and markers, numbers and gems are drawn from it. Winning clears
 * gameInPlay, after which further passes and wins are ignored.
 */
#include "game/match/control/scoring.h"

#include "engine/core/analytics.h"
#include "engine/ui/rect.h"
#include "game/account/player_handler.h"
#include "game/bots/ai_controller.h"
#include "game/match/attacks/attacks.h"
#include "game/match/control/seats.h"
#include "game/match/control/stroke.h"
#include "game/match/control/turns.h"
#include "game/match/display/map_controller.h"
#include "game/match/display/match_display.h"
#include "game/match/display/reward_gems.h"
#include "game/match/game_controller.h"
#include "game/match/pieces/ball_controller.h"
#include "game/match/pieces/player_controller.h"
#include "game/match/results/post_game_panel_handler.h"
#include "game/match/targets/next_hoop_arrow_controller.h"
#include "game/match/targets/number_controller.h"
#include "game/match/targets/whicket_completion_controller.h"
#include "game/net/game_network_manager.h"
#include "game/scene_names.h"
#include "game/shell/calendar/calendar_controller.h"
#include "game/shell/sound/sounds_controller.h"
#include "game/shell/startup/last_scene_type.h"
#include "services/rooms/room_service.h"

namespace varlo::match {

using GemLook = WhicketCompletionController::GemLook;

// Signed, so that taking 1 from an empty list's count gives -1 instead of wrapping round to a huge
// number.
int Scoring::targetCount() const {
    return static_cast<int>(game_.Targets.size());
}

// Null past the last target, so callers test the result. A negative index is not caught here.
WhicketCompletionController* Scoring::hoopAt(int index) const {
    return index < targetCount() ? game_.Targets[index]->getInChildren<WhicketCompletionController>() : nullptr;
}

MapCompletionDotController* Scoring::dotsAt(int index) const {
    if (!MapCompletionDotController::servesTarget(index)) return nullptr;
    return game_.world().find<MapCompletionDotController>(MapCompletionDotController::objectName(index));
}

void Scoring::onMadeItThroughTarget(GameObject& ball, GameObject& target, GameObject* gemHit) {
    const int seat = game_.seats().seatOf(ball);
    const BasePlayer* record = game_.recordOf(seat);
    if (!game_.gameInPlay || !record) return;
    const int completion = record->wicketProgress + 1;
    // Targets count only in order: with a progress of 2, completion is 3 and only Targets[2] is
    // accepted.
    if (completion > targetCount() || game_.Targets[completion - 1] != &target) return;
    // A ball that only follows poses cuts corners; what it passed, the device that simulates the shot tells.
    if (!game_.simulatesShot()) return;

    earnAnotherShot(seat);
    if (gemHit) gemHit->setActive(false);
    if (game_.hasControl && seat == game_.localSeat()) {
        burstGems(target);
        // The completion just reached is the index of the target after it. On the last target
        // there is none, and pointArrowAt leaves the arrow as it is.
        pointArrowAt(completion);
    }
    // The last target is reported as a win in place of a completion, not in addition to one.
    if (completion == targetCount()) return game_.networkManager->sendGameWonMessage(seat);
    game_.networkManager->sendPlayerCompletion(seat, completion);
}

bool Scoring::isOnTheLastTarget(int seat) const {
    const BasePlayer* record = game_.recordOf(seat);
    // With 9 targets this holds from a progress of 8, when one is left.
    return record && record->wicketProgress >= targetCount() - 1;
}

// The local seat's flags live with the turns and attacks, and a bot's on its own controller; any
// other seat is left alone. The seat must have a record, which onMadeItThroughTarget has checked.
void Scoring::earnAnotherShot(int seat) {
    if (seat == game_.localSeat()) {
        game_.turns().madeItThroughTarget = game_.attacks().attackAvailable = true;
    } else if (const auto& bot = game_.recordOf(seat)->aiController) {
        bot->madeItThroughTarget = bot->attackAvailable = true;
    }
}

void Scoring::burstGems(const GameObject& target) {
    const auto& panel = game_.recordOf(game_.localSeat())->uiPlayerInfo;
    if (!panel) return;
    game_.object().require<GemAddingController>().showExplosion(
        game_.PointsPerHoop, target.position(), ui::rectOf(*panel).screenCentre(),
        guarded(game_, [this](bool isFinal) { addPointToPlayer(isFinal); }));
}

void Scoring::addPointToPlayer(bool isFinal) {
    // The gems of the last stake arrive after the match's points were stored.
    game_.localPlayer().addPoints(1, isFinal && !game_.gameInPlay);
    if (game_.networkManager) game_.networkManager->updateLocalUserPointsInfo();
}

void Scoring::pointArrowAt(int targetIndex) {
    if (targetIndex < targetCount()) game_.nextArrowController->target = game_.Targets[targetIndex];
}

// Safe to repeat: a completion that is not above the stored progress changes nothing, so progress
// never goes back here.
void Scoring::setPlayerTargetCompletion(int seat, int completion) {
    const PlayerController* pieces = game_.piecesOf(seat);
    if (!pieces) return;
    // A reference into the record, so the loop raises the stored count itself, and
    // resetNumbersForPlayer reads the new value afterwards.
    int& progress = game_.recordOf(seat)->wicketProgress;
    if (completion <= progress || completion > targetCount()) return;

    const Color color = pieces->ballController->ballColor;
    // Completions that were missed are made up for: going from 2 to 5 marks targets 2, 3 and 4. A
    // target without a hoop gets no marker but still counts.
    for (; progress < completion; ++progress) {
        WhicketCompletionController* hoop = hoopAt(progress);
        if (!hoop) continue;
        hoop->addNewCompletionObject(color);
        if (auto* dots = dotsAt(progress)) dots->addNewCompletionObject(color);
    }
    // The gems and numbers show the way for whoever has the turn, not for a ball that was knocked through.
    resetNumbersForPlayer(game_.currentSeat());
    if (seat != game_.localSeat()) return;
    // On a device that does not simulate the shot, onMadeItThroughTarget returns before
    // earnAnotherShot, so the attack is granted here as well.
    game_.attacks().attackAvailable = true;
    game_.localPlayer().addPoints(game_.PointsPerHoop, false);
}

// Markers are found by the ball's colour and not by seat, so this relies on each seat having a
// colour of its own. The progress in the record stays.
void Scoring::removeAllMarkersForPlayer(int seat) {
    const PlayerController* pieces = game_.piecesOf(seat);
    if (!pieces) return;
    const Color color = pieces->ballController->ballColor;
    for (int index = 0; index < targetCount(); ++index) {
        if (auto* hoop = hoopAt(index)) hoop->removeAllCompletionObjectsWithColor(color);
        if (auto* dots = dotsAt(index)) dots->removeAllObjectsWithColor(color);
    }
}

void Scoring::resetNumbersForPlayer(int seat) {
    const BasePlayer* record = game_.recordOf(seat);
    if (!record) return;
    const int progress = record->wicketProgress;
    const int lowerCount = static_cast<int>(game_.lowerNumbers.size());
    for (int index = 0; index < targetCount(); ++index) {
        auto* number = game_.Targets[index]->getInChildren<NumberController>();
        // Only numbers on the same side of lowerCount as the progress are touched. With lowerCount
        // 6 and progress 2, targets 0 and 1 lose their number, 2 to 5 show theirs, and 6 onwards
        // stay as they were; with progress 7, targets 0 to 5 are left alone.
        if (number && (index < lowerCount) == (progress < lowerCount)) {
            if (index >= progress && index < lowerCount) number->setNumber(game_.lowerNumbers[index]);
            number->setNumberActive(index >= progress);
        }
        if (auto* hoop = hoopAt(index)) {
            // With a progress of 3, the gems of targets 0 to 2 are hidden, 3 is lit and the rest
            // are dark.
            hoop->showGem(index < progress ? GemLook::Hidden : index == progress ? GemLook::Lit : GemLook::Dark);
            hoop->showLowerLoopCompletionObjects();
        }
    }
}

// The winner's record is checked before gameInPlay is cleared, so a seat without one does not end
// the match.
void Scoring::onGameWon(int winner, int coinsWon, int ticketsWon) {
    // The last stake can be hit twice in one shot; only the first win counts.
    if (!game_.recordOf(winner) || !std::exchange(game_.gameInPlay, false)) return;
    game_.attacks().putAway();
    game_.stroke().abandon();
    game_.nextArrowController->object().setActive(false);
    game_.display->clearForResults();
    const net::GameNetworkManager& network = *game_.networkManager;
    for (const auto& record : network.playersData)
        if (record->uiPlayerInfo) record->uiPlayerInfo->setActive(false);

    account::PlayerHandler& player = game_.localPlayer();
    player.eraseCurrentMatchInformation();
    player.addNewGamePlayed();
    shell::CalendarController::addGameToCurrentDaysGames(game_.context());
    auto& analytics = game_.service<Analytics>();
    analytics.send("Profile Picture Used", {{"Type", player.profilePicName}});
    analytics.send("Ball Used", {{"Type", player.ballType}});
    analytics.send("Mallet Used", {{"Type", player.malletType}});

    // The best score is read for the panel before this match's hits can replace it below. In the
    // other order, a new record would be compared with itself.
    game_.postGamePanelHandler->showPanel({.isSinglePlayer = game_.isSolo(),
                                           .winner = winner,
                                           .bestScore = player.getBestScoreForLevel(network.levelID),
                                           .localSeat = game_.localSeat(),
                                           .coinsWon = coinsWon,
                                           .ticketsWon = ticketsWon},
                                          network.playersData);
    if (game_.isSolo() && !game_.isTutorial())
        player.checkSetBestScoreForLevel(network.levelID, game_.recordOf(game_.localSeat())->numberOfHits);
    // The completion points go to the local player whoever wins; the bonus needs a win of their
    // own outside the tutorial.
    const bool earnsBonus = winner == game_.localSeat() && !game_.isTutorial();
    player.addPoints(game_.PointsForGameCompletion + (earnsBonus ? game_.BonusPointsForWinning : 0), true);
}

void Scoring::leaveMatch() {
    if (!game_.networkManager) {
        game_.world().loadScene(scenes::kHome);
    } else if (game_.isSolo()) {
        leaveSoloMatch();
    } else if (game_.service<rooms::RoomService>().connected()) {
        // Leaving goes through the room only while there is a connection; otherwise the handler
        // for a lost connection is called directly.
        game_.networkManager->leavePhotonUnityRoom();
    } else {
        game_.networkManager->OnDisconnectedFromPhoton();
    }
    game_.service<Analytics>().send("Game Left");
    shell::playSound(game_.world(), &shell::SoundsController::playButtonTouch);
}

void Scoring::leaveSoloMatch() {
    net::GameNetworkManager& network = *game_.networkManager;
    network.leavePhotonUnityRoom();
    auto* stack = shell::LastSceneType::find(game_.world());
    // Going back to a lobby takes both a scene stack and a match that was started from one;
    // anything else ends at the home scene. The caller has made sure that there is a network
    // manager.
    if (!stack || !network.singlePlayerStartedFromLobby) return game_.world().loadScene(scenes::kHome);
    stack->clearStackExceptHome();
    game_.world().loadScene(network.isPrivateMatch ? scenes::kPrivateLobby : scenes::kPublicLobby);
}

}  // namespace varlo::match
