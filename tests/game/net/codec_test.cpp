/*
 * Checks how match messages become numbered events with a value inside, and how these are read
 * back. Messages name players by seat, an index into a list, while events carry the participant
 * number found there, so encode and decode both take that list. Reading also takes the sender,
 * which lets it refuse an event that speaks for somebody else.
 */
#include "game/net/protocol/codec.h"

#include <gtest/gtest.h>

namespace varlo::net {
namespace {

using rooms::Value;
using Ints = Value::Ints;
using Floats = Value::Floats;
using List = Value::List;

const std::vector kSeats{2, 5, 7};
constexpr int kSender = 5;
const Floats kPlace{1, 2, 3};
// Events carry w last, so this rotation means no turn. Messages hold w first: {0, 1, 0, 0} goes
// out as {1, 0, 0, 0}.
const Floats kUnturned{0, 0, 0, 1};

TEST(Codec, WritesEachEventInItsShapeAndReadsItBack) {
    // With the seats 2, 5 and 7, seat 1 goes out as 5. A placed attack of kind 1 sends its angle
    // and one of kind 0 does not, though both messages hold 90.
    const struct {
        Message message;
        uint8_t code;
        Value content;
    } cases[] = {
        {ColorTakenEvent{1, 3}, 1, Ints{5, 3}},
        {UpdateBallMsg{{2, {1, 2, 3}, {0, 1, 0, 0}}}, 2, List{7, kPlace, Floats{1, 0, 0, 0}}},
        {SyncStopWatchMsg{1.5f}, 4, 1.5f},
        {AttackPlacedMsg{1, {1, 2, 3}, 0, 4, 90}, 6, List{5, kPlace, 0, 4}},
        {AttackPlacedMsg{1, {1, 2, 3}, 1, 4, 90}, 6, List{5, kPlace, 1, 4, 90.0f}},
        {SledgeHammerAttackMsg{.target = 0, .attacker = 1}, 8, Ints{2, 5}},
        {AttackSetOffMsg{"Mine3"}, 9, "Mine3"},
        {BootAttackEnabledMsg{.attacker = 1, .target = 0}, 10, Ints{5, 2}},
        {PlayerWicketCompletionMsg{0, 4}, 14, List{2, 4}},
        {ChatMsg{1, ChatMsg::kEmoji, -1, -1}, 16, Ints{5, 0, -1, -1}},
        {ProfileInfoMsg{1, "Ada", "M", "B", "P", 2, 300}, 20, List{5, "Ada", "M", "B", "P", 2, 300}},
        {StartCountdownMsg{}, 24, {}},
    };
    for (const auto& [message, code, content] : cases) {
        SCOPED_TRACE(int{code});
        EXPECT_EQ(rulesOf(message).code, code);
        EXPECT_TRUE(encode(message, kSeats) == content);
        // The contents are compared, not the messages, because an angle that was left out cannot
        // come back.
        EXPECT_TRUE(encode(decode(code, content, kSender, kSeats), kSeats) == content);
    }
    for (int code = 0; code < 256; ++code) EXPECT_EQ(rulesOf(code).has_value(), code >= 1 && code <= 25) << code;
}

TEST(Codec, RefusesWhatIsMalformedOrNamesAnothersSeat) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Participant 5 sends all of these, so Ints{2, 0} claims a colour on behalf of participant 2.
    const struct {
        const char* why;
        uint8_t code;
        Value content;
    } cases[] = {
        {"unknown code", 26, 1},
        {"another's colour", 1, Ints{2, 0}},
        {"no such colour", 1, Ints{5, 4}},
        {"a list for integers", 1, List{5, 0}},
        {"no such participant", 2, List{6, kPlace, kUnturned}},
        {"not a number", 2, List{5, Floats{0, nan, 0}, kUnturned}},
        {"far away", 2, List{5, Floats{0, 1e30f, 0}, kUnturned}},
        {"a short position", 2, List{5, Floats{0, 0}, kUnturned}},
        {"no rotation", 2, List{5, kPlace, Floats{0, 0, 0, 0}}},
        {"no such attack", 6, List{5, kPlace, 2, 0}},
        {"another's attack", 8, Ints{5, 2}},
        {"a float for a seat", 12, 5.0f},
        {"too few", 16, Ints{5, 1, 0}},
        {"too many", 19, Ints{5, 1, 0}},
        {"a huge name", 20, List{5, std::string(999, 'x'), "", "", "", 0, 0}},
        {"content where none belongs", 24, 1},
    };
    for (const auto& [why, code, content] : cases)
        EXPECT_THROW(decode(code, content, kSender, kSeats), BadEvent) << why;
}

TEST(Codec, AHandOverReachesWhoWasMeantOrElseWhoFollows) {
    const std::vector before{1, 2, 3, 4};
    // Seat 2 of the old list is participant 3. In the second case that player has gone, and 4, the
    // next in order, gets the turn. In the third, 4 has gone and the search goes round to 1.
    const struct {
        int meant;
        std::vector<int> after;
        int reached;
    } cases[] = {{2, {2, 3, 4}, 3}, {2, {1, 2, 4}, 4}, {3, {1, 2, 3}, 1}, {1, {1, 4}, 4}};
    for (const auto& [meant, after, reached] : cases) {
        const Message read = decode(12, encode(UpdateCurrentPlayerMsg{meant}, before), after.front(), after);
        EXPECT_EQ(after.at(std::get<UpdateCurrentPlayerMsg>(read).seat), reached);
    }
}

}  // namespace
}  // namespace varlo::net
