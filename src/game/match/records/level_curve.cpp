/*
 * Converts between points and levels, using a table of thresholds first and a fixed cost per level
 * beyond it. Sums are formed in 64 bits and then held within int, so large totals do not wrap
 * around.
 */
#include "game/match/records/level_curve.h"

#include <algorithm>
#include <limits>

#include "engine/core/context.h"
#include "engine/core/resources.h"

namespace varlo::match {
namespace {

int saturated(int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<int64_t>(value, Limits::min(), Limits::max()));
}

}  // namespace

LevelJSON LevelJSON::read(const Record& record) {
    LevelJSON table{record["levels"].as<std::vector<int>>()};
    if (table.levels.empty()) record["levels"].fail("needs at least one entry");
    return table;
}

LevelCurve::LevelCurve(Context& context)
    : LevelCurve(LevelJSON::read(context.get<Resources>().textRecord("LevelInfo")).levels) {}

LevelCurve::LevelCurve(std::vector<int> levelData) : levelData_(std::move(levelData)) {
    if (levelData_.empty()) throw std::invalid_argument("a level table needs at least one entry");
}

int LevelCurve::getLevelFromPoints(int points) const {
    // The level is the entry before the first threshold above the points, so entries should
    // ascend. With {0, 100, 300}, 150 points stop at entry 2 and give level 1.
    const auto above = std::ranges::find_if(levelData_, [points](int threshold) { return threshold > points; });
    const int reached = static_cast<int>(above - levelData_.begin()) - 1;
    if (above != levelData_.end()) return std::max(reached, 0);
    // With the same table, 3400 points give 2 + (3400 - 300) / 1500 = 4, the division rounding
    // down.
    return reached + static_cast<int>((int64_t{points} - levelData_.back()) / kPointsPerLateLevel);
}

int LevelCurve::getPointsForLevel(int level) const {
    const int last = static_cast<int>(levelData_.size()) - 1;
    if (level <= last) return levelData_[std::max(level, 0)];
    return saturated(levelData_.back() + int64_t{kPointsPerLateLevel} * (level - last));
}

float LevelCurve::percentToNextLevel(int level, int points) const {
    return fractionBetween(points, getPointsForLevel(level), getPointsForLevel(addSaturating(level, 1)));
}

float fractionBetween(int points, int lastLevelPoints, int nextLevelPoints) {
    constexpr int64_t kSpanOfEmptyLevel = 100;
    const int64_t span = int64_t{nextLevelPoints} - lastLevelPoints;
    // Two equal thresholds, as when both are held at the int limit, would otherwise divide by
    // zero.
    return static_cast<float>(int64_t{points} - lastLevelPoints) /
           static_cast<float>(span == 0 ? kSpanOfEmptyLevel : span);
}

int addSaturating(int a, int b) {
    return saturated(int64_t{a} + b);
}

}  // namespace varlo::match
