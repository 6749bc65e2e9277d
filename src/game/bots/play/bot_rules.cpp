/*
 * Holds the arithmetic behind a bot's choices: angles, the pull of a stroke, the way past a box,
 * and the random draws for attacks and timing. Nothing is kept between calls; whatever varies
 * comes in through the arguments, the random source included. Pulls are shares of
 * `Situation::hitForce`, which therefore must not be zero. The stroke code turns such a share back
 * into a speed.
 */
#include "game/bots/play/bot_rules.h"

#include <algorithm>
#include <array>

#include "engine/core/random.h"

namespace varlo::bots {
namespace {

constexpr float kFlatLawnFactor = 10;

/// Its later legs run downhill.
float backyardFactor(int progress, float distance) {
    if (progress <= 1) return kFlatLawnFactor;
    if (progress == 2) return 7;
    if (progress > 3) return distance > 12 ? 1.7f : 7;
    if (distance < 7.2f) return 3;
    if (distance > 24) return 2.1f;
    return distance > 7.2f && distance < 24 ? 2.6f : kFlatLawnFactor;
}

/// The speed that a bot gives a ball for each unit that it should travel.
float speedPerUnit(const Situation& situation, float distance) {
    if (situation.course == "Moon") return distance > 13 && situation.progress == 5 ? 2 : 3.5f;
    if (situation.course == "Backyard") return backyardFactor(situation.progress, distance);
    return situation.course == "Ranch" ? 4 : kFlatLawnFactor;
}

}  // namespace

float angleBetween2DPoints(const Vec2& pointStart, const Vec2& pointEnd, float offsetDegrees) {
    const Vec2 direction = normalized(pointStart - pointEnd);
    const float angle = std::atan2(direction.y, direction.x) * kRadToDeg + offsetDegrees;
    // `atan2` gives -180 to 180, so with no offset the result lands in [-360, 0): 90 becomes -270
    // and 0 becomes -360.
    return angle < 0 ? angle : angle - 360;
}

float lerpAngle(float from, float to, float t) {
    // `remainder` brings the difference into -180 to 180. From -350 to -10 it is -20 rather than
    // 340, so the end is -370: the same direction, though outside the range of
    // `angleBetween2DPoints`.
    return from + std::remainder(to - from, 360.0f) * clamp01(t);
}

float getHitForce(const Situation& situation, float distance) {
    if (situation.course == "Road" && distance > 12) return 1;
    const float most = situation.course == "Moon" ? 0.6f : 1;
    // On the Ranch, 10 units at a `hitForce` of 80 give 10 * 4 / 80 = 0.5. The lower bound keeps
    // even a tiny distance from yielding no stroke.
    return std::clamp(distance * speedPerUnit(situation, distance) / situation.hitForce, 0.1f, most);
}

float openingHitForce(Random& random, const Situation& situation, std::string_view malletType, float distance) {
    if (situation.course == "Professional") return malletType == "WarHammerMallet" ? 0.75f : 0.9f;
    if (situation.course == "Moon") return random.real(0.5f, 0.7f);
    if (situation.course == "Ranch") return random.real(0.5f, 0.75f);
    if (situation.course == "Beach") return random.real(0.75f, 1);
    if (situation.course == "Road") return random.real(0.9f, 1);
    return getHitForce(situation, distance);
}

bool shouldGoForAttackPlatform(Random& random, const Situation& situation, float aggressiveness, float distanceToGem,
                               float distanceToAttackPlatform) {
    float urge = random.real(0, aggressiveness);
    if (situation.course == "Road") return situation.progress == 2 || situation.progress == 4;
    if (situation.course == "Backyard" && situation.progress == 4) return false;
    // A platform farther off than the gem costs more than half: with the gem at 10 and the
    // platform at 30 it is 30 / 40 = 0.75. With an aggressiveness of up to 1 the nearer gem then
    // wins.
    if (distanceToAttackPlatform > distanceToGem)
        urge -= distanceToAttackPlatform / (distanceToGem + distanceToAttackPlatform);
    return urge >= 0.5f;
}

Detour wayPast(const Bounds& obstacle, const Vec3& ball, const Vec3& target) {
    constexpr float kClearance = 1;
    const Vec2 from = flat(ball), low = flat(obstacle.min), high = flat(obstacle.max);
    const Vec2 toTarget = flat(target) - from;
    // Zero when the ball lies within the box's outline; there is no corner to go round then, and
    // the target itself is returned.
    const float gap = glm::length(from - glm::clamp(from, low, high));
    // The ball must lie outside the grown box for its sides to be seen from the ball.
    const float grow = std::min(kClearance, 0.99f * gap);
    if (grow <= 0 || glm::length(toTarget) == 0) return {target, glm::length(toTarget)};

    const Vec2 grownLow = low - grow, grownHigh = high + grow;
    const std::array corners{Vec2{grownLow.x, grownLow.y}, Vec2{grownLow.x, grownHigh.y}, Vec2{grownHigh.x, grownLow.y},
                             Vec2{grownHigh.x, grownHigh.y}};
    // Seen from the ball, the box spans the angles between its two outermost corners; each is the edge of one way past.
    const auto turn = [&](const Vec2& corner) {
        const Vec2 way = corner - from;
        // The signed angle from the target's direction to the corner's, so 0 is straight at the
        // target and the two sides differ in sign.
        return std::atan2(toTarget.x * way.y - toTarget.y * way.x, glm::dot(toTarget, way));
    };
    const auto [right, left] = std::ranges::minmax(corners, {}, turn);
    // With the ball at (0, 0), the target at (10, 0) and a box from (4, -1) to (6, 2), the grown
    // box runs from (3, -2) to (7, 3). Its outermost corners turn by -33.7 and 45 degrees, so (3,
    // -2) is chosen, and the length is 10 * cos(33.7) = 8.3.
    const Vec2 corner = std::abs(turn(left)) < std::abs(turn(right)) ? left : right;
    const float along = glm::length(toTarget) * std::cos(turn(corner));
    return {{corner.x, ball.y, corner.y}, std::max(along, 0.0f)};
}

float detourHitForce(const Situation& situation, float distance, float drag) {
    return std::clamp(distance * drag / situation.hitForce, 0.1f, 1.0f);
}

Vec3 getNextAttackPosition(Random& random, const Vec3& ball, const Vec3& gem) {
    constexpr float kTooClose = 8;
    constexpr float kScatter = 0.35f;
    const float along = random.real(0.35f, 1);
    // A ball 5 units short of its gem gets a place 5 units beyond it; from 20 units the place lies
    // 7 to 20 units along the way, before the scatter.
    Vec3 position = glm::distance(ball, gem) < kTooClose ? ball + 2.0f * (gem - ball) : lerp(ball, gem, along);
    for (int axis = 0; axis < 3; ++axis) position[axis] += random.real(-kScatter, kScatter);
    return position;
}

float getRandomStartDirection(Random& random) {
    return random.real(0, 360);
}

float getRandomSwingTime(Random& random, float relDistance) {
    return random.real(0.5f * relDistance, 1.5f * relDistance);
}

}  // namespace varlo::bots
