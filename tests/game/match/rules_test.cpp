/*
 * Checks match rules that follow from plain values: levels, prices, item templates, pull strength,
 * texts and a colour cycle. No match is started; only the tests of a player's points and of the
 * catalogue build a small world to hold their objects. The cases sit on the edges of the rules,
 * where a changed comparison shows first.
 */
#include <gtest/gtest.h>

#include "game/match/attacks/place_attack_controller.h"
#include "game/match/control/aim.h"
#include "game/match/control/turns.h"
#include "game/match/records/item_catalogue.h"
#include "game/match/records/level_curve.h"
#include "game/match/records/level_info.h"
#include "game/match/results/post_game_panel_handler.h"
#include "support/test_world.h"

namespace varlo::match {
namespace {

constexpr int kMostPoints = std::numeric_limits<int>::max();

TEST(LevelCurve, ContinuesPastTheTable) {
    // The table's last step is 200 wide, but past it a level takes 1500 points: level 3 starts at
    // 300 + 1500 = 1800 and level 4 at 3300.
    const LevelCurve curve{{0, 100, 300}};
    for (auto [points, level] :
         {std::pair{-5, 0}, {99, 0}, {100, 1}, {299, 1}, {300, 2}, {1799, 2}, {1800, 3}, {3300, 4}})
        EXPECT_EQ(curve.getLevelFromPoints(points), level) << points << " points";
    // From 100 to 300, 250 points are 150 of 200, or 0.75. In the next table that step has no
    // width, so dividing by it would mean dividing by zero.
    EXPECT_FLOAT_EQ(curve.percentToNextLevel(1, 250), 0.75f);
    EXPECT_FLOAT_EQ((LevelCurve{{0, 100, 100}}.percentToNextLevel(1, 150)), 0.5f);
}

TEST(BasePlayer, TheLargestTotalNeitherOverflowsNorHangs) {
    test::TestWorld test;
    auto& player = test.world.create("Record").add<BasePlayer>();
    player.addPoints(kMostPoints - 1);
    // The plain sum would pass the largest int, which is undefined for signed numbers, so the
    // total has to stop there.
    player.addPoints(1000);
    EXPECT_EQ(player.playerPoints, kMostPoints);
    EXPECT_GT(player.playerLevel, 1'000'000);
    EXPECT_LE(player.lastLevelPoints, player.playerPoints);
    EXPECT_EQ(player.percentToNextLevel(), 1);

    player.addPoints(120 - kMostPoints);
    EXPECT_EQ(player.playerLevel, 1);
}

TEST(LevelInfo, AnUnknownCourseCostsTheMost) {
    for (auto [id, price] : {std::pair{"Professional", 0}, {"Beach", 320}, {"Moon", 1280}, {"beach", 1280}, {"", 1280}})
        EXPECT_EQ(LevelInfo::roomPriceOf(id), price) << id;
}

TEST(ItemCatalogue, ANameFromOutsideNeverFormsAPath) {
    test::TestWorld test;
    const auto& catalogue = test.context.shared<ItemCatalogue>();
    for (const char* name : {"", "  ", "../../Popups/ErrorPopup", "Basic Mallet"}) {
        EXPECT_EQ(ballTemplate(catalogue.ball(name), colorName(7)), "Balls/Prefabs/BasicBall/BasicBallRed");
        EXPECT_EQ(malletTemplate(catalogue.mallet(name)), "Mallets/Prefabs/BasicMallet");
    }
    EXPECT_THROW(BallData::read(Record::parse(R"({"data": []})", "empty")), DataError);
}

TEST(Aim, ThePullRunsFromTheGrabToNearTheBottomEdge) {
    // A full pull is nine tenths of the grab height: (500 - 275) / 450 = 0.5. At 10 the quotient
    // passes 1 and is held there. Above the grab there is no pull at all.
    EXPECT_FLOAT_EQ(*pullFor(500, 275), 0.5f);
    EXPECT_FLOAT_EQ(*pullFor(500, 10), 1);
    EXPECT_LT(*pullFor(500, 480), kLeastPull);
    EXPECT_FALSE(pullFor(500, 501));
    EXPECT_FALSE(pullFor(0, 0));
}

TEST(Texts, OfTheTurnAndTheResults) {
    EXPECT_EQ(turnTextFor("James"), "James' turn");
    EXPECT_EQ(turnTextFor("JAMES"), "JAMES's turn");

    // Fewer is better here, and -1 stands for no earlier score.
    for (auto [best, text] : {std::pair{7, "Tied Best Score\nof 7!"},
                              {9, "New Best Score of 7!\nOld Score:9"},
                              {5, "Best Score: 5\nCurrent Score:7"},
                              {-1, "New Best Score of 7!"}})
        EXPECT_EQ(soloResultText(7, best), text);

    BasePlayer player;
    player.attacksUsed = 2;
    EXPECT_EQ(onlineResultText(player, false), "Made 0 Hits\n2 Attacks Used");
    player.wicketProgress = 3;
    EXPECT_EQ(onlineResultText(player, false), "Reached Wicket 3\n2 Attacks Used");
    EXPECT_EQ(onlineResultText(player, true), "Winner\n2 Attacks Used");
}

TEST(ReverseMine, ItsColourGoesRoundTheWheel) {
    Color color{0, 0, 1};
    for (const Color& corner : {Color{1, 0, 1}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 1, 1}, {0, 0, 1}}) {
        // A hundred frames take one channel from end to end, and six such edges lead back to blue.
        // The exact comparison leaves no room for drift.
        for (int frame = 0; frame < 100; ++frame) color = nextOnColorWheel(color);
        EXPECT_EQ(color, corner);
    }
}

}  // namespace
}  // namespace varlo::match
