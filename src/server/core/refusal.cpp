/*
 * Puts a wait into words by trying seconds, then minutes, then hours, each time from the full
 * wait.
 */
#include "server/core/refusal.h"

#include <fmt/format.h>

namespace varlo::server {
namespace {

std::string counted(int64_t count, const char* unit) {
    return fmt::format("{} {}{}", count, unit, count == 1 ? "" : "s");
}

}  // namespace

std::string inAbout(Duration wait) {
    using namespace std::chrono;
    const auto second = ceil<seconds>(wait).count();
    if (second <= 1) return "in a second";
    if (second < 60) return "in " + counted(second, "second");
    // A wait of 59.5 seconds counts as 60, so it passes the seconds and reads "in 1 minute".
    const auto minute = ceil<minutes>(wait).count();
    if (minute < 60) return "in " + counted(minute, "minute");
    const int64_t hour = minute / 60;
    if (minute % 60 == 0) return "in " + counted(hour, "hour");
    return "in " + counted(hour, "hour") + " and " + counted(minute % 60, "minute");
}

}  // namespace varlo::server
