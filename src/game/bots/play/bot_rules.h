#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace varlo {
class Random;
}

/// The judgements of a bot that need no scene. An angle a names the direction (cos a, sin a) in (x, z), and the aim
/// at a point is the direction from that point to the ball: the side on which the mallet stands.
namespace varlo::bots {

/// Where a bot stands in its match.
struct Situation {
    std::string_view course;
    int progress = 0;
    /// The speed of its stroke at full pull.
    float hitForce = 0;
};

/// The direction of `pointStart - pointEnd`, in [-360, 0).
float angleBetween2DPoints(const Vec2& pointStart, const Vec2& pointEnd, float offsetDegrees);
/// By the shorter way round.
float lerpAngle(float from, float to, float t);

/// The pull, 0.1 to 1, for a stroke of that length.
float getHitForce(const Situation& situation, float distance);
/// The same while it has passed fewer than two targets.
float openingHitForce(Random& random, const Situation& situation, std::string_view malletType, float distance);
bool shouldGoForAttackPlatform(Random& random, const Situation& situation, float aggressiveness, float distanceToGem,
                               float distanceToAttackPlatform);
/// Of the four corners a unit outside `obstacle`, at the ball's height, the nearest one on the way to which the ball
/// keeps clear of it; the nearest one of all when there is none.
Vec3 nearestCorner(const Bounds& obstacle, const Vec3& ball);
/// Whether a ball that rolls from `ball` in `direction` on the ground plane touches the box of `obstacle`.
bool runsInto(const Bounds& obstacle, const Vec2& ball, const Vec2& direction);
/// A place for a mine on a rival's way.
Vec3 getNextAttackPosition(Random& random, const Vec3& ball, const Vec3& gem);

float getRandomStartDirection(Random& random);
float getRandomSwingTime(Random& random, float relDistance);

}  // namespace varlo::bots
