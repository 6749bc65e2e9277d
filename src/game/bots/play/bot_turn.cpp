/*
 * Runs a bot's turn as a chain of timed routines: an attack if it has one and cares to use it,
 * then a swing, then the hand-over. One handle holds the current chain, and `begin` stops what is
 * left of the last one before it resets the shared flags on the bot. Since a turn can run out
 * during a wait, most steps look at `bot_.hasControl` again once they wake. An ordinary stroke
 * ends in `step` when the pieces are still; a boot kick or a freed ball starts a new chain
 * instead.
 */
#include "game/bots/play/bot_turn.h"

#include "game/bots/chat/chat_data.h"
#include "game/bots/play/bot_rules.h"
#include "game/bots/play/bot_swing.h"
#include "game/match/attacks/attack_kinds.h"
#include "game/match/attacks/attacks.h"
#include "game/match/camera/camera_controller.h"
#include "game/match/game_controller.h"
#include "game/match/pieces/player_controller.h"

namespace varlo::bots {
namespace {

constexpr float kBootLinger = 1;
constexpr float kBallReturnDelay = 0.45f;
constexpr float kFreedBallDelay = 1;
constexpr int kRivalDraws = 5;

}  // namespace

void BotTurn::begin() {
    if (!game().gameInPlay) return;
    // What is left of a turn that ran out of time must not act in this one.
    routine_.stop();
    hideMarker();

    for (int each = 0; each < net().seatCount(); ++each) game().piecesOf(each)->addPhysics(false);
    stillness_.reset();
    bot_.hasControl = true;
    bot_.madeItThroughTarget = bot_.isInSwing = bot_.ballInMotion = false;
    bot_.lastValidMalletPos = pieces().playerMallet->position();
    if (bot_.hasAttack && shouldUseAttack()) return continueWith(useCurrentAttack());
    continueWith(startSwingAfterTime(getRandomTimeToStartSwing()));
}

void BotTurn::step() {
    // The order matters: stillness is sampled only once a stroke has set the ball moving, so the
    // calm before the swing does not count.
    if (bot_.isInSwing && bot_.hasControl && bot_.ballInMotion && bot_.localController && stillness_.sample(game()))
        handOver();
}

void BotTurn::handOver() {
    bot_.endTurn();
    queries().endBotTurn(seat());
}

bool BotTurn::shouldUseAttack() {
    // At an aggressiveness of 1 about five draws in six reach 0.5, at 0.6 about half. When the
    // furthest player is bound for the end, the attack is used whatever the draw.
    return random().real(0.4f, bot_.aggressiveness) >= 0.5f || queries().getFurthestPlayerTargetIsEnd();
}

// Not a coroutine itself: it chooses at once and hands back the routine to run.
Routine BotTurn::useCurrentAttack() {
    bot_.targetedPlayer = chooseRival();
    if (match::isPlacedAttack(bot_.currentAttack)) return startPlaceAttackAfterTime(getRandomTimeUntilUseAttack());
    const std::optional<int> rival = reachableRival(bot_.targetedPlayer);
    // With nobody in reach the attack is kept for a later turn and the bot simply swings.
    if (!rival) return startSwingAfterTime(getRandomTimeToStartSwing());
    bot_.targetedPlayer = *rival;
    return useTargetAttackAfterTime(getRandomTimeUntilUseAttack());
}

int BotTurn::chooseRival() {
    int rival = queries().getFurthestPlayerIndex();
    for (int draw = 0; rival == seat() && draw < kRivalDraws; ++draw) rival = random().integer(0, net().seatCount());
    if (rival != seat()) return rival;
    // If every draw hit the bot itself, a neighbour serves: seat 2 takes 1, and seat 0 takes 1.
    // This needs at least two seats.
    return seat() > 0 ? seat() - 1 : seat() + 1;
}

std::optional<int> BotTurn::reachableRival(int preferred) const {
    const auto reachable = [this](int rival) {
        const match::PlayerController* theirs = game().piecesOf(rival);
        return rival != seat() && theirs && theirs->physicsEnabled && !theirs->stuckInGround;
    };
    if (reachable(preferred)) return preferred;
    // The preferred rival comes first, then the highest seat downwards.
    for (int rival = net().seatCount() - 1; rival >= 0; --rival)
        if (reachable(rival)) return rival;
    return std::nullopt;
}

Routine BotTurn::useTargetAttackAfterTime(float time) {
    co_await seconds(time);
    if (!bot_.hasControl) co_return;
    // Read before `spendAttack` clears the name, as the wait further down still depends on it.
    const bool boot = bot_.currentAttack == match::kBootAttack;
    if (boot) {
        net().sendBootAttackMessageForBot(bot_.targetedPlayer, seat());
        // Must be set before the swing starts, because `BotSwing` picks the boot by it.
        bot_.inBootAttackMode = true;
    } else {
        net().sendSledgeHammerAttackMessageForBot(bot_.targetedPlayer, seat());
    }
    spendAttack();
    const float wait = boot ? getRandomTimeToStartSwingAfterAttack() : getRandomTimeToStartSwing();
    co_await startSwingAfterTime(wait);
}

Routine BotTurn::startPlaceAttackAfterTime(float time) {
    co_await seconds(time);
    co_await placeAttackAfterTime(getRandomTimeForPlacingAttack());
}

Routine BotTurn::placeAttackAfterTime(float time) {
    constexpr ChatAddress kMarker = ChatAddress::attackMarker();
    net().sendChatMessageForBot(seat(), kMarker.isEmoji, kMarker.group, kMarker.index);
    showingMarker_ = true;
    co_await seconds(time);
    // Taken down before the check for control, so the marker goes even if the turn ran out during
    // the wait.
    hideMarker();
    if (!bot_.hasControl) co_return;

    const Vec3 position = getNextAttackPosition(random(), queries().getPlayerBallPos(bot_.targetedPlayer),
                                                queries().getNextTargetGemPos(bot_.targetedPlayer, 0));
    const int id = queries().getCurrentAttackID();
    if (bot_.currentAttack == match::kReverseMineAttack) {
        // Only this kind gets a random heading; the other is laid at 0.
        net().sendAttackInfo(seat(), position, getRandomStartDirection(random()), match::kReverseMineType, id);
    } else {
        net().sendAttackInfo(seat(), position, 0, match::kMineType, id);
    }
    spendAttack();
    co_await startSwingAfterTime(getRandomTimeToStartSwingAfterAttack());
}

void BotTurn::hideMarker() {
    // The exchange lets the message go out once per marker, so calling this with none showing does
    // nothing.
    if (std::exchange(showingMarker_, false)) net().sendHideChatMessageForBot(seat());
}

void BotTurn::spendAttack() {
    bot_.hasAttack = false;
    bot_.currentAttack.clear();
}

Routine BotTurn::startSwingAfterTime(float time) {
    co_await seconds(time);
    co_await bot_.swing().swingForTime();
}

Routine BotTurn::SendHideBootAfterDelay() {
    co_await seconds(kBootLinger);
    if (!bot_.hasControl) co_return;  // the hand-over has put the boot away, and it may be another's by now
    game().attacks().putBootAway();
    net().sendHideBootAttackMsgForBot(seat());
    co_await reshowUserBallAfterDelay();
}

Routine BotTurn::reshowUserBallAfterDelay() {
    co_await seconds(kBallReturnDelay);
    if (!bot_.hasControl) co_return;
    game().cameraController->setNewTarget(pieces().playerBall.get());
    // Planning the kick left the boot's place here. Without this line the next backswing would
    // start from there instead of from the bot's own ball.
    bot_.lastValidMalletPos = pieces().playerBall->position();
    game().showPlayerMallet(seat());
    co_await startSwingAfterTime(getRandomTimeToStartSwingAfterAttack());
}

Routine BotTurn::EndTurnAfterDelay() {
    co_await seconds(kFreedBallDelay);
    if (bot_.hasControl) handOver();
}

float BotTurn::pause(float shareOfTurn) {
    // With a turn of 60 seconds and a share of 0.18 the wait is 1 to 10.8 seconds.
    return random().real(1, shareOfTurn * pieces().turnTime);
}

float BotTurn::getRandomTimeForPlacingAttack() {
    // Now and then it dithers until its time is up, as a person would.
    constexpr float kDitherAbove = 0.95f;
    const float turnTime = pieces().turnTime;
    // In a turn of 60 seconds about one draw in twenty gives 60.6, past its end; the others give 5
    // to 30.
    return random().real(0, 1) > kDitherAbove ? 1.01f * turnTime : random().real(5, 0.5f * turnTime);
}

}  // namespace varlo::bots
