#pragma once

#include <array>

#include "game/match/records/colors.h"

namespace varlo::match {

class GameController;

/// The end-of-shot test, for humans and bots alike.
class StillnessTest {
public:
    static constexpr int kSamples = 5;

    StillnessTest() { reset(); }

    /// From now on it takes `kSamples` fresh still steps.
    void reset();
    /// Call it once in each physics step. True when no ball has moved in the last `kSamples` of them.
    bool sample(const GameController& game);

private:
    std::array<std::array<float, kSamples>, kMaxSeats> lastVelMags_{};
    int lastVelMagIndex_ = 0;
};

/// Sees to it that every shot simulated on this device ends, a bot's too: the strike stops the stopwatch, so nothing
/// else would. The match controller runs it.
class ShotWatch {
public:
    static constexpr float kLongestShot = 20;

    explicit ShotWatch(GameController& game) : game_(game) {}

    void beginTurn() { movingTime_ = 0; }
    void step();

    /// Balls that left the course and were put back where they lay before the shot.
    int ballsReturned() const { return ballsReturned_; }
    /// Shots that were brought to rest after `kLongestShot` seconds.
    int shotsStopped() const { return shotsStopped_; }

private:
    GameController& game_;
    float movingTime_ = 0;
    int ballsReturned_ = 0;
    int shotsStopped_ = 0;
};

}  // namespace varlo::match
