/*
 * Lays out the calendar popup: a month of day cells on the left, and today's results with ticket
 * and coin balances on the right. The controls are stored in a CalendarController, which also
 * receives the button presses; texts here are empty or placeholders until it fills them. The
 * controller is added first because the helpers write into it as they build.
 */
#include "content/shell/home/home_parts.h"
#include "game/shell/calendar/calendar_controller.h"
#include "game/shell/widgets/coin_count_up.h"

namespace varlo::content {
namespace {

using shell::CalendarController;

constexpr Vec2 kDaySize{132, 108};
constexpr float kDayGap = 10;
// Six rows cover the worst case: a month of 31 days that starts on a Sunday needs 6 + 31 = 37
// cells, more than the 35 in five rows.
constexpr int kWeeks = 6;

CalendarController::DayCell addDay(const ui::Builder& grid) {
    const auto cell = grid.shape("Day", kDaySize, kWhite, 18);
    const auto number = cell.text("Text", "", 34).width(64).left(12).top(2);
    const auto ticket = cell.icon("Image", "GoldTicket", 72).right(12).bottom(0);
    const auto badge = cell.shape("CountBackground", {46, 46}, ui::kDanger, ui::kRound).border(3).right(4).top(8);
    // The values must follow the order of DayCell's fields. The count is a child of the badge, so
    // it moves and hides with it.
    return {cell, number, ticket, badge, badge.text("Count", "", 30).fill().color(kWhite)};
}

void addMonth(const ui::Builder& page, CalendarController& calendar) {
    calendar.monthTitle = page.heading("MonthTitle").top(10);
    page.iconButton("PreviousMonthButton", "Back", ui::Tone::Plain, 96)
        .top()
        .x(-280)
        .onClick(calendar, &CalendarController::goBackwardOneMonth);
    page.iconButton("NextMonthButton", "Forward", ui::Tone::Plain, 96)
        .top()
        .x(280)
        .onClick(calendar, &CalendarController::goForwardOneMonth);
    const auto weekdays = page.row("Weekdays", kDayGap).height(44).top(108);
    // Weeks start on Monday. Names use the width and gap of the day cells, which keeps them above
    // their columns.
    for (const char* name : {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"})
        weekdays.caption("Weekday", name).width(kDaySize.x);

    const auto grid = page.grid("Days", 7, kDayGap).top(160).gravity(0);
    // Cells are stored row by row, so index 7 is the first day of the second row.
    for (int i = 0; i < 7 * kWeeks; ++i) calendar.days.push_back(addDay(grid));
    calendar.selectedDayColor = ui::kSecondary;
    calendar.notSelectedDayColor = ui::kSand;
    calendar.baseDayTextColor = ui::kInk;
}

ui::Builder addBalance(const ui::Builder& side, std::string name, std::string_view icon) {
    const auto well = side.shape(std::move(name), {250, 96}, kWhite, ui::kRound);
    well.icon("Icon", icon, 76).left(14);
    // The left margin of 96 keeps the number clear of the icon, which takes up 14 to 90.
    well.text("Amount", "0", 46).fillWidth(96, 20);
    return well;
}

void addToday(const ui::Builder& side, CalendarController& calendar) {
    calendar.dayTitle = side.heading("DayTitle").top(36);
    calendar.gamesPlayedText = side.text("GamesPlayedText").top(116).color(ui::kSoftInk);
    side.icon("Ticket", "GoldTicket", 170).top(176).x(-70);
    calendar.ticketsWonTodayText = side.text("TicketsWonTodayText", "0", 96).width(140).top(200).x(100);
    side.body("Hint", "won today. Finish an online match every day to win more!")
        .fontSize(34)
        .fillWidth(30, 30)
        .height(96)
        .top(340);

    const auto tickets = addBalance(side, "Tickets", "GoldTicket").top(470).x(-135);
    const auto coins = addBalance(side, "Coins", "Coin").top(470).x(135);
    calendar.playerTicketsImage = tickets["Icon"];
    calendar.ticketsText = tickets;
    calendar.playerCoinsImage = coins["Icon"];
    calendar.coinsText = coins;
    // The rate in this caption is plain text; the exchange itself happens in
    // exchangeTicketForCoins, so the two have to be changed together.
    side.button("ExchangeButton", "1 ticket for 5 coins", ui::Tone::Primary)
        .width(520)
        .fontSize(40)
        .withIcon("Swap")
        .bottom(160)
        .onClick(calendar, &CalendarController::exchangeTicketForCoins);
    side.button("BuyCoinsButton", "Get coins")
        .width(520)
        .withIcon("Coin")
        .bottom(36)
        .onClick(calendar, &CalendarController::purchaseCoinsPressed);
}

}  // namespace

void buildCalendar(const ui::Builder& popup) {
    auto& calendar = popup.add<CalendarController>();
    const auto card = popup.card("Background", {1700, 940}).popIn();
    addMonth(card.group("Month", {1000, 870}).left(40), calendar);
    addToday(card.shape("Today", {590, 870}, ui::kSand).right(36), calendar);
    card.iconButton("CloseCalendarButton", "Close", ui::Tone::Danger)
        .top(-36)
        .right(-36)
        .onClick(calendar, &CalendarController::closeCalendar);

    calendar.countUp = popup.add<shell::CoinCountUp>();
    // The popup must already sit under a ui::Canvas, since the one found among its parents is used
    // directly.
    calendar.countUp->canvas = popup.object().getInParents<ui::Canvas>()->object();
    // Reads coinsText, so this has to come after addToday, which sets it.
    calendar.countUp->counter = calendar.coinsText;
}

}  // namespace varlo::content
