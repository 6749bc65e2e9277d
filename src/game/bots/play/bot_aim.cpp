/*
 * Turns a goal and a ball position into the angle of a stroke, trying obstacles first, then hoops,
 * then the straight line. An obstacle replaces the aim outright and brings a rolling length, while
 * a hoop only adds an offset to the straight aim. The side taken at a hoop is remembered between
 * calls to `aimFor`, so one instance has to serve a bot from stroke to stroke. The two functions
 * that return points cast the same thin line as the hoop check but leave that memory alone.
 */
#include "game/bots/play/bot_aim.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "game/bots/play/bot_rules.h"
#include "game/layers.h"
#include "game/match/pieces/ball_controller.h"
#include "game/match/pieces/player_controller.h"

namespace varlo::bots {

BotAim::Aim BotAim::aimFor(const Vec3& targetPos, const Vec3& ballPos) {
    if (const auto pastObstacle = getTargetAngleChangeAfterObjectCheck(targetPos, ballPos)) return *pastObstacle;
    const float pastHoop = getTargetAngleChangeAfterWicketCheck(targetPos, ballPos);
    // Zero can only mean a clear way, since a hoop's offset is at least 5 degrees to either side.
    // The next hoop then gets a side of its own. A stroke past an obstacle returns earlier, so the
    // remembered side outlasts it.
    if (pastHoop == 0) hasDecidedDirection_ = false;
    return {angleBetween2DPoints(flat(ballPos), flat(targetPos), 0) + pastHoop};
}

std::optional<BotAim::Aim> BotAim::getTargetAngleChangeAfterObjectCheck(const Vec3& targetPos, const Vec3& ballPos) {
    // A ball in the air skips the obstacle check and goes straight on to the hoop check.
    if (!pieces().ballController->touchingGround) return std::nullopt;
    // A line would slip past a box that the ball's sides still strike.
    const float radius = pieces().playerBall->require<physics::Collider>().bounds().size().x / 2;
    const auto obstacle = bot_.service<physics::Physics>().sphereCast(
        ballPos, targetPos, radius, maskOf(layers::kEnvironmentObjects), physics::Triggers::Ignore);
    if (!obstacle) return std::nullopt;
    const Detour detour = wayPast(obstacle->collider->bounds(), ballPos, targetPos);
    bot_.log().info("Adding Object Offset");
    for (const char* end : {"Start", "End"})
        bot_.log().info("Closest Point {} X:{} Y:{} Z:{}", end, detour.corner.x, detour.corner.y, detour.corner.z);
    return Aim{angleBetween2DPoints(flat(ballPos), flat(detour.corner), 0), detour.length};
}

float BotAim::getTargetAngleChangeAfterWicketCheck(const Vec3& targetPos, const Vec3& ballPos) {
    const auto hoop = firstInTheWay(layers::kWicket, ballPos, targetPos);
    if (!hoop) return 0;
    bot_.log().info("Adding Wicket Offset");
    // Drawn even when the side is already settled, so each hoop in the way takes the same number
    // of draws.
    const bool positive = drawSide();
    if (!std::exchange(hasDecidedDirection_, true)) currentDirectionPositive_ = positive;
    const float offset = drawWicketOffset(*hoop, ballPos);
    return currentDirectionPositive_ ? offset : -offset;
}

// Near a hoop a small turn would not clear it: at 3 units the offset is 20 to 45 degrees, at 5
// units or more 5 to 15.
float BotAim::drawWicketOffset(const physics::Hit& hoop, const Vec3& ballPos) {
    constexpr float kNear = 5;
    const float slight = random().real(5, 15);
    return glm::distance(hoop.object().position(), ballPos) < kNear ? random().real(20, 45) : slight;
}

bool BotAim::drawSide() {
    return random().integer(0, 101) >= 50;
}

std::optional<physics::Hit> BotAim::firstInTheWay(Layer layer, const Vec3& ballPos, const Vec3& targetPos) const {
    return bot_.service<physics::Physics>().linecast(ballPos, targetPos, maskOf(layer), physics::Triggers::Ignore);
}

Vec3 BotAim::getObstacleTargetPos(const Vec3& targetPos, const Vec3& ballPos) {
    if (!firstInTheWay(layers::kEnvironmentObjects, ballPos, targetPos)) return targetPos;
    const auto [negative, positive] = pointsEitherSide(targetPos, ballPos, 45);
    bot_.log().info("Bot Applying Object Offset");
    return glm::distance(negative, targetPos) < glm::distance(positive, targetPos) ? negative : positive;
}

Vec3 BotAim::getWicketTargetPos(const Vec3& targetPos, const Vec3& nextTargetPos, const Vec3& ballPos) {
    const auto hoop = firstInTheWay(layers::kWicket, ballPos, targetPos);
    if (!hoop) return targetPos;
    const auto [negative, positive] = pointsEitherSide(targetPos, ballPos, drawWicketOffset(*hoop, ballPos));
    bot_.log().info("Bot Applying Wicket Offset");
    // A zero vector stands for no next target, so chance picks the side; otherwise the point
    // nearer the next target wins.
    if (nextTargetPos == Vec3{0}) return drawSide() ? positive : negative;
    return glm::distance(positive, nextTargetPos) < glm::distance(negative, nextTargetPos) ? positive : negative;
}

std::pair<Vec3, Vec3> BotAim::pointsEitherSide(const Vec3& targetPos, const Vec3& ballPos, float spread) const {
    const float between = std::atan2(targetPos.y - ballPos.y, targetPos.x - ballPos.x) * kRadToDeg;
    bot_.log().info("Angle Between:{}", between);
    bot_.log().info("Pos 1 X:{} Y:{} Z:{}\nPos 2 X:{} Y:{} Z:{}", ballPos.x, ballPos.y, ballPos.z, targetPos.x,
                    targetPos.y, targetPos.z);
    // Both points keep the ball's distance to the target and differ only in direction.
    const auto pointAt = [&](float angle) {
        return ballPos + angleAxis(angle, kUp) * kForward * glm::distance(ballPos, targetPos);
    };
    return {pointAt(between - spread), pointAt(between + spread)};
}

}  // namespace varlo::bots
