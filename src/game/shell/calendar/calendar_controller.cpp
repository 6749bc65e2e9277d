/*
 * Keeps two small records in the settings store, the games played today and the tickets won by
 * day, and draws them as a calendar. The static methods write the records with no more than a
 * context, and the panel reads them back when it starts or changes month. A change of month goes
 * through showMonth, which reloads the month's record before the cells are drawn, because drawDay
 * looks its tickets up there. Exchanging a ticket runs through the player, and the answer may come
 * after the panel has gone.
 */
#include "game/shell/calendar/calendar_controller.h"

#include "engine/core/analytics.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/device/settings_store.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "game/account/player_handler.h"
#include "game/account/wallet/purchases.h"
#include "game/match/records/level_curve.h"
#include "game/shell/calendar/month_record.h"
#include "game/shell/startup/last_scene_type.h"
#include "game/shell/widgets/coin_count_up.h"

namespace varlo::shell {
namespace {

using account::PlayerHandler;

constexpr const char* kGamesKey = "games_for_day";
constexpr const char* kGamesDateKey = "games_for_day_date";
constexpr int kCoinsPerTicket = account::kCoinsPerGoldTicket;

// Reads the clock once, so that the month and the day taken from one object agree even when
// midnight passes between the two calls.
struct Today {
    explicit Today(const Context& context) : now(context.get<Clock>().localNow()) {}

    std::chrono::year_month month() const { return dateOf(now).year() / dateOf(now).month(); }
    int day() const { return static_cast<int>(unsigned{dateOf(now).day()}); }

