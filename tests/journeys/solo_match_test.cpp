/*
 * Drives a single device through the tutorial and through solo matches, checking what survives a
 * restart and that automatic play finishes each listed course. Each test builds its own driver, so
 * nothing carries over between them.
 */
#include "game/match/control/shot_watch.h"
#include "support/match_table.h"

namespace varlo {
namespace {

TEST(Tutorial, PlaysToItsEndOnTheFirstRunOnly) {
    drive::Driver driver;
    drive::Device& ada = driver.player("Ada").waitScene(scenes::kTutorial).waitText("Grab the ball");
    EXPECT_TRUE(ada.shows("New Player"));
    drive::waitForTurn(ada);
    drive::pullAndRelease(ada, 0.02f);
    EXPECT_TRUE(ada.shows("Through the wicket"));

    ada.wait(0.5f);
    drive::playUntil(driver, [&] { return ada.shows("Nice shot!"); });
    for (const char* page : {"Nice shot!", "Mines", "Boot and sledgehammer", "Race to the end"}) {
        EXPECT_TRUE(ada.shows(page)) << page;
        ada.tapAt({640, 100});
    }
    ada.waitScene(scenes::kHome, 1);

    // The same device starts again, and must now be at home with the tutorial behind it.
    ada.restart().wait(3);
    EXPECT_EQ(ada.world().sceneName(), scenes::kHome);
}

TEST(SoloMatch, ItsBestScoreIsThereAfterARestart) {
    drive::Driver driver;
    drive::Device& ada = driver.regular("Ada");
    test::startSoloMatch(ada, "Professional");
    EXPECT_EQ(ada.textOf("BestScoreText"), "n/a");
    drive::playOut(driver);
    // The stroke count is taken from the running match, as the text it is compared with later is
    // read after the device has quit.
    const std::string strokes = std::to_string(drive::matchOf(ada).recordOf(0)->numberOfHits);
    EXPECT_TRUE(ada.shows("New Best Score of " + strokes + "!"));
    const int points = drive::matchOf(ada.wait(1)).localPlayer().playerPoints;
    ada.tap("ContinueButton").waitScene(scenes::kHome, 1);

    ada.quit();
    // The reference to ada is used on after this, so the driver must hand back the same device
    // object for the same name.
    test::startSoloMatch(driver.regular("Ada"), "Professional");
    EXPECT_EQ(ada.textOf("BestScoreText"), strokes);
    EXPECT_EQ(drive::matchOf(ada).localPlayer().playerPoints, points);
    ada.tap("ExitButton").tap("LeaveButton").waitScene(scenes::kHome, 1);
}

TEST(SoloMatch, EveryCourseCanBeFinishedWithoutLosingTheBall) {
    drive::Driver driver;
    drive::Device& ada = driver.regular("Ada");
    for (const std::string_view course : match::LevelInfo::courseIDs) {
        test::startSoloMatch(ada, std::string{course});
        drive::playOut(driver);
        const match::GameController& game = drive::matchOf(ada);
        // The bound grows with the course: ten targets would allow 40 strokes.
        EXPECT_LE(game.recordOf(0)->numberOfHits, 4 * std::ssize(game.Targets)) << course;
        EXPECT_EQ(game.shotWatch().ballsReturned() + game.shotWatch().shotsStopped(), 0) << course;
        ada.tap("ContinueButton").waitScene(scenes::kHome, 1);
    }
}

}  // namespace
}  // namespace varlo
