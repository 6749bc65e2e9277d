/*
 * Pins the figures behind a bot's play, from stroke force and detours to chat replies. The rule
 * tests call free functions with plain values, and the random ones use a generator seeded with 1,
 * so a run can be repeated. The content test needs a world, which supplies the names' context and
 * holds the chat catalogue.
 */
#include "game/bots/play/bot_rules.h"

#include <set>

#include "game/bots/chat/chat_data_handler.h"
#include "game/bots/profile/bot_persona.h"
#include "support/test_world.h"

namespace varlo::bots {
namespace {

// Rows sharing a course show the limits. On Professional, 5 away takes 0.5, yet 0.2 away still
// takes 0.1; on Road, 8 away takes 0.8 and 12.5 stops at 1.
TEST(BotRules, ForceFollowsTheCourse) {
    const struct {
        const char* course;
        int progress;
        float distance;
        float force;
    } cases[] = {{"Professional", 3, 5, 0.5f}, {"Professional", 3, 0.2f, 0.1f},
                 {"Beach", 3, 40, 1},          {"Ranch", 2, 10, 0.4f},
                 {"Road", 2, 8, 0.8f},         {"Road", 2, 12.5f, 1},
                 {"Moon", 2, 14, 0.49f},       {"Moon", 5, 14, 0.28f},
                 {"Moon", 2, 50, 0.6f},        {"Backyard", 1, 6, 0.6f},
                 {"Backyard", 2, 10, 0.7f},    {"Backyard", 3, 5, 0.15f},
                 {"Backyard", 3, 10, 0.26f},   {"Backyard", 3, 30, 0.63f},
                 {"Backyard", 4, 20, 0.34f},   {"Backyard", 6, 12, 0.84f}};
    for (const auto& [course, progress, distance, force] : cases)
        EXPECT_NEAR(getHitForce({course, progress, 100}, distance), force, 1e-5)
            << course << progress << " " << distance;
}

TEST(BotRules, APlatformTemptsTheAggressiveWhenItIsNear) {
    Random random{1};
    const auto percent = [&](const char* course, int progress, float aggressiveness, float toPlatform) {
        int goes = 0;
        for (int i = 0; i < 1000; ++i)
            goes += shouldGoForAttackPlatform(random, {course, progress}, aggressiveness, 10, toPlatform);
        // Whole-number division: 0 means fewer than ten of the thousand draws said yes, while 100
        // means all of them did.
        return goes / 10;
    };
    // An even chance over 1000 draws typically strays by about 1.6 points, so a margin of 6 is
    // wide.
    EXPECT_NEAR(percent("Ranch", 1, 1, 5), 50, 6);
    EXPECT_EQ(percent("Ranch", 1, 1, 15), 0);
    EXPECT_EQ(percent("Ranch", 1, 0.5f, 5), 0);
    EXPECT_EQ(percent("Backyard", 4, 1, 5), 0);
    EXPECT_EQ(percent("Road", 2, 0.5f, 99), 100);
    EXPECT_EQ(percent("Road", 3, 1, 1), 0);
}

TEST(BotRules, GeometryOfAimsAndMines) {
    EXPECT_FLOAT_EQ(angleBetween2DPoints({0, 0}, {0, -3}, 0), -270);
    EXPECT_FLOAT_EQ(angleBetween2DPoints({0, 0}, {0, 3}, 0), -90);
    // The short way round: -10 is the same heading as -370, so halfway from -350 is -360, not
    // -180.
    EXPECT_FLOAT_EQ(lerpAngle(-350, -10, 0.5f), -360);

    // A grave from x 4 to 6 and z -1 to 1, with the target beyond it. The way past it turns least from the target,
    // and is as long as the stroke that ends nearest the target.
    const Bounds grave{{4, 0, -1}, {6, 2, 1}};
    // The box normally grows by one unit, so x 4 and z 1 give the corner (3, 2). In the third row
    // it grows by 0.495, which leaves the ball just outside.
    const struct {
        Vec2 ball;
        Vec2 target;
        Vec2 corner;
    } ways[] = {{{0, 0.1f}, {12, 0}, {3, 2}},
                {{0, -0.1f}, {12, 0}, {3, -2}},
                {{3.5f, 0.1f}, {12, 0.5f}, {3.505f, 1.495f}},  // half a unit behind, the box grows by less than that
                {{0, 1.3f}, {12, 1.3f}, {3, 2}},               // only the ball's width meets it
                {{2, 0}, {12, 3}, {3, 2}}};
    for (const auto& [ball, target, corner] : ways) {
        const std::string where = fmt::format("from ({}, {}) to ({}, {})", ball.x, ball.y, target.x, target.y);
        const Detour detour = wayPast(grave, {ball.x, 0.5f, ball.y}, {target.x, 0.5f, target.y});
        EXPECT_NEAR(glm::distance(flat(detour.corner), corner), 0, 1e-3f) << where;
        EXPECT_EQ(detour.corner.y, 0.5f) << where;
        const Vec2 way = glm::normalize(flat(detour.corner) - ball);
        const Vec2 end = ball + way * detour.length;
        EXPECT_LT(glm::distance(end, target), glm::distance(ball, target)) << where;
        // A right angle here marks the nearest point, about 10.1 along the way in the first row.
        EXPECT_NEAR(glm::dot(target - end, way), 0, 1e-3f) << where << ": it stops where it comes nearest";
    }

    Random random{1};
    for (int i = 0; i < 50; ++i) {
        EXPECT_NEAR(getNextAttackPosition(random, {0, 0, 0}, {20, 0, 0}).x, 13.5f, 6.85f);
        // A target only 5 away still puts the position near 10, beyond it.
        EXPECT_NEAR(getNextAttackPosition(random, {0, 0, 0}, {5, 0, 0}).x, 10, 0.35f);
    }
}

TEST(BotContent, NamesDifferAndEveryReplyIsInTheCatalogue) {
    test::TestWorld test;
    const std::vector<std::string> names = AIController::getAllBotNames(test.context);
    EXPECT_EQ(std::set(names.begin(), names.end()).size(), 157u);

    const auto& catalogue = test.world.create("ChatData").add<ChatDataHandler>();
    using enum AIChatResponseType;
    for (const AIChatResponseType event : {Negative, Greeting, PostGame, Scared})
        for (const ChatAddress& reply : chatResponsesTo(event)) EXPECT_TRUE(catalogue.holds(reply));

    std::set<std::pair<bool, int>> onSale;
    for (const ChatDataItem& pack : catalogue.packs()) onSale.emplace(pack.isEmoji(), pack.data_id);
    // The walk climbs until a group has no item 0. Group 0 must not be on sale, and each later
    // group reached must be.
    for (const bool isEmoji : {false, true})
        for (int group = 0; catalogue.holds({isEmoji, group, 0}); ++group)
            EXPECT_EQ(onSale.contains({isEmoji, group}), group > 0) << group;
}

}  // namespace
}  // namespace varlo::bots
