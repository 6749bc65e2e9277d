/*
 * Answers what the bots ask about the match: who leads, which colours are free, and where balls,
 * targets and attack platforms are. A seat's wicketProgress counts the targets it has passed and
 * so is also the index of its next one in Targets. The questions about targets and platforms go
 * through localController, which must be set by then. Only endBotTurn changes anything, by passing
 * the turn on.
 */
#include "engine/core/log.h"
#include "game/bots/ai_controller.h"
#include "game/match/game_controller.h"
#include "game/match/pieces/player_controller.h"
#include "game/match/targets/number_controller.h"
#include "game/match/targets/whicket_completion_controller.h"
#include "game/net/game_network_manager.h"

// The network manager as a `bots::AIControllerQuerySource`. These answers keep no state of their own.
namespace varlo::net {
namespace {

constexpr int kTargetsInTheEndGame = 4;
constexpr int kOpeningTargets = 2;

// A target without a number is treated as an ordinary one.
bool isStake(const GameObject& target) {
    const auto* number = target.getInChildren<match::NumberController>();
    return number && number->isStake;
}

/// "Road" has a bend, which its targets 1 to 3 lie beyond.
bool isAcrossTheBend(int target, float ballX, float bendX) {
    // With the bend at x 5 and the ball at x 2, target 2 lies across it and target 5 does not.
    // Target 0 never does.
    return target >= 4 ? ballX > bendX : target >= 1 && ballX < bendX;
}

}  // namespace

int GameNetworkManager::getCurrentAttackID() {
    return localController->getCurrentAttackID();
}

// With 14 targets this turns true once the leader has passed 10.
bool GameNetworkManager::getFurthestPlayerTargetIsEnd() const {
    return participant(getFurthestPlayerIndex()).wicketProgress >=
           std::ssize(localController->Targets) - kTargetsInTheEndGame;
}

int GameNetworkManager::getFurthestPlayerIndex() const {
    // Among equals max_element returns the first, so a tie goes to the lowest seat.
    const auto leader =
        std::ranges::max_element(playersData, {}, [](const auto& each) { return each->wicketProgress; });
    return static_cast<int>(leader - playersData.begin());
}

bool GameNetworkManager::getIsFirstHit(int seat) const {
    // True while the seat has passed 0 or 1 targets.
    return participant(seat).wicketProgress < kOpeningTargets;
}

// A negative holder means that the colour is free. The list is in ascending order, and
// Roster::ensureColor takes its first entry.
std::vector<int> GameNetworkManager::getAvailableColors() const {
    std::vector<int> colors;
    for (int color = 0; color < match::kColorCount; ++color)
        if (colorTakenByIndex(color) < 0) colors.push_back(color);
    return colors;
}

void GameNetworkManager::endBotTurn(int seat) {
    // A bot that made it through its target plays again. Otherwise the next seat follows, wrapping
    // round: after seat 3 of 4 comes seat 0.
    setNewPlayerPosition(participant(seat).aiController->madeItThroughTarget ? seat : (seat + 1) % seatCount());
}

float GameNetworkManager::getRelTargetAngleToNextTarget(int seat, float angleToTarget) const {
    const GameObject& target = *localController->Targets.at(participant(seat).wicketProgress);
    if (isStake(target)) return 0;
    const float targetAngle = target.localEuler().y;
    // The fraction is cut off and full turns are removed: 370.7 becomes 10, so a target angle of
    // 90 gives 100.
    const float startAngle = std::fmod(std::trunc(angleToTarget), 360.0f);
    log().info("Target Angle:{} Start Angle:{}", targetAngle, startAngle);
    log().info("Rel Angle:{}", targetAngle + startAngle);
    return targetAngle + startAngle;
}

Vec3 GameNetworkManager::getPlayerBallPos(int seat) const {
    return participant(seat).playerController->playerBall->position();
}

Vec3 GameNetworkManager::getNextTargetGemPos(int seat, int additionalOffset) const {
    const int index = participant(seat).wicketProgress + additionalOffset;
    // The offset may look past the last target; the zero vector then stands for none.
    if (index >= std::ssize(localController->Targets)) return Vec3{0};
    const GameObject* bend = levelID == "Road" ? world().find("MidpointAITarget") : nullptr;
    // While the bend is in the way, the bot is sent to the bend first and not to the target
    // itself.
    if (bend && isAcrossTheBend(index, getPlayerBallPos(seat).x, bend->position().x)) return bend->position();

    const GameObject& target = *localController->Targets.at(index);
    return isStake(target) ? target.position()
                           : target.getInChildren<match::WhicketCompletionController>()->gem->position();
}

Vec3 GameNetworkManager::getTargetAttackPlatformPos(int seat) const {
    const Vec3 ball = getPlayerBallPos(seat);
    const Vec3 first = localController->AttackPlatforms.at(0)->position();
    const Vec3 second = localController->AttackPlatforms.at(1)->position();
    // At equal distance the second platform is chosen.
    return glm::distance(ball, first) < glm::distance(ball, second) ? first : second;
}

}  // namespace varlo::net
