#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// What a display name may hold. The game checks a name before it asks for it, and the server when it gives it, by
/// the same rules; a name given before a rule was made stays its owner's.
namespace varlo::backend {

/// In ems of the game's typeface, as `displayNameWidth` counts them: the widest slot that shows a name, a cell of the
/// add-friends list, holds this much at the smallest size that its text shrinks to.
inline constexpr float kWidestDisplayName = 40;
/// More over one letter, and they climb out of the line.
inline constexpr int kMostMarksOnALetter = 2;

/// Why a name cannot be given, in the player's words, or nothing when it can.
std::optional<std::string> displayNameFault(std::string_view name);

/// Why a list of members such as "@ann, @bob" holds what no name may hold, or nothing. A member who is `known` by
/// that name passes too, since a name given before the rules stays in use.
std::optional<std::string> membersFault(std::string_view members, const std::function<bool(std::string_view)>& known);

/// At most how wide the game draws it, in ems. Each character counts as the widest letter, and one that draws a
/// whole phrase as its letters, so the measure never falls short of the drawing.
float displayNameWidth(std::string_view name);

}  // namespace varlo::backend
