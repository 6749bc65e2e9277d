#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace varlo {

/// The whole of `text` as a decimal 32-bit integer; nothing when it is anything else.
std::optional<int> parseInt(std::string_view text);

/// The pieces between separators, empty ones included; none for an empty text.
std::vector<std::string> split(std::string_view text, char separator);
std::string join(std::span<const std::string> pieces, std::string_view separator);
std::string replaceAll(std::string text, std::string_view from, std::string_view to);

}  // namespace varlo
