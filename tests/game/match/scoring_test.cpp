/*
 * Plays matches on two or three devices at one table and checks that hoops, points, markers, the
 * map and the results agree. The tests strike a ball or call the game controller directly, give
 * the change time to arrive, and read the outcome, often on more than one device. The last test
 * uses a single device and shifts the date instead.
 */
#include "engine/render/camera.h"
#include "game/match/display/map_controller.h"
#include "game/match/display/match_display.h"
#include "game/match/results/post_game_panel_handler.h"
#include "game/match/targets/whicket_completion_controller.h"
#include "support/match_table.h"

namespace varlo::match {
namespace {

using test::MatchTable;

WhicketCompletionController& hoop(GameController& game, int index) {
    return *Ref{game.Targets.at(index)->getInChildren<WhicketCompletionController>()};
}

TEST(Scoring, OnlyTheNextHoopCountsAndItEarnsAnotherShot) {
    MatchTable table{2};
    GameController& game = table.game(0);
    const int points = game.localPlayer().playerPoints;
    // Seat 0 has passed nothing yet, so the hoop with index 1 is out of turn and its gem has to
    // stay.
    game.onMadeItThroughTarget(*game.player->playerBall, *game.Targets[1], hoop(game, 1).gem.get());
    EXPECT_TRUE(hoop(game, 1).gem->activeSelf());

    drive::stroke(table.at(0));
    table.driver.wait(0.5f);
    // The turn comes back to the player who struck, not to device 1: that is the extra shot.
    drive::waitForTurn(table.at(0), 10);
    table.driver.wait(1);
    for (const int device : {0, 1}) {
        EXPECT_EQ(table.game(device).recordOf(0)->wicketProgress, 1);
        EXPECT_EQ(hoop(table.game(device), 0).lowerLoopCompletionObjects.size(), 1u);
        EXPECT_FALSE(hoop(table.game(device), 0).gem->activeSelf());
    }
    game.setPlayerTargetCompletion(0, 1);
    EXPECT_EQ(game.localPlayer().playerPoints, points + 2 * game.PointsPerHoop) << "for the pass, and for its gems";

    table.strikeAside(0);
    drive::waitForTurn(table.at(1), 2);
    // The gem follows the player whose turn it is. It was hidden for the one who passed, and shows
    // again for the other, who still needs this hoop.
    EXPECT_TRUE(hoop(table.game(1), 0).gem->activeSelf());
}

TEST(Scoring, ALeaversMarkersAndDotsGoAndTheGapsClose) {
    MatchTable table{3};
    GameController& game = table.game(0);
    // Seat 1 passes first and so takes the first marker place. When that player leaves, the marker
    // of seat 2 has to move up into it.
    for (const int seat : {1, 2, 0}) game.setPlayerTargetCompletion(seat, 2);
    table.at(1).tap("ExitButton").tap("LeaveButton").wait(1);

    const auto& markers = hoop(game, 1).lowerLoopCompletionObjects;
    ASSERT_EQ(markers.size(), 2u);
    EXPECT_EQ(markers[0]->localPosition(), WhicketCompletionController::StartCompletionPosition);
    const auto& dots = table.at(0).find<MapCompletionDotController>("map_wicket_completion1").completionObjects;
    ASSERT_EQ(dots.size(), 2u);
    EXPECT_FALSE(game.display->mapPanel->colorPlayerObjects[1].pin->activeSelf());
}

TEST(Map, AMarkerStandsOverItsBallButHangsUnderOneNearTheTop) {
    MatchTable table{2};
    const MapController& map = *table.game(0).display->mapPanel;
    const ui::Rect& pin = ui::rectOf(*map.colorPlayerObjects[0].pin);
    const Vec3 centre = map.mapCamera->object().position() * Vec3{1, 0, 1} + kUp;
    table.pieces(0, 0).playerBall->setPosition(centre);
    table.at(0).tap("MapButton");
    EXPECT_FALSE(table.at(0).has("ExitButton"));
    EXPECT_LT(glm::distance(pin.anchoredPosition, Vec2{0, 40}), 0.1f);

    // The orthographic size is half the height that the camera sees, so 0.9 of it puts the ball at
    // 0.9 * 540 = 486. A pin hanging 40 below lies at 446 and is turned over.
    table.pieces(0, 0).playerBall->setPosition(centre + kForward * map.mapCamera->orthographicSize * 0.9f);
    table.driver.wait(0.1f);
    EXPECT_NEAR(pin.anchoredPosition.y, 0.9f * 540 - 40, 0.1f);
    EXPECT_EQ(pin.rotation, 180);

    table.at(1).tap("MapButton");
    table.game(0).endTurn();
    drive::waitForTurn(table.at(1));
    EXPECT_TRUE(table.at(1).has("ExitButton")) << "one's turn closes the map";
}

TEST(Scoring, AMatchHasOneResult) {
    MatchTable table{2};
    GameController& game = table.game(0);
    account::PlayerHandler& ada = game.localPlayer();
    // One less than the number of targets leaves just the last one to reach, so a single hit wins.
    for (const int device : {0, 1}) table.game(device).recordOf(0)->wicketProgress = std::ssize(game.Targets) - 1;
    const auto hitTheStake = [&] {
        game.onMadeItThroughTarget(*game.player->playerBall, *game.Targets.back(), nullptr);
        table.driver.wait(2);
        return std::tuple{ada.playerCoins, ada.playerPoints, ada.gamesPlayed};
    };
    const auto paid = hitTheStake();
    EXPECT_EQ(ada.gamesPlayed, 1);
    EXPECT_TRUE(table.at(0).has("WonImage"));
    EXPECT_TRUE(table.at(1).has("LostImage"));

    game.onGameWon(0, 10, 0);
    EXPECT_EQ(hitTheStake(), paid);
}

TEST(Results, ThePushPromptComesAtMostFiveTimesAndDaysApart) {
    drive::Driver driver;
    driver.device("Ada").options.platform = device::PlatformKind::IOS;
    drive::Device& ada = driver.regular("Ada");
    test::startSoloMatch(ada, "Professional");
    ada.settings().setString("last_push_ask_date", "not a date");
    drive::matchOf(ada).onGameWon(0, 0, 0);
    ada.tap("NoThanksButton");

    PostGamePanelHandler& panel = *drive::matchOf(ada).postGamePanelHandler;
    // The prompt after the win is the first. Four days later is too soon; two more make six, and
    // it comes. Three further prompts make five, so the last is withheld although six days have
    // passed again.
    for (auto [days, asks] : {std::pair{4, false}, {2, true}, {6, true}, {6, true}, {6, true}, {6, false}}) {
        driver.shiftDate(std::chrono::days{days});
        panel.showPushNotificationPopupIfNeeded();
        EXPECT_EQ(panel.pushNotificationPopup->activeSelf(), asks);
        panel.onNoThanksPushNotificationsPressed();
    }
}

}  // namespace
}  // namespace varlo::match
