#pragma once

/// What a ball tells apart among the things that it touches.
namespace varlo::match::tags {

inline constexpr const char* kGround = "Ground";
inline constexpr const char* kWater = "Water";
inline constexpr const char* kStake = "Stake";
inline constexpr const char* kGem = "Gem";
inline constexpr const char* kAttackPlatform = "AttackPlatform";
inline constexpr const char* kMine = "Mine";
inline constexpr const char* kReverseMine = "ReverseMine";
inline constexpr const char* kBombBall = "BombBall";
inline constexpr const char* kMallet = "Mallet";
inline constexpr const char* kMalletChild = "MalletChild";
inline constexpr const char* kHomeTitle = "HomeTitle";

}  // namespace varlo::match::tags
