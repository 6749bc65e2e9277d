#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace varlo {
class Random;
}

/// Rules for names and addresses, in any script.
namespace varlo::account {

std::string lowerCase(std::string_view text);
size_t characterCount(std::string_view text);
/// Below, at or above 0, in the order of the device's language.
int collate(std::string_view a, std::string_view b);
/// Why the server would refuse a player that name whoever held it, in the player's words.
std::optional<std::string> nameFault(std::string_view name);
/// Whether the account screen takes it for an e-mail address. It answers promptly whatever the text.
bool looksLikeEmail(std::string_view text);
/// As in "ann's" and "james'".
std::string possessive(std::string_view name);
/// Ten random letters and digits with a "_" among them, and the date in hexadecimal.
std::string generateRandomStringForLogin(Random& random, std::chrono::year_month_day today);

}  // namespace varlo::account
