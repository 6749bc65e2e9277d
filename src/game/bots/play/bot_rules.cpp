#include "game/bots/play/bot_rules.h"

#include <algorithm>
#include <array>
#include <limits>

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
    return angle < 0 ? angle : angle - 360;
}

float lerpAngle(float from, float to, float t) {
    return from + std::remainder(to - from, 360.0f) * clamp01(t);
}

float getHitForce(const Situation& situation, float distance) {
    if (situation.course == "Road" && distance > 12) return 1;
    const float most = situation.course == "Moon" ? 0.6f : 1;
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
    if (distanceToAttackPlatform > distanceToGem)
        urge -= distanceToAttackPlatform / (distanceToGem + distanceToAttackPlatform);
    return urge >= 0.5f;
}

Vec3 nearestCorner(const Bounds& obstacle, const Vec3& ball) {
    const Vec3 low = obstacle.min - 1.0f;
    const Vec3 high = obstacle.max + 1.0f;
    std::array corners{Vec3{low.x, ball.y, low.z}, Vec3{low.x, ball.y, high.z}, Vec3{high.x, ball.y, low.z},
                       Vec3{high.x, ball.y, high.z}};
    std::ranges::stable_sort(corners, {}, [&](const Vec3& corner) { return lengthSquared(corner - ball); });
    // A unit outside is not always enough: from close by, or from across a corner of the box, the way to the nearest
    // corner runs on into the obstacle. The nearest of those whose way keeps clear of it is taken.
    const auto clear = std::ranges::find_if(
        corners, [&](const Vec3& corner) { return !runsInto(obstacle, flat(ball), flat(corner) - flat(ball)); });
    return clear == corners.end() ? corners.front() : *clear;
}

bool runsInto(const Bounds& obstacle, const Vec2& ball, const Vec2& direction) {
    constexpr float kBallRadius = 0.5f;
    const Vec2 low = flat(obstacle.min), high = flat(obstacle.max);
    // A ball that already lies within a radius of the box is judged by the box alone, so that it can still roll away.
    const float margin = std::min(kBallRadius, 0.99f * glm::length(ball - glm::clamp(ball, low, high)));
    float enters = 0, leaves = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 2; ++axis) {
        const float from = low[axis] - margin - ball[axis], to = high[axis] + margin - ball[axis];
        if (direction[axis] == 0) {
            if (from > 0 || to < 0) return false;
            continue;
        }
        const float first = from / direction[axis], second = to / direction[axis];
        enters = std::max(enters, std::min(first, second));
        leaves = std::min(leaves, std::max(first, second));
    }
    return enters <= leaves;
}

Vec3 getNextAttackPosition(Random& random, const Vec3& ball, const Vec3& gem) {
    constexpr float kTooClose = 8;
    constexpr float kScatter = 0.35f;
    const float along = random.real(0.35f, 1);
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
