#pragma once

#include <array>
#include <string_view>

#include "engine/core/math.h"

namespace varlo::match {

inline constexpr int kMaxSeats = 4;

inline constexpr int kNoColor = -1;
inline constexpr int kColorCount = 4;
inline constexpr std::array<std::string_view, kColorCount> kColorNames{"Orange", "Red", "Green", "Blue"};
/// A fifth look of every ball, which no participant can claim.
inline constexpr std::string_view kMetalColorName = "Metal";

constexpr bool isColor(int index) {
    return index >= 0 && index < kColorCount;
}

/// Red for what is no colour.
constexpr int colorOrRed(int index) {
    return isColor(index) ? index : 1;
}

constexpr std::string_view colorName(int index) {
    return kColorNames[colorOrRed(index)];
}

/// The paint of that colour's ball, and of everything on screen that stands for its player.
constexpr Color paintOf(int index) {
    constexpr std::array kPaints{Color::hex(0xFF8A1E), Color::hex(0xEE3A43), Color::hex(0x19C37D),
                                 Color::hex(0x2F7DF6)};
    return kPaints[colorOrRed(index)];
}

}  // namespace varlo::match
