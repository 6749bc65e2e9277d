/*
 * Works out today's gold tickets from two stored values, the time of the last claim and the streak
 * of claims. `availableTickets` is more than a query: it can reset a broken streak and clear
 * reminders. `onUsedDailyTickets` records the claim and lengthens the streak, after which nothing
 * more is available that day.
 */
#include "game/account/wallet/daily_tickets.h"

#include "engine/device/platform.h"
#include "game/account/settings_keys.h"
#include "game/match/records/level_curve.h"
#include "game/shell/calendar/calendar_controller.h"

namespace varlo::account {
namespace {

using std::chrono::days;

constexpr int kMostTickets = 5;
constexpr days kStreakBreak{2};
constexpr int kReminderId = 66;
constexpr int kBadgeUnchanged = -1;

}  // namespace

std::optional<LocalTime> DailyTickets::lastGoldTicketDateTime() const {
    return parseRfc1123(settings().getString(keys::kLastTicketClaim));
}

int DailyTickets::availableTickets() {
    const std::optional<LocalTime> claim = lastGoldTicketDateTime();
    // A claim dated after today was made before the clock was set back: it is today's, or the streak would grow with
    // every move of the clock.
    if (claim && dateOf(*claim) >= dateOf(now())) return 0;
    clearReminders();
    // The break is measured in hours, not dates: after a claim on Monday at 20:00 the streak still
    // holds on Wednesday at 19:00, and is lost at 20:00.
    if (!claim || now() - *claim >= kStreakBreak) settings().setInt(keys::kTicketStreak, 0);
    // The streak counts the claims already made, so 0 gives one ticket, 3 gives four, and 4 or
    // more give five.
    return std::clamp(settings().getInt(keys::kTicketStreak), 0, kMostTickets - 1) + 1;
}

void DailyTickets::onUsedDailyTickets(int tickets) {
    settings().together([&] {
        settings().setString(keys::kLastTicketClaim, formatRfc1123(now()));
        settings().setInt(keys::kTicketStreak, match::addSaturating(settings().getInt(keys::kTicketStreak), 1));
        shell::CalendarController::saveNumberOfTicketsWonForDate(player().context(), tickets);
        clearReminders();
    });
}

void DailyTickets::scheduleReminder() {
    if (!player().getHasPushNotificationPermission() || availableTickets() != 0) return;
    if (settings().getInt(keys::kTicketReminder) == 1) return;
    // Due a full day after the claim, not at midnight: a claim at 18:00 sets it for 18:00
    // tomorrow.
    player().service<device::Notifications>().schedule({lastGoldTicketDateTime().value_or(now()) + days{1},
                                                        "Ticket Available!", "You have a new gold ticket available",
                                                        kReminderId, kBadgeUnchanged});
}

void DailyTickets::clearReminders() {
    settings().setInt(keys::kTicketReminder, 0);
    if (player().getHasPushNotificationPermission()) player().service<device::Notifications>().cancelAll();
}

}  // namespace varlo::account
