#pragma once

#include "drive/driver.h"
#include "game/match/game_controller.h"

/// Playing a match by touch. It reads the scene to know where to aim, as a player reads the screen.
namespace varlo::drive {

/// Fails outside a match.
match::GameController& matchOf(Device& device);
/// It is this device's turn, its camera has settled, and its mallet or boot is ready.
bool canStrike(Device& device);
void waitForTurn(Device& device, float patience = 3 * Device::kPatience);

/// Where the ball that the next swing would strike shows, in pixels.
Vec2 ballOnScreen(Device& device);
/// Turns the view until the stroke would go towards `point`.
void aimAt(Device& device, const Vec3& point);
/// Grabs the ball, pulls back by 0 to 1, and lets go.
void pullAndRelease(Device& device, float pull);
/// Waits for the turn, and strikes so that the ball stops about `beyond` units past `point`.
void strikeTowards(Device& device, const Vec3& point, float beyond = 0);
/// Waits for the turn, and strikes at `goal` or at a way round what hides it.
void strokeAt(Device& device, const GameObject& goal);
/// The same for the next target.
void stroke(Device& device);

/// Every device that is in a match takes its strokes until `done` holds.
void playUntil(Driver& driver, const std::function<bool()>& done);
/// Until the results show on all of them.
void playOut(Driver& driver);

}  // namespace varlo::drive
