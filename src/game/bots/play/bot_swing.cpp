/*
 * Plays one stroke as a routine spread over frames. `plan` fixes goal, aim, pull and timing at the
 * outset, `swingForTime` moves the mallet through three legs and lets it swing, and
 * `applyHitToBall` gives the struck ball its speed. The pull in `currentHitForce_` links them: it
 * is set in the plan, shapes the backswing and scales the strike. The same path serves the boot,
 * with `bot_.inBootAttackMode` choosing the mallet, the aim and the ball that is struck.
 */
#include "game/bots/play/bot_swing.h"

#include "engine/core/log.h"
#include "engine/physics/body.h"
#include "game/bots/play/bot_turn.h"
#include "game/match/attacks/attacks.h"
#include "game/match/control/aim.h"
#include "game/match/game_controller.h"
#include "game/match/pieces/ball_controller.h"
#include "game/match/pieces/mallet_controller.h"
#include "game/match/pieces/player_controller.h"
#include "game/shell/sound/sounds_controller.h"

namespace varlo::bots {
namespace {

/// Within this distance of its goal every bot aims true.
constexpr float kSureDistance = 10;

}  // namespace

Routine BotSwing::swingForTime() {
    if (!bot_.localController) co_return;
    const Backswing backswing = plan();
    // Remembered for the whole backswing, because the mode may change while the routine waits for
    // a frame.
    const bool kicks = bot_.inBootAttackMode;
    const Ref<GameObject> activeMallet = kicks ? game().Boot : pieces().playerMallet;

    float startAngle = backswing.startAngle;
    float newAngle = startAngle;
    float totalTime = 0;
    for (const Backswing::Leg& leg : backswing.legs) {
        for (float progress = 0; progress <= 1; progress += bot_.deltaTime() / leg.time) {
            // The boot is everybody's, so a turn that has run out lets go of it.
            if (!activeMallet || (kicks && !bot_.hasControl)) co_return;
            totalTime += bot_.deltaTime();
            newAngle = lerpAngle(startAngle, leg.angle, progress);
            // The pull grows over the whole swing, not per leg: halfway through `swingTime` the
            // mallet stands at half of `currentHitForce_`.
            updateMalletPosition(*activeMallet, currentHitForce_ * clamp01(totalTime / backswing.swingTime), newAngle);
            co_await nextFrame();
        }
        // A leg ends at the last angle actually reached, which may fall short of its goal;
        // starting the next one there avoids a jump.
        startAngle = newAngle;
    }
    if (!activeMallet) co_return;
    auto& controller = activeMallet->require<match::MalletController>();
    if (bot_.inBootAttackMode) controller.applyHitToBallCallback = guarded(bot_, &AIController::applyHitToBall);
    // The mallet was picked for the mode at the start. If that has changed since, swinging it
    // would play the wrong stroke.
    if (kicks == bot_.inBootAttackMode) controller.swing(bot_.lastValidMalletPos);
}

// Besides returning the backswing, this sets `currentHitForce_` and, for a kick, moves
// `bot_.lastValidMalletPos` to the boot. It has to run before the first mallet update, which reads
// both.
BotSwing::Backswing BotSwing::plan() {
    const Vec3 startBallPos = pieces().playerBall->position();
    const Vec3 targetGemPos = chooseGoal(startBallPos);
    const BotAim::Aim aim = aim_.aimFor(targetGemPos, startBallPos);
    float startTargetAngle = aim.angle;
    const float relDistance = glm::distance(startBallPos, targetGemPos);
    bot_.log().info("Rel Distance:{}", relDistance);

    // The first three errors only shape the movement; the last decides where the ball goes.
    const float relDifficulty = relDistance < kSureDistance ? 0 : 1 - bot_.difficulty;
    const float errorInitialOffset = random().real(-25, 25);
    const float errorAngleOffset1 = random().real(-5, 5);
    const float errorAngleOffset2 = random().real(-5, 5);
    // At a difficulty of 0.9 the final error is at most 0.6 degrees to either side, at 0.5 it is
    // 3, and at 1 it is nothing.
    const float errorAngleOffset3 = random().real(-6, 6) * relDifficulty;
    const float swingTime = getRandomSwingTime(random(), 1);
    if (aim.detour)
        currentHitForce_ = detourHitForce(situation(), *aim.detour, match::BallController::startDrag);
    else
        currentHitForce_ = queries().getIsFirstHit(seat())
                               ? openingHitForce(random(), situation(), bot_.basePlayer->malletType, relDistance)
                               : getHitForce(situation(), relDistance);
    // A kick overrides the aim and pull worked out above: it goes in a random direction at full
    // pull.
    if (bot_.inBootAttackMode) {
        bot_.lastValidMalletPos = game().Boot->position();
        startTargetAngle = getRandomStartDirection(random());
        currentHitForce_ = 1;
    }

    const float timeToFirstAngle = random().real(0.1f * swingTime, 0.2f * swingTime);
    const float timeToSecondAngle = random().real(0.2f * swingTime, 0.33f * swingTime);
    // The first two legs take at most 0.2 and 0.33 of the swing, so at least 0.47 is left for
    // settling on the final angle.
    const float timeToFinalAngle = swingTime - timeToFirstAngle - timeToSecondAngle;
    return {startTargetAngle + errorInitialOffset,
            swingTime,
            {{{startTargetAngle + errorAngleOffset1, timeToFirstAngle},
              {startTargetAngle + errorAngleOffset2, timeToSecondAngle},
              {startTargetAngle + errorAngleOffset3, timeToFinalAngle}}}};
}

Vec3 BotSwing::chooseGoal(const Vec3& ball) {
    const Vec3 gem = queries().getNextTargetGemPos(seat(), 0);
    const Vec3 platform = queries().getTargetAttackPlatformPos(seat());
    const bool tempted = shouldGoForAttackPlatform(random(), situation(), bot_.aggressiveness, glm::distance(ball, gem),
                                                   glm::distance(ball, platform));
    // One tempting draw is enough: later strokes keep making for the platform even if theirs says
    // no.
    if ((tempted || isGoingForAttack_) && bot_.attackAvailable && !bot_.hasAttack) {
        isGoingForAttack_ = true;
        return platform;
    }
    if (!bot_.attackAvailable) isGoingForAttack_ = false;
    return gem;
}

Situation BotSwing::situation() const {
    return {net().levelID, bot_.basePlayer->wicketProgress, pieces().hitForce};
}

void BotSwing::updateMalletPosition(GameObject& mallet, float force, float angle) {
    const float orbit = angle * kDegToRad;
    // Measured from the fixed resting point, not from the current position, so the offsets of
    // successive frames do not add up.
    mallet.setPosition(bot_.lastValidMalletPos + match::backswingOffset(orbit, force));
    mallet.setLocalEuler(match::backswingEuler(orbit, force));
    net().sendMalletPositionUpdate(seat(), mallet.position(), mallet.rotation(), true);
}

void BotSwing::applyHitToBall() {
    // A swing may land after the turn has ended; such a hit is dropped.
    if (!bot_.hasControl) return;
    if (!pieces().physicsEnabled) pieces().enableBallPhysics();

    // Clearing the mode here makes the swing that follows the kick an ordinary one. This branch
    // leaves `isInSwing` alone, so the kick itself does not lead `BotTurn::step` to end the turn.
    if (std::exchange(bot_.inBootAttackMode, false)) {
        if (bot_.soundsController) bot_.soundsController->playBootKick();
        strike(*game().Boot, *game().piecesOf(bot_.targetedPlayer), match::kBootForce);
        game().attacks().countKick(seat());
        return bot_.turn().afterBootKick();
    }
    if (bot_.soundsController) bot_.soundsController->playBallHit();
    // Freeing the ball takes the whole stroke and gives it no speed. `ballInMotion` stays false,
    // so the stillness test cannot end the turn; the delayed routine does.
    if (pieces().stuckInGround) {
        bot_.turn().afterFreeingBall();
        net().sendHideEmbedMessage(seat());
    } else {
        bot_.ballInMotion = true;
        strike(*pieces().playerMallet, pieces(), pieces().hitForce);
    }
    bot_.isInSwing = true;
    game().stopStopWatch(seat());
}

void BotSwing::strike(const GameObject& mallet, match::PlayerController& struck, float fullSpeed) {
    // The mallet's heading gives the direction. A pull of 0.5 at a full speed of 80 makes 40.
    struck.body().setVelocity(match::strikeVelocity(mallet.localEuler().y, fullSpeed * currentHitForce_));
}

}  // namespace varlo::bots
