#pragma once

#include "engine/core/clock.h"
#include "game/account/account_part.h"

namespace varlo::account {

/// The gold tickets that the first online match of a day brings: one more for each day in a row, up to five.
class DailyTickets : public AccountPart {
public:
    using AccountPart::AccountPart;

    int availableTickets();
    void onUsedDailyTickets(int tickets);
    /// For tomorrow, when today's tickets have been claimed.
    void scheduleReminder();

private:
    std::optional<LocalTime> lastGoldTicketDateTime() const;
    LocalTime now() const { return player().service<Clock>().localNow(); }
    void clearReminders();
};

}  // namespace varlo::account
