#pragma once

#include <array>
#include <string_view>

namespace varlo::match {

inline constexpr std::string_view kMineAttack = "Mine";
inline constexpr std::string_view kBootAttack = "Boot";
inline constexpr std::string_view kReverseMineAttack = "ReverseMine";
inline constexpr std::string_view kSledgeHammerAttack = "SledgeHammer";
/// By pick-up index.
inline constexpr std::array kAttackNames{kMineAttack, kBootAttack, kReverseMineAttack, kSledgeHammerAttack};

/// The types of a placed attack in its event.
inline constexpr int kMineType = 0;
inline constexpr int kReverseMineType = 1;

constexpr std::string_view attackForIndex(int index) {
    return index >= 0 && index < std::ssize(kAttackNames) ? kAttackNames[index] : kSledgeHammerAttack;
}

/// Placed on the course, where the others are aimed at a participant.
constexpr bool isPlacedAttack(std::string_view attack) {
    return attack == kMineAttack || attack == kReverseMineAttack;
}

}  // namespace varlo::match
