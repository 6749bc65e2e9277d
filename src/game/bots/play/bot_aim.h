#pragma once

#include <optional>

#include "engine/physics/physics.h"
#include "game/bots/bot_part.h"

namespace varlo::bots {

/// The direction in which a bot strikes: straight at its goal, or past the obstacle or hoop that is in the way.
class BotAim final : public BotPart {
public:
    using BotPart::BotPart;

    /// A direction to strike in, and for a way round an obstacle how far along it the ball should roll.
    struct Aim {
        float angle = 0;
        std::optional<float> detour;
    };
    Aim aimFor(const Vec3& targetPos, const Vec3& ballPos);

    /// Two other ways round, which give a point to aim at. No stroke uses them at present.
    Vec3 getObstacleTargetPos(const Vec3& targetPos, const Vec3& ballPos);
    Vec3 getWicketTargetPos(const Vec3& targetPos, const Vec3& nextTargetPos, const Vec3& ballPos);

private:
    /// The aim past an obstacle that the ball, with its width, would run into.
    std::optional<Aim> getTargetAngleChangeAfterObjectCheck(const Vec3& targetPos, const Vec3& ballPos);
    /// What to add to the aim; 0 when no hoop is in the way.
    float getTargetAngleChangeAfterWicketCheck(const Vec3& targetPos, const Vec3& ballPos);
    float drawWicketOffset(const physics::Hit& hoop, const Vec3& ballPos);
    bool drawSide();
    std::optional<physics::Hit> firstInTheWay(Layer layer, const Vec3& ballPos, const Vec3& targetPos) const;
    /// The points `spread` degrees to the negative and to the positive side.
    std::pair<Vec3, Vec3> pointsEitherSide(const Vec3& targetPos, const Vec3& ballPos, float spread) const;

    /// It keeps to one side of a hoop until its way is clear.
    bool hasDecidedDirection_ = false;
    bool currentDirectionPositive_ = false;
};

}  // namespace varlo::bots
