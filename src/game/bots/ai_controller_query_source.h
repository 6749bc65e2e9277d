#pragma once

#include <vector>

#include "engine/core/math.h"

namespace varlo::bots {

/// What a bot may ask of the match, and how it ends its turn.
class AIControllerQuerySource {
public:
    /// A fresh id for a mine or a reverse mine.
    virtual int getCurrentAttackID() = 0;
    virtual int getTotalPlayers() const = 0;
    /// Whether the leader has four targets or fewer left.
    virtual bool getFurthestPlayerTargetIsEnd() const = 0;
    /// The first of the seats that have passed the most targets.
    virtual int getFurthestPlayerIndex() const = 0;
    /// Whether the seat has passed fewer than two targets.
    virtual bool getIsFirstHit(int seat) const = 0;
    /// The colours that no seat holds, ascending.
    virtual std::vector<int> getAvailableColors() const = 0;
    virtual void endBotTurn(int seat) = 0;
    virtual float getRelTargetAngleToNextTarget(int seat, float angleToTarget) const = 0;
    virtual Vec3 getPlayerBallPos(int seat) const = 0;
    /// Where to aim for the target `additionalOffset` beyond the seat's next one; zero past the end of the course.
    virtual Vec3 getNextTargetGemPos(int seat, int additionalOffset) const = 0;
    /// The attack platform nearer to the seat's ball.
    virtual Vec3 getTargetAttackPlatformPos(int seat) const = 0;

protected:
    ~AIControllerQuerySource() = default;
};

}  // namespace varlo::bots
