/*
 * Checks the engine's small value types and parsers on fixed inputs: angles, dates, random
 * integers, text, JSON records and resource names. The tests share no state. Much of what they pin
 * down is the edges: the poles of a rotation, dates that do not exist, numbers that do not fit,
 * and paths that point outside the assets.
 */
#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/text.h"

namespace varlo {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Euler, ReadsBackInRangeWithTheHeadingInYAtThePoles) {
    // Angles read back from 0 up to, but not including, 360. At the poles heading and roll turn
    // about the same axis, so only their combination survives, and it is reported in y: looking
    // up, 100 and 40 give 140; looking down, they give 60.
    const std::pair<Vec3, Vec3> cases[] = {{{10, 20, 30}, {10, 20, 30}},   {{0, -90, 0}, {0, 270, 0}},
                                           {{0, 360, 0}, {0, 0, 0}},       {{0, 123, 85}, {0, 123, 85}},
                                           {{-90, 140, 0}, {270, 140, 0}}, {{-90, 100, 40}, {270, 140, 0}},
                                           {{90, 100, 40}, {90, 60, 0}}};
    for (const auto& [given, read] : cases)
        EXPECT_LT(glm::distance(toEuler(fromEuler(given)), read), 0.01f) << given.x << ' ' << given.y << ' ' << given.z;
}

TEST(Euler, TurnsForwardToTheRightAndDown) {
    EXPECT_LT(glm::distance(fromEuler({0, 90, 0}) * kForward, kRight), 1e-5f);
    EXPECT_LT(glm::distance(fromEuler({90, 0, 0}) * kForward, -kUp), 1e-5f);
    // The direction has length 1.41, so lookRotation must cope with one that is not normalised.
    EXPECT_TRUE(nearlyEqual(lookRotation({1, -1, 0}), fromEuler({45, 90, 0})));
}

TEST(Dates, ReadBackAndRefuseWhatIsNotADate) {
    const LocalTime time = VirtualClock{}.localNow();
    EXPECT_EQ(formatSortable(time), "2027-03-05T14:00:00");
    EXPECT_EQ(formatRfc1123(time), "Fri, 05 Mar 2027 14:00:00 GMT");
    EXPECT_EQ(parseSortable(formatSortable(time)), time);
    EXPECT_EQ(parseRfc1123(formatRfc1123(time)), time);
    // The fourth has the right shape but names no day of the calendar. The last has one character
    // too many, so a valid beginning is not enough.
    for (const char* text : {"", "soon", "2027-03", "2027-02-31T00:00:00", "2027-03-05T14:00:00Z"})
        EXPECT_FALSE(parseSortable(text)) << text;
}

TEST(Random, IntegersExcludeTheirBound) {
    Random random{7};
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.integer(-1, 3));
    // Comparing whole sets checks both sides at once: 3 never came up, and each value from -1 to 2
    // did.
    EXPECT_EQ(seen, (std::set{-1, 0, 1, 2}));
}

TEST(Text, ParsesOnlyWholeNumbersAndKeepsEmptyPieces) {
    EXPECT_EQ(parseInt("-12"), -12);
    // The trailing space must not be skipped, and the last number is too large for a 32-bit int.
    for (const char* text : {"", "1.5", "3 ", "99999999999"}) EXPECT_FALSE(parseInt(text)) << text;
    // Three commas make four pieces, the last of them empty.
    EXPECT_THAT(split("a,,b,", ','), testing::ElementsAre("a", "", "b", ""));
}

TEST(Record, ErrorsNameTheFileAndTheField) {
    const Record record = Record::parse(R"({"data": [{"price": 3}, {"price": "free"}]})", "shop.json");
    EXPECT_EQ(record["data"].items()[0].get("price", 0), 3);
    // The record remembers the steps taken to reach it, so the message can give the full path to
    // the value.
    EXPECT_THAT([&] { record["data"].items()[1]["price"].integer(); },
                ThrowsMessage<DataError>(HasSubstr("shop.json: data[1].price: expected a whole number")));
    // Unfinished JSON gives a false result here instead of an exception.
    EXPECT_FALSE(tryRead("{", [](const Record& any) { return any.has("a"); }));
}

TEST(Resources, NoNameLeavesTheAssetsFolder) {
    const Resources resources;
    EXPECT_TRUE(resources.exists("text/LevelInfo.json"));
    EXPECT_FALSE(resources.exists("../CMakeLists.txt"));
    EXPECT_THROW(resources.read("/etc/passwd"), DataError);
}

}  // namespace
}  // namespace varlo
