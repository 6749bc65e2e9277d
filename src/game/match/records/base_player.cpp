/*
 * Keeps a participant's level in step with its points and shortens item types to labels. addPoints
 * refreshes the level and both bounds, which percentToNextLevel then reads as stored; code that
 * writes playerPoints directly must call calculateCurrentLevel before asking for the fraction.
 */
#include "game/match/records/base_player.h"

#include "engine/core/text.h"
#include "game/match/records/level_curve.h"

namespace varlo::match {

void BasePlayer::addPoints(int points) {
    playerPoints = addSaturating(playerPoints, points);
    calculateCurrentLevel();
}

void BasePlayer::calculateCurrentLevel() {
    const auto& curve = context().shared<LevelCurve>();
    playerLevel = curve.getLevelFromPoints(playerPoints);
    nextLevelPoints = curve.getPointsForLevel(playerLevel + 1);
    lastLevelPoints = curve.getPointsForLevel(playerLevel);
}

float BasePlayer::percentToNextLevel() const {
    return fractionBetween(playerPoints, lastLevelPoints, nextLevelPoints);
}

std::string BasePlayer::getMalletName() const {
    return replaceAll(malletType, "Mallet", "");
}

std::string BasePlayer::getBallName() const {
    return replaceAll(ballType, "Ball", "");
}

}  // namespace varlo::match
