#pragma once

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "engine/core/game_object.h"

namespace varlo::ui {
class Image;
class Text;
}  // namespace varlo::ui

namespace varlo::shell {

class CoinCountUp;

/// The home screen's month of gold tickets won, with today's games and the exchange of tickets for coins.
class CalendarController final : public Component {
public:
    struct DayCell {
        Ref<ui::Image> picture;
        Ref<ui::Text> number;
        Ref<ui::Image> ticket;
        Ref<GameObject> countBackground;
        Ref<ui::Text> count;
    };

    /// These need no panel.
    static void addGameToCurrentDaysGames(Context& context);
    static void saveNumberOfTicketsWonForDate(Context& context, int numberOfTickets);
    /// False until the home screen has opened the calendar by itself in this run.
    static bool& hasSeenCalendarOnStart(Context& context);
    static std::string GetDaySuffix(int day);

    void updateLocalData();
    void exchangeTicketForCoins();
    void purchaseCoinsPressed();
    void closeCalendar() { object().setActive(false); }
    void goForwardOneMonth() { showMonth(currentMonth + std::chrono::months{1}); }
    void goBackwardOneMonth() { showMonth(currentMonth - std::chrono::months{1}); }

    /// Six weeks, Monday first.
    std::vector<DayCell> days;
    Color selectedDayColor;
    Color notSelectedDayColor;
    Color baseDayTextColor;
    Ref<ui::Text> monthTitle;
    Ref<ui::Text> dayTitle;
    Ref<ui::Text> ticketsText;
    Ref<ui::Text> coinsText;
    Ref<ui::Text> gamesPlayedText;
    Ref<ui::Text> ticketsWonTodayText;
    Ref<ui::Image> playerTicketsImage;
    Ref<ui::Image> playerCoinsImage;
    Ref<CoinCountUp> countUp;

    std::chrono::year_month currentMonth{};
    std::map<int, int> ticketsPerDayForMonth;
    int daysInCurrentMonth = 0;

private:
    void start() override;
    void showMonth(std::chrono::year_month month);
    void setupForCurrentMonth();
    void showExchange(int balance);
    void drawDay(const DayCell& cell, int day, bool inMonth, bool isToday);
};

}  // namespace varlo::shell
