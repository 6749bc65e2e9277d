/*
 * Reads the system's clocks and converts local times to and from two fixed text forms. Both forms
 * share one formatter and one parser, and the parser accepts only what the formatter would write.
 */
#include "engine/core/clock.h"

#include <ctime>
#include <iomanip>
#include <sstream>

namespace varlo {
namespace {

using namespace std::chrono;

constexpr const char* kSortable = "%Y-%m-%dT%H:%M:%S";
constexpr const char* kRfc1123 = "%a, %d %b %Y %H:%M:%S GMT";

// Treats the local time's count as if it were UTC, so `gmtime_r` splits it into fields without
// applying a time zone. `parse` does the reverse with `timegm`.
std::string format(LocalTime time, const char* pattern) {
    const std::time_t count = time.time_since_epoch().count();
    std::tm fields{};
    gmtime_r(&count, &fields);
    std::ostringstream text;
    // Keeps day and month names in English whatever the global locale.
    text.imbue(std::locale::classic());
    text << std::put_time(&fields, pattern);
    return text.str();
}

std::optional<LocalTime> parse(std::string_view text, const char* pattern) {
    std::istringstream stream{std::string{text}};
    stream.imbue(std::locale::classic());
    std::tm fields{};
    if (!(stream >> std::get_time(&fields, pattern))) return std::nullopt;
    // `timegm` carries excess days over: 31 February 2027 becomes 3 March, which the comparison
    // below then rejects.
    const LocalTime time{seconds{timegm(&fields)}};
    // Reading accepts cut-off texts and days such as 31 February; neither writes back the same.
    if (format(time, pattern) != text) return std::nullopt;
    return time;
}

}  // namespace

Duration SystemClock::elapsed() const {
    return steady_clock::now().time_since_epoch();
}

UtcTime SystemClock::utcNow() const {
    return floor<seconds>(system_clock::now());
}

LocalTime SystemClock::localNow() const {
    const std::time_t now = utcNow().time_since_epoch().count();
    std::tm fields{};
    localtime_r(&now, &fields);
    // The offset is in seconds east of UTC and includes summer time: at +3600, 12:00 UTC gives
    // 13:00.
    return LocalTime{seconds{now + fields.tm_gmtoff}};
}

year_month_day dateOf(LocalTime time) {
    // Rounds down, not towards zero, so times before 1970 also get the right day.
    return year_month_day{floor<days>(time)};
}

std::string formatSortable(LocalTime time) {
    return format(time, kSortable);
}

std::optional<LocalTime> parseSortable(std::string_view text) {
    return parse(text, kSortable);
}

std::string formatRfc1123(LocalTime time) {
    return format(time, kRfc1123);
}

std::optional<LocalTime> parseRfc1123(std::string_view text) {
    return parse(text, kRfc1123);
}

}  // namespace varlo
