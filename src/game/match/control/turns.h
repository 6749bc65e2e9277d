#pragma once

#include <string>

#include "engine/core/context.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "game/match/control/shot_watch.h"

namespace varlo::match {

/// As in "Wizard's turn" and "James' turn".
std::string turnTextFor(const std::string& name);

/// Hands the turn from seat to seat, ends the local one, and keeps the other devices' balls in step with this one's.
class Turns {
public:
    /// Once a human's turn is over time, how long the room's master (or, of the master's own turn, the next in the
    /// room) waits for a word from its device before it hands the turn on itself. A device whose time is up ends its
    /// turn at once, or sends the poses of the shot it is in.
    static constexpr float kSilenceBeforeTakingOver = 10;
    /// How long the other devices must have heard nothing from it themselves before they take that hand-over. Each
    /// counts from when the events reached it, which a slow link puts behind the master; a hand-over that comes
    /// sooner waits for this device's own silence.
    static constexpr float kSilenceBeforeBelievingTakeOver = kSilenceBeforeTakingOver - 1;
    /// A device that heard the holder again after such a hand-over takes it once the next seat plays, but only when
    /// the holder had been silent here this long since its time ran out, which allows for a link 3 s slower than the
    /// master's. A device whose time is up is never silent unless it stalled, so a rolling shot stays uncut.
    static constexpr float kSilenceBeforeFollowingTakeOver = kSilenceBeforeBelievingTakeOver - 3;

    /// Seconds on the device's clock. A turn is timed on it, not in game time: it goes on while the game stands still
    /// or runs slow, at the rate of every other device's, so that a turn runs out here when it runs out there.
    static double now(const Context& context);
    double now() const;

    explicit Turns(GameController& game) : game_(game) {}

    void setIsNewUsersTurn(int seat);
    void endTurn();
    Routine EndTurnAfterDelay(float delayTime);
    bool getBallHasStopped() { return stillness_.sample(game_); }
    /// Each physics step: the end-of-shot test and the pose broadcast.
    void step();

    void onPlayerTurnTimeout(int seat);
    void stopStopWatch(int seat);
    void syncStopWatchTime(float stopWatchTime);

    void updateBall(int seat, const Vec3& position, const Quat& rotation);
    void updateMallet(int seat, const Vec3& position, const Quat& rotation);

    void updateCurrentPlayerText();
    /// Just the name of whoever has the turn; nothing in a solo match.
    void resetPlayerNameText();

    /// Rises at each hand-over, so that what was put off can tell whether its turn is over.
    int number() const { return number_; }
    /// The local stopwatch ran out during a swing.
    bool timeIsUp() const { return timeIsUp_; }
    /// The turn has lasted its seat's time on this device, whatever stopped the stopwatch.
    bool overdue() const;
    /// How long this device has heard nothing from the device in the turn since that turn's time ran out here.
    float silenceOfHolder() const;
    /// Whose turn follows that seat's, when it gets no other shot.
    int seatAfter(int seat) const;

    /// The striker has passed its target or picked up an attack, and shoots again.
    bool madeItThroughTarget = false;

private:
    void takeControl(int seat);
    void setAsUsersTurn();
    void watch(int seat);
    void switchPlatforms(bool on);
    void clearTee(int seat);
    void startStopwatch(int seat);
    void broadcastPoses();
    /// The master's answer to a device that stays linked but never ends its turn.
    Routine takeOverWhenSilent();

    GameController& game_;
    StillnessTest stillness_;
    float currentPositionUpdateTime_ = 0;
    int number_ = 0;
    double turnBegan_ = 0;
    bool timeIsUp_ = false;
};

}  // namespace varlo::match
