/*
 * Walks one device through the home scene and the screens around it: the tutorial, the list of
 * matches, reminders, the loading overlay, mutes, links and the calendar. Each test starts with a
 * launch and then mixes real taps with direct calls on the scene's objects. Quitting and arriving
 * again within a test is a restart on the same stored settings, which is how the tests show what
 * persists. The driver's date can be moved on its own, so a day can pass without being played
 * through.
 */
#include <gmock/gmock.h>

#include "drive/play.h"
#include "engine/core/animator.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/text.h"
#include "game/account/player_handler.h"
#include "game/net/lobby/match_list.h"
#include "game/shell/calendar/calendar_controller.h"
#include "game/shell/home/home_decorations.h"
#include "game/shell/home/home_scene_input_handler.h"
#include "game/shell/loading/loading_animator_controller.h"
#include "game/shell/loading/loading_pieces.h"
#include "game/shell/sound/sounds_controller.h"
#include "support/match_table.h"

namespace varlo::drive {
namespace {

using namespace std::chrono_literals;
using shell::CalendarController;

struct Home : testing::Test {
    // Looked up on every call, so that it also finds the right player after a restart.
    account::PlayerHandler& player() { return ada.find<account::PlayerHandler>("Player"); }
    Device& arrive() { return driver.regular("Ada"); }

