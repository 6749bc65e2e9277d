#pragma once

#include "engine/core/math.h"

/// The colours and measures that every screen shares.
namespace varlo::ui {

inline constexpr Color kInk = Color::hex(0x22303C);
inline constexpr Color kCream = Color::hex(0xFFF8E7);
inline constexpr Color kLawn = Color::hex(0x5DBB46);
inline constexpr Color kSky = Color::hex(0x7CC8F8);
inline constexpr Color kPrimary = Color::hex(0xFFB020);
inline constexpr Color kSecondary = Color::hex(0x2D9CDB);
inline constexpr Color kDanger = Color::hex(0xE5484D);
inline constexpr Color kCoin = Color::hex(0xFFD23F);
/// Wells, tracks and rows on a cream card.
inline constexpr Color kSand = Color::hex(0xF0E4C6);
/// Captions and hints on a card.
inline constexpr Color kSoftInk = Color::hex(0x66737F);
/// Behind white text over the 3D view.
inline constexpr Color kGlass = Color::hex(0x22303C, 0.62f);

inline constexpr float kCardRadius = 28;
/// The least height of anything to tap.
inline constexpr float kTouchSize = 96;

enum class Tone {
    Primary,  ///< One to a screen.
    Secondary,
    Positive,
    Danger,
    Plain,  ///< White, with ink on it.
};

Color colorOf(Tone tone);

}  // namespace varlo::ui
