#pragma once

#include "engine/core/game_object.h"

namespace varlo::ui {
class Image;
}

namespace varlo::match {

/// The dial that counts a turn down, and tells the match controller when its seat's time is up.
class StopwatchAnimator final : public Component {
public:
    /// Runs for `runTime` seconds of the device's clock, of which `startTime` have gone by already.
    void startStopwatch(float runTime, float startTime);
    void stopStopwatch();
    float getCurrentTime() const { return currentRunTime; }

    Ref<GameObject> handRect;
    Ref<ui::Image> backgroundFill;
    int playerOwner = 0;
    float currentRunTime = 0;

private:
    Routine count(float runTime, float startTime);
    void showFraction(float fraction);
};

/// The turn stopwatch of a player's panel.
class StopwatchController final : public Component {
public:
    void show() { stopwatch->setActive(true); }
    void hide() { stopwatch->setActive(false); }
    /// The dial runs only while it shows.
    void startAtZero() { startWithTime(0); }
    void startWithTime(float time) { animator().startStopwatch(runTime, time); }
    void stopStopWatch() { animator().stopStopwatch(); }
    float getCurrentRunTime() const { return animator().currentRunTime; }
    void setRunTime(float duration) { runTime = duration; }
    void setNewOwner(int owner) { animator().playerOwner = owner; }

    /// The dial, which carries the `StopwatchAnimator`.
    Ref<GameObject> stopwatch;
    float runTime = 30;

private:
    void awake() override { hide(); }
    StopwatchAnimator& animator() const { return stopwatch->require<StopwatchAnimator>(); }
};

}  // namespace varlo::match