    LocalTime now;
};

/// Begins the count anew when its stamp is another day's. A count without a usable stamp is taken as today's.
int gamesPlayedToday(device::SettingsStore& settings, LocalTime now) {
    const std::optional<LocalTime> stamp = parseSortable(settings.getString(kGamesDateKey));
    if (!stamp || dateOf(*stamp) != dateOf(now)) {
        // The two writes belong together: a new stamp without the reset would pass the old count
        // off as today's.
        settings.together([&] {
            if (stamp) settings.setInt(kGamesKey, 0);
            settings.setString(kGamesDateKey, formatSortable(now));
        });
    }
    return settings.getInt(kGamesKey);
}

struct CalendarShown {
    bool once = false;
};

}  // namespace

void CalendarController::addGameToCurrentDaysGames(Context& context) {
    auto& settings = context.get<device::SettingsStore>();
    // A match that began before midnight and ended after it counts for the new day, so the count and its stamp
    // must first be brought to today; otherwise the next panel would throw this game away with yesterday's.
    settings.together([&] {
        const int today = gamesPlayedToday(settings, context.get<Clock>().localNow());
        settings.setInt(kGamesKey, match::addSaturating(today, 1));
    });
}

void CalendarController::saveNumberOfTicketsWonForDate(Context& context, int numberOfTickets) {
    const Today today{context};
    context.get<Log>().info("Saving Number of tickets won");
    context.get<Log>().info("Day:{}", today.day());
    auto& settings = context.get<device::SettingsStore>();
    const std::string key = monthRecordKey(today.month());
    const std::string record = settings.getString(key);
    // Appends instead of replacing. If day 5 already has "5:1" and two more tickets are won, the
    // record becomes "5:1,5:2", which parseMonthRecord adds up to 3.
    settings.setString(key, fmt::format("{}{}{}:{}", record, record.empty() ? "" : ",", today.day(), numberOfTickets));
}

// Returns a reference into the context's shared state, so a caller can set the flag as well as
// read it.
bool& CalendarController::hasSeenCalendarOnStart(Context& context) {
    return context.shared<CalendarShown>().once;
}

// The days 11, 12 and 13 fall through to "th", since the endings are chosen by whole days and not
// by the last digit: 21 gives "st" but 11 gives "th".
std::string CalendarController::GetDaySuffix(int day) {
    if (day == 1 || day == 21 || day == 31) return "st";
    if (day == 2 || day == 22) return "nd";
    return day == 3 || day == 23 ? "rd" : "th";
}

void CalendarController::start() {
    const Today today{context()};
    dayTitle->setText(fmt::format("{} {}{}", monthName(today.month().month()), today.day(), GetDaySuffix(today.day())));
    updateLocalData();
    gamesPlayedText->setText(
        fmt::format("{} games played", gamesPlayedToday(service<device::SettingsStore>(), today.now)));
    showMonth(today.month());
}

// The home screen calls this too, whenever it refreshes the player's card. Without a player the
// numbers keep what they showed before.
void CalendarController::updateLocalData() {
    const PlayerHandler* player = PlayerHandler::find(world());
    if (!player) return;
    coinsText->setNumber(player->playerCoins);
    ticketsText->setNumber(player->playerTicketsGold);
}

void CalendarController::showMonth(std::chrono::year_month month) {
    currentMonth = month;
    setupForCurrentMonth();
}

void CalendarController::setupForCurrentMonth() {
    const std::string record = service<device::SettingsStore>().getString(monthRecordKey(currentMonth));
    log().info("MonthData:{}", record);
    log().info("Last Month Int:{}", unsigned{currentMonth.month()} - 1);
    ticketsPerDayForMonth = parseMonthRecord(record);
    daysInCurrentMonth = daysIn(currentMonth);
    monthTitle->setText(std::string{monthName(currentMonth.month())});

    const Today today{context()};
    const int daysBefore = daysIn(currentMonth - std::chrono::months{1});
    // The first cell is a Monday, so the count starts below 1 unless the month does too. If the
    // 1st is a Thursday, whose weekday is 3, it starts at -2, and the three cells before the 1st
    // show 29, 30 and 31 when the previous month has 31 days.
    int day = 1 - firstWeekdayOf(currentMonth);
    for (const DayCell& cell : days) {
        if (day < 1 || day > daysInCurrentMonth) {
            // Past the end the numbers begin again: in a month of 30 days, a count of 31 is drawn
            // as 1.
            drawDay(cell, day < 1 ? day + daysBefore : day - daysInCurrentMonth, false, false);
        } else {
            // The month is compared as well, or the same day number would be marked in whichever
            // month is shown.
            drawDay(cell, day, true, currentMonth == today.month() && day == today.day());
        }
        ++day;
    }
}

void CalendarController::drawDay(const DayCell& cell, int day, bool inMonth, bool isToday) {
    constexpr Color kUnwon{0.55f, 0.6f, 0.75f, 0.3f};
    const auto tickets = ticketsPerDayForMonth.find(day);
    // The greyed days of the neighbouring months have numbers that also occur in this month, so
    // without the inMonth test they would show this month's tickets.
    const bool won = inMonth && tickets != ticketsPerDayForMonth.end();
    const float opacity = inMonth ? 1 : 0.5f;

    cell.picture->color = (isToday ? selectedDayColor : notSelectedDayColor).withAlpha(opacity);
    cell.number->setNumber(day);
    cell.number->color = isToday ? kWhite : baseDayTextColor.withAlpha(opacity);
    cell.ticket->object().setActive(inMonth);
    cell.ticket->color = won ? kWhite : kUnwon;
    cell.countBackground->setActive(won);
    cell.count->setText(won ? std::to_string(tickets->second) : "");
    // Written from today's cell alone, so the figure stays as it is while other months are
    // browsed.
    if (isToday) ticketsWonTodayText->setNumber(won ? tickets->second : 0);
}

void CalendarController::exchangeTicketForCoins() {
    const Ref<PlayerHandler> player = PlayerHandler::find(world());
    if (!player) return;
    // The ticket is spent whether or not the calendar is still there to see the answer.
    const auto answer = [player, self = Ref<CalendarController>{*this}](bool success, const std::string&) {
        // The player is checked again because the answer can arrive after the scene that held it
        // has changed.
        if (!success || !player) return;
        // The purchase has paid the coins out, and takes them back if the backend refuses it later.
        player->service<Analytics>().send("Exchanged Ticket for Coins");
        if (self) self->showExchange(player->playerCoins);
    };
    player->makePurchase(1, "GT", account::Purchases::kExchangeItem, "CurrencyExchange", "1.0.1", answer);
}

void CalendarController::showExchange(int balance) {
    updateLocalData();
    // The numbers are refreshed before this test, so they are right even when the count-up is left
    // out.
    if (!live()) return;
    countUp->countUpCurrency(kCoinsPerTicket, balance, playerTicketsImage->rect().screenCentre(),
                             playerCoinsImage->rect().screenCentre());
}

void CalendarController::purchaseCoinsPressed() {
    openStoreOnCoins(world());
}

}  // namespace varlo::shell
