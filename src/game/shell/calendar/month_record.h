#pragma once

#include <chrono>
#include <map>
#include <string>
#include <string_view>

namespace varlo::shell {

/// The settings key of the gold tickets won in a month.
std::string monthRecordKey(std::chrono::year_month month);
/// Tickets by day, from a record such as "5:1,9:2". Malformed pieces are skipped; a day named twice has the sum.
std::map<int, int> parseMonthRecord(std::string_view record);

std::string_view monthName(std::chrono::month month);
int daysIn(std::chrono::year_month month);
/// The weekday of its first day, from 0 for Monday.
int firstWeekdayOf(std::chrono::year_month month);

}  // namespace varlo::shell
