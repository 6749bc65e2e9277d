#pragma once

#include "engine/core/game_object.h"

/// The scene layers, which casts, cameras and collisions select by.
namespace varlo::layers {

inline constexpr Layer kDefault = 0;
inline constexpr Layer kBall = 1;
inline constexpr Layer kGround = 2;
inline constexpr Layer kWicket = 3;
/// Visible walls. The camera hides one that is in its way.
inline constexpr Layer kEnvironmentObstacles = 4;
/// Things that stand on the course. The camera hides one that is in its way, and bots steer around them.
inline constexpr Layer kEnvironmentObjects = 5;
/// The invisible walls and lid that keep a ball on the course; the camera and the bots ignore them.
inline constexpr Layer kBoundary = 6;
/// The loading overlay's own little world, which meets no other layer.
inline constexpr Layer kLoading = 7;
/// What is seen in play but would clutter the map.
inline constexpr Layer kOffMap = 8;
/// Models shown inside a screen, such as the store's.
inline constexpr Layer kShowcase = 9;

}  // namespace varlo::layers
