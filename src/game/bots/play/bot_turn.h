#pragma once

#include <optional>

#include "game/bots/bot_part.h"
#include "game/match/control/shot_watch.h"

namespace varlo::bots {

/// The pace of a bot's turn: it waits as a person would, perhaps attacks, swings, and hands over when all is still.
class BotTurn final : public BotPart {
public:
    using BotPart::BotPart;

    void begin();
    /// Each physics step.
    void step();
    /// What follows a kick of the boot, and a stroke that only freed the bot's own ball.
    void afterBootKick() { continueWith(SendHideBootAfterDelay()); }
    void afterFreeingBall() { continueWith(EndTurnAfterDelay()); }

private:
    void continueWith(Routine routine) { routine_ = bot_.run(std::move(routine)); }
    void handOver();

    bool shouldUseAttack();
    Routine useCurrentAttack();
    int chooseRival();
    /// Nothing when no rival's ball can be kicked or hammered.
    std::optional<int> reachableRival(int preferred) const;
    Routine useTargetAttackAfterTime(float time);
    Routine startPlaceAttackAfterTime(float time);
    Routine placeAttackAfterTime(float time);
    void hideMarker();
    void spendAttack();

    Routine startSwingAfterTime(float time);
    Routine SendHideBootAfterDelay();
    Routine reshowUserBallAfterDelay();
    Routine EndTurnAfterDelay();

    /// From one second to that share of the turn's time.
    float pause(float shareOfTurn);
    float getRandomTimeToStartSwing() { return pause(0.18f); }
    float getRandomTimeUntilUseAttack() { return pause(0.15f); }
    float getRandomTimeToStartSwingAfterAttack() { return pause(0.1f); }
    float getRandomTimeForPlacingAttack();

    match::StillnessTest stillness_;
    RoutineHandle routine_;
    bool showingMarker_ = false;
};

}  // namespace varlo::bots
