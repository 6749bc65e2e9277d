#pragma once

#include <optional>

#include "engine/core/game_object.h"
#include "engine/device/input.h"

namespace varlo::match {

class GameController;
class PlayerController;

/// The local participant's finger: it turns the view, grabs the ball, pulls, lets go, and the mallet strikes.
class Stroke {
public:
    explicit Stroke(GameController& game) : game_(game) {}

    /// Each frame.
    void update();
    void handleInput(const device::Touch& touch);
    /// The swing of the local mallet, or of the boot, has arrived.
    void applyHitToBall();

    /// Stands the local mallet at its ball, ready to aim, with the camera behind it.
    void address();
    /// Forgets a grab or a swing without striking.
    void abandon();
    /// Toggles between looking around and aiming.
    void switchExploreState();

    /// A finger on the ball would begin a stroke, or a kick.
    bool canGrab() const;
    /// Whose ball the next swing strikes: the local participant's, or the boot's target's.
    PlayerController* struckPieces() const;
    /// The local mallet, or the boot while it is out.
    GameObject& swungObject() const;
    /// Logs a figure for tuning.
    void calculateDistanceTraveledPerVelocity() const;

    bool grabbingUserBall = false;
    /// From the release until the turn ends or the stroke is cancelled.
    bool isInSwing = false;
    /// The local ball has been struck in this turn.
    bool ballInMotion = false;
    bool inExploreMode = false;
    /// The pull, 0 to 1.
    float currentForce = 0;

private:
    bool kicking() const;
    void turnView(const device::Touch& touch);
    void tryGrab(const Vec2& position);
    void drawBack(float pull);
    void release();
    void cancel();
    void freeEmbeddedBall();
    void strike();

    GameController& game_;
    std::optional<int> touchId_;
    float lastTouchPosX_ = 0;
    Vec2 startTouchPos_{0};
    Vec3 lastValidMalletPos_{0};
    Vec3 startBallPos_{0};
};

}  // namespace varlo::match
