#pragma once

#include <vector>

namespace varlo {
class Context;
class Record;
}  // namespace varlo

namespace varlo::match {

/// The text resource "LevelInfo".
struct LevelJSON {
    std::vector<int> levels;

    static LevelJSON read(const Record& record);
};

/// Turns points into levels and back. A device's one curve is `context.shared<LevelCurve>()`.
class LevelCurve {
public:
    /// What each level past the end of the table costs.
    static constexpr int kPointsPerLateLevel = 1500;

    /// Reads the text resource "LevelInfo".
    explicit LevelCurve(Context& context);
    /// Entry i is the points needed for level i; there must be at least one.
    explicit LevelCurve(std::vector<int> levelData);

    const std::vector<int>& levelData() const { return levelData_; }
    int getLevelFromPoints(int points) const;
    /// Stops at the largest total that points can reach.
    int getPointsForLevel(int level) const;
    /// How much of `level` is covered by `points`, for progress bars.
    float percentToNextLevel(int level, int points) const;

private:
    std::vector<int> levelData_;
};

/// How far `points` lie on the way from one threshold to the next.
float fractionBetween(int points, int lastLevelPoints, int nextLevelPoints);
/// The sum, held at the limits of an `int`.
int addSaturating(int a, int b);

}  // namespace varlo::match
