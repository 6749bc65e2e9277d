/*
 * Holds the calendar arithmetic and the text format of a month's tickets, free of any panel or
 * settings store. The calendar appends to a record under the key made here and reads it back
 * through the parser.
 */
#include "game/shell/calendar/month_record.h"

#include <array>

#include <fmt/core.h>

#include "engine/core/text.h"
#include "game/match/records/level_curve.h"

namespace varlo::shell {

std::string monthRecordKey(std::chrono::year_month month) {
    // March 2024 gives "coins_for_month_03-2024". Saved records are found by this exact text, so
    // another format would leave them behind.
    return fmt::format("coins_for_month_{:02}-{:04}", unsigned{month.month()}, int{month.year()});
}

std::map<int, int> parseMonthRecord(std::string_view record) {
    std::map<int, int> tickets;
    for (const std::string& piece : split(record, ',')) {
        const std::vector<std::string> parts = split(piece, ':');
        if (parts.size() != 2) continue;
        const std::optional<int> day = parseInt(parts[0]);
        const std::optional<int> count = parseInt(parts[1]);
        // A day's first mention creates an entry of 0 to add to.
        if (day && count) tickets[*day] = match::addSaturating(tickets[*day], *count);
    }
    return tickets;
}

std::string_view monthName(std::chrono::month month) {
    constexpr std::array kNames{"January", "February", "March",     "April",   "May",      "June",
                                "July",    "August",   "September", "October", "November", "December"};
    // A month outside 1 to 12 makes at() throw.
    return kNames.at(unsigned{month} - 1);
}

int daysIn(std::chrono::year_month month) {
    return static_cast<int>(unsigned{(month / std::chrono::last).day()});
}

int firstWeekdayOf(std::chrono::year_month month) {
    // The ISO encoding runs from 1 for Monday to 7 for Sunday, so the result is 0 to 6.
    return static_cast<int>(std::chrono::weekday{std::chrono::sys_days{month / 1}}.iso_encoding()) - 1;
}

}  // namespace varlo::shell
