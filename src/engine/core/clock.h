#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace varlo {

using Duration = std::chrono::nanoseconds;
using UtcTime = std::chrono::sys_seconds;
using LocalTime = std::chrono::local_seconds;

/// Real time, unaffected by the game's time scale. Handed in, so that tests can run days in an instant.
class Clock {
public:
    virtual ~Clock() = default;

    /// Time since some fixed moment; it never runs backwards.
    virtual Duration elapsed() const = 0;
    virtual UtcTime utcNow() const = 0;
    virtual LocalTime localNow() const = 0;
};

class SystemClock final : public Clock {
public:
    Duration elapsed() const override;
    UtcTime utcNow() const override;
    LocalTime localNow() const override;
};

/// A clock that moves only when told to. Its local time is UTC.
class VirtualClock final : public Clock {
public:
    static constexpr UtcTime kDefaultStart =
        std::chrono::sys_days{std::chrono::year{2027} / 3 / 5} + std::chrono::hours{14};

    explicit VirtualClock(UtcTime start = kDefaultStart) : start_(start) {}

    void advance(Duration by) { elapsed_ += by; }
    /// Moves the calendar alone, as setting a phone's date does; no time-out sees it.
    void shiftDate(std::chrono::seconds by) { start_ += by; }

    Duration elapsed() const override { return elapsed_; }
    UtcTime utcNow() const override { return start_ + std::chrono::floor<std::chrono::seconds>(elapsed_); }
    LocalTime localNow() const override { return LocalTime{utcNow().time_since_epoch()}; }

private:
    UtcTime start_;
    Duration elapsed_{};
};

std::chrono::year_month_day dateOf(LocalTime time);

/// As in 2027-03-05T14:07:59.
std::string formatSortable(LocalTime time);
std::optional<LocalTime> parseSortable(std::string_view text);

/// As in Fri, 05 Mar 2027 14:07:59 GMT. The suffix is part of the form; the time is not converted.
std::string formatRfc1123(LocalTime time);
std::optional<LocalTime> parseRfc1123(std::string_view text);

}  // namespace varlo
