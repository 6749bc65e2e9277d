#pragma once

#include <array>

#include "game/bots/play/bot_aim.h"
#include "game/bots/play/bot_rules.h"

namespace varlo::bots {

/// One stroke of a bot, or one kick: what it goes for, a backswing that wavers towards its aim, and the strike.
class BotSwing final : public BotPart {
public:
    explicit BotSwing(AIController& bot) : BotPart(bot), aim_(bot) {}

    Routine swingForTime();
    void applyHitToBall();

private:
    /// The backswing passes through three angles, of which the last is the stroke's.
    struct Backswing {
        struct Leg {
            float angle;
            float time;
        };
        float startAngle;
        float swingTime;
        std::array<Leg, 3> legs;
    };

    Backswing plan();
    Vec3 chooseGoal(const Vec3& ball);
    Situation situation() const;
    void updateMalletPosition(GameObject& mallet, float force, float angle);
    void strike(const GameObject& mallet, match::PlayerController& struck, float fullSpeed);

    BotAim aim_;
    float currentHitForce_ = 0;
    /// Once it has made for a platform it keeps on until it has picked something up.
    bool isGoingForAttack_ = false;
};

}  // namespace varlo::bots