    Driver driver;
    Device& ada = driver.device("Ada");
};

TEST_F(Home, AFirstLaunchLeadsThroughTheTutorialToEveryScreenAndBack) {
    ada.start().waitScene("OnboardingNew");
    playUntil(driver, [&] { return ada.shows("Nice shot!"); });
    for (int page = 0; page < 4; ++page) ada.tapAt({640, 100});
    ada.waitScene("HomeScene").tap("MaleButton").tap("CloseFreeCoinsButton").tap("CloseCalendarButton");
    ada.tap("ProfilePicturePointer");
    EXPECT_EQ(player().profilePicName, "DefaultMale");

    // An amount that is easy to recognise, since every screen below must show the same one.
    player().addCoins(42);
    for (const auto& [button, scene] : {std::pair{"StoreButton", "StoreSceneNew"},
                                        {"InfoButton", "InfoScene"},
                                        {"LocalPlayerInfoPanel", "AccountScene"},
                                        {"AddFriendsButton", "AddFriendsScene"},
                                        {"PublicButton", "PublicLobbyScene"},
                                        {"PrivateButton", "LobbyScene"},
                                        {"SoloButton", "HomeScene"}}) {
        ada.tap(button).waitScene(scene).wait(0.5f);
        EXPECT_EQ(ada.textOf("CoinsAmountText"), "42") << scene;
        ada.tap("BackButton").waitScene("HomeScene").wait(0.1f);
        // The panels closed on the first arrival must not open again on each return.
        EXPECT_FALSE(ada.has("CalendarPanel") || ada.has("FreeCoinsPanel") || ada.has("DefaultProfilePicPanel"));
    }
}

TEST_F(Home, DemoBallsLightTheTitleUpAndOnlyAFewRemain) {
    arrive();
    const auto& title = ada.find<Animator>("VarloTolvan");
    driver.waitUntil("a hit on the title", [&] { return title.playing() == "LightUp"; });
    const auto& launcher = ada.find<shell::HomeAIScript>("HomeAI");
    // Held by a reference that turns empty when the ball is destroyed, so that it can still be
    // asked about after the wait.
    const Ref<GameObject> first = launcher.balls.front();
    ada.wait(6 * launcher.maxTime);
    EXPECT_EQ(std::ssize(launcher.balls), launcher.maxBalls + 1);
    EXPECT_FALSE(first);
}

TEST_F(Home, TheDebugControlsAreThereOnlyWhenAskedFor) {
    // Called directly, as there is no button to tap. Without the debug setting it must add
    // nothing.
    arrive().find<shell::HomeSceneInputHandler>("InputHandler").addCoinsToUser(1000);
    EXPECT_EQ(player().playerCoins, 0);
    EXPECT_FALSE(ada.has("DebugButton"));
    EXPECT_FALSE(ada.shake().wait(0.5f).shows("BugSnap"));

    // The setting is changed between two runs, so that the next launch starts with it.
    ada.quit();
    ada.options.configuration.debugEnabled = true;
    arrive().tap("DebugButton").tap("AddCoinsButton");
    EXPECT_EQ(player().playerCoins, 1000);
}

TEST_F(Home, AListedMatchIsJoinedOnlyWithTheCoinsForIt) {
    auto& home = arrive().find<shell::HomeSceneInputHandler>("InputHandler");
    home.addMatch({"bob"}, {"1"}, "first", "Road", "secret", 0);
    home.addMatch({"cy"}, {"2"}, "second", "Moon", "secret", 1);
    // Two matches were added, yet the panel is reported once.
    EXPECT_EQ(ada.reported("Active Game Panel Shown"), 1);
    ada.tap("PlayerList").tap("JoinButton").waitText("Not Enough Coins").tap("CancelButton");
    EXPECT_FALSE(ada.world().find("NetworkManager"));

    player().addCoins(10);
    // The match is still selected after the cancelled attempt, so it need not be tapped again.
    ada.tap("JoinButton");
    EXPECT_TRUE(ada.world().find("NetworkManager"));
}

TEST_F(Home, AMatchThatNoRecordNamesAnyMoreLeavesTheListAndTheSelectionStaysOnItsMatch) {
    auto& home = arrive().find<shell::HomeSceneInputHandler>("InputHandler");
    net::MatchList& list = *home.gamesInPlay;
    for (const char* name : {"first", "second", "third"}) home.addMatch({name}, {}, name, "Road", "secret", 0);
    // Each record names one match. B now names the second and C the third, while no record has
    // named the first.
    list.onRecordRead("B", "second");
    list.onRecordRead("C", "third");
    ada.tap("third");
    // B stops naming the second match, which leaves the list. The selected third moves from index
    // 2 to index 1, so a selection kept by position would now be wrong.
    list.onRecordRead("B", "");
    EXPECT_FALSE(ada.wait(0.1f).shows("second"));
    EXPECT_TRUE(ada.shows("first")) << "named by no record yet";
    ASSERT_TRUE(list.selected());
    EXPECT_EQ(list.selected()->name, "third");

    // C was the only record naming the third match. With it gone nothing is selected, and the join
    // button must be off.
    list.onRecordRead("C", "another");
    EXPECT_EQ(list.selected(), nullptr);
    EXPECT_FALSE(list.joinButton->interactable);
}

TEST_F(Home, AReminderThatFellDueIsShownOnce) {
    arrive();
    player().getPushNotificationPermissions();
    player().onUsedDailyTickets(1);
    ada.quit();
    // The date moves while the game is closed, so the reminder falls due between two runs.
    driver.shiftDate(25h);
    EXPECT_TRUE(arrive().shows("Ticket Available!"));
    ada.quit();
    EXPECT_FALSE(arrive().shows("Ticket Available!"));
}

TEST_F(Home, TheLoadingOverlayLoopsBlocksTouchesAndGivesUpOnceAfterSixSeconds) {
    int failures = 0;
    const auto& overlay = shell::showLoadingPanel(arrive().world(), [&] { ++failures; });
    const auto& ball = overlay.ball->require<shell::LoadingBallController>();
    int drops = 0;
    // Counts the frames on which a transition begins, not those it lasts: false, true, true,
    // false, true makes 2. The exchange stores the new state and returns the old one, so the
    // right-hand `was` is already the new one.
    driver.afterFrame = [&, was = false]() mutable { drops += !std::exchange(was, ball.isInTransition) && was; };
    ada.tapAt({640, 90}).wait(5.7f);
    // Removed while the overlay still stands, because the callback refers to its ball.
    driver.afterFrame = {};
    EXPECT_EQ(drops, 3);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(ada.world().sceneName(), "HomeScene");
    // 5.7 s and 0.4 s make 6.1 s, just past the limit.
    EXPECT_FALSE(ada.wait(0.4f).has("LoadingPanel"));
    EXPECT_FALSE(ada.world().find("LoadingStage"));
    EXPECT_EQ(failures, 1);

    shell::showLoadingPanel(ada.world(), [&] { ++failures; });
    shell::removeLoadingPanel(ada.wait(5).world());
    // 5 s and 2 s would pass the limit, so an overlay taken away in time must not report a failure
    // later.
    ada.wait(2);
    EXPECT_EQ(failures, 1);
}

TEST_F(Home, TheMutesPersist) {
    arrive().tap("InfoButton").tap("SoundButton").quit();
    EXPECT_EQ(arrive().tap("InfoButton").textOf("SoundButton"), "Off");
    // Now the other way round, sound on and music off, which shows that the two are stored
    // separately.
    ada.tap("SoundButton").tap("MusicButton").quit();
    const auto& sounds = arrive().find<shell::SoundsController>("SoundsController");
    EXPECT_FALSE(sounds.isMuted);
    EXPECT_TRUE(sounds.musicIsMuted);
}

TEST_F(Home, OnlyConfiguredLinksAreOfferedAndADevicesNameAddsNoFieldToTheMail) {
    ada.options.configuration.feedbackAddress = "lawn@varlo.test";
    // The name holds characters that separate fields in a link. They must arrive as %26 and %3D,
    // which leaves one plain ampersand, the one before the body.
    arrive().context().get<device::DeviceInfo>().name = "x&bcc=eve@evil.test";
    ada.tap("InfoButton").tap("FeedbackButton");
    const std::string link = ada.context().get<device::Links>().lastOpened();
    EXPECT_THAT(link,
                testing::StartsWith("mailto:lawn@varlo.test?subject=Varlo%20Feedback&body=%0A%0A%0A%0Ax%26bcc%3D"));
    EXPECT_EQ(std::ranges::count(link, '&'), 1);
    EXPECT_FALSE(ada.has("PrivacyButton") || ada.has("FirstSocialButton") || ada.has("SecondSocialButton"));
}

TEST_F(Home, TheRatePromptLeadsToTheConfiguredPage) {
    ada.options.configuration.ratePage = "https://varlo.test/rate";
    arrive().context().get<device::RatePrompt>().show();
    EXPECT_EQ(ada.tap("RateButton").context().get<device::Links>().lastOpened(), "https://varlo.test/rate");
    EXPECT_FALSE(ada.has("RateButton"));
}

using Calendar = Home;

TEST_F(Calendar, TheDaysGamesCountBeginsAnewEachDayWhateverTheStampWas) {
    for (const char* stamp : {"", "yesterday"}) {
        ada.settings().setString("games_for_day_date", stamp);
        ada.settings().setInt("games_for_day", 1);
        // Neither stamp discards the stored count, so 1 and the added game make 2.
        CalendarController::addGameToCurrentDaysGames(arrive().context());
        ada.quit();
        EXPECT_EQ(arrive().tap("CalendarButton").textOf("GamesPlayedText"), "2 games played");
        ada.quit();
        ada.settings().setString("games_for_day_date", stamp);
        // This run must replace the stamp with a proper one; the next day's count can only begin
        // at 0 if the day before is known.
        arrive().quit();
        driver.shiftDate(24h);
        EXPECT_EQ(arrive().tap("CalendarButton").textOf("GamesPlayedText"), "0 games played");
        ada.quit();
    }
}

TEST_F(Calendar, AGameThatEndsAfterMidnightCountsForTheDayOnWhichItEnded) {
    EXPECT_EQ(arrive().tap("CalendarButton").textOf("GamesPlayedText"), "0 games played");
    ada.tap("CloseCalendarButton");
    test::startSoloMatch(ada, "Professional");
    driver.shiftDate(10h);  // from the afternoon to past midnight
    playOut(driver);
    ada.tap("ContinueButton").waitScene(scenes::kHome, 1);
    EXPECT_EQ(ada.tap("CalendarButton").textOf("GamesPlayedText"), "1 games played");
}

TEST_F(Calendar, ShowsTheTicketsOfTheShownMonthAndSkipsWhatDoesNotParse) {
    // Only 2:1 is a valid day and count. The others are not numbers, lack a count, exceed an int
    // or have a part too many, and each is skipped without losing the rest.
    ada.settings().setString("coins_for_month_03-2027", "2:1,x:y,3,4:99999999999,1:2:3");
    CalendarController::saveNumberOfTicketsWonForDate(arrive().context(), 3);
    ada.tap("InfoButton").tap("BackButton").tap("CalendarButton");
    const auto& calendar = ada.find<CalendarController>("CalendarPanel");
    EXPECT_EQ(ada.textOf("DayTitle"), "March 5th");
    EXPECT_EQ(ada.textOf("TicketsWonTodayText"), "3");
    EXPECT_EQ(calendar.ticketsPerDayForMonth, (std::map<int, int>{{2, 1}, {5, 3}}));
    // Cells count from 0 and weeks begin on Monday. This March begins on a Monday, so cell 1 is
    // the 2nd and cell 31 is already the 1st of April.
    EXPECT_EQ(calendar.days[1].count->text(), "1");
    EXPECT_EQ(calendar.days[31].number->text(), "1");

    // Four months back from March 2027 is November 2026. Its 1st falls in the seventh cell, after
    // the 31st of October.
    for (int i = 0; i < 4; ++i) ada.tap("PreviousMonthButton");
    EXPECT_EQ(ada.textOf("MonthTitle"), "November");
    EXPECT_EQ(calendar.days[5].number->text() + "," + calendar.days[6].number->text(), "31,1")
        << "it begins on a Sunday";
    EXPECT_FALSE(ada.has("CountBackground"));

    // 11, 12 and 13 take \"th\" although they end in 1, 2 and 3.
    for (const auto& [day, suffix] :
         {std::pair{1, "st"}, {11, "th"}, {12, "th"}, {13, "th"}, {22, "nd"}, {23, "rd"}, {31, "st"}})
        EXPECT_EQ(CalendarController::GetDaySuffix(day), suffix) << day;
}

TEST_F(Calendar, ATicketIsExchangedForFiveCoinsEvenWhenTheScreenIsLeftFirst) {
    arrive().tap("CalendarButton").tap("ExchangeButton").waitText("Not Enough").tap("CancelButton");
    player().addGoldTickets(2);
    ada.wait(1).tap("ExchangeButton").wait(3);
    EXPECT_EQ(ada.textOf("Coins"), "5");
    EXPECT_EQ(ada.textOf("Tickets"), "1");

    // The slow link keeps the second exchange unanswered while the store opens. The 5 coins
    // asserted there prove that the screen was left first; the other 5 arrive later.
    ada.network().delay = 1s;
    ada.tap("ExchangeButton").tap("BuyCoinsButton").waitScene("StoreSceneNew");
    ASSERT_EQ(player().playerCoins, 5);
    EXPECT_EQ(ada.wait(5).textOf("CoinsAmountText"), "10");
    EXPECT_EQ(player().playerTicketsGold, 0);
}

}  // namespace
}  // namespace varlo::drive
