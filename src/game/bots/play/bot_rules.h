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
/// A stroke past an obstacle: the corner to aim at, and how far the ball should roll.
struct Detour {
    Vec3 corner;
    float length = 0;
};
/// The way past `obstacle` for a ball bound for `target` whose straight way is blocked: along the side of the box,
/// grown by a unit (less when the ball lies nearer), that turns least from the target, as far as the point of that way
/// that comes nearest the target. So every such stroke ends nearer the target than it began.
Detour wayPast(const Bounds& obstacle, const Vec3& ball, const Vec3& target);
/// The pull, 0.1 to 1, that rolls a ball `distance` on level ground, where with its `drag` it rolls its speed / drag. A
/// way round an obstacle should end near where it has to turn, not far beyond it as the table of `getHitForce` strikes.
float detourHitForce(const Situation& situation, float distance, float drag);
/// A place for a mine on a rival's way.
Vec3 getNextAttackPosition(Random& random, const Vec3& ball, const Vec3& gem);

float getRandomStartDirection(Random& random);
float getRandomSwingTime(Random& random, float relDistance);

}  // namespace varlo::bots
