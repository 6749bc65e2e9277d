#include "game/match/control/seats.h"
#include "game/match/control/turns.h"
#include "game/match/display/stopwatch.h"
#include "journeys/online/online_test.h"

namespace varlo::test {
namespace {

/// A player leaves during a silent player's turn: before the host hands it on, or while dee keeps that hand-over for
/// her own grace, since she heard the turn begin late.
struct LeaveDuringHandOver {
    const char* name;
    /// Whose turn falls silent, and who leaves, by seat.
    int holder;
    int leaver;
    bool whileKept;
    /// The link of the one whose turn comes next is 1 s slower than the others' as the leave happens.
    bool slow;

    friend void PrintTo(const LeaveDuringHandOver& leave, std::ostream* out) { *out << leave.name; }
};

class ALeaveDuringAHandOver : public OnlineTest, public testing::WithParamInterface<LeaveDuringHandOver> {
protected:
    /// Linked, but it sends nothing: its turn's time never runs out on its own device.
    void silence(Device& holder) {
        driver.afterFrame = [&holder] {
            auto* game = match::GameController::find(holder.world());
            if (game && game->gameInPlay && game->hasControl)
                game->seats().stopwatchOf(game->localSeat())->stopStopWatch();
        };
    }

    static std::string turnsOf(const Devices& all) {
        std::string turns;
        for (Device* each : all)
            turns += fmt::format("{}{} sees {}'s", turns.empty() ? "" : ", ", each->name(), turnOf(*each));
        return turns;
    }
};

TEST_P(ALeaveDuringAHandOver, LeavesThePlayersLeftAgreedOnWhoseTurnItIsAndPlayingOn) {
    const LeaveDuringHandOver leave = GetParam();
    Devices all = startMatch(4);
    Device& ada = *all[0];
    Device& dee = *all[3];
    Device& holder = *all[leave.holder];
    Device* next = all[(leave.holder + 1) % 4];
    if (next == all[leave.leaver]) next = all[(leave.leaver + 1) % 4];

    // The holder's turn begins on dee's device 2.5 s after the others, and then her link is as fast as theirs.
    if (leave.whileKept) dee.network().delay = 2500ms;
    for (int seat = 0; seat < leave.holder; ++seat) nudge(*all[seat]);
    driver.waitUntil(
        "every device to hear of the holder's turn",
        [&] { return std::ranges::all_of(all, [&](Device* each) { return turnOf(*each) == holder.name(); }); }, 5);
    dee.network().delay = 0s;
    silence(holder);

    float patience = 4;
    if (leave.whileKept) {
        driver.waitUntil(
            "the host to hand the silent turn on", [&] { return ada.logged("its turn is over") > 0; },
            match::Turns::kSilenceBeforeTakingOver + 40);
        driver.waitUntil(
            "dee to keep the host's hand-over", [&] { return dee.logged("Keeps the host's hand-over") > 0; }, 1);
    } else {
        driver.waitUntil(
            "the holder's time to run out", [&] { return drive::matchOf(ada).turns().overdue(); }, 40);
        patience += match::Turns::kSilenceBeforeTakingOver;
    }
    if (leave.slow) next->network().delay = 1s;
    leaveMatch(*all[leave.leaver]);
    all.erase(all.begin() + leave.leaver);

    const auto agreed = [&] {
        return std::ranges::all_of(all, [&](Device* each) { return turnOf(*each) == next->name(); });
    };
    ASSERT_TRUE(driver.within(patience, agreed)) << "the players left disagree: " << turnsOf(all);
    next->network().delay = 0s;
    driver.afterFrame = nullptr;
    expectAgreement(all);
    for (Device* each : all) EXPECT_EQ(each->logged("not the sender's turn"), 0) << each->name();
    ASSERT_TRUE(driver.within(3, [&] { return drive::canStrike(*next); })) << next->name() << " cannot strike";
    playOutWithMisses(all);
    for (Device* each : all) EXPECT_TRUE(onResults(*each).has("ContinueButton")) << each->name();
}

std::vector<LeaveDuringHandOver> leaves() {
    const std::initializer_list<LeaveDuringHandOver> leaves{
        {"OfTheHostAsTheTurnGoesToTheKeeper", 2, 0, true},
        {"OfTheHostAsTheTurnGoesToAnother", 1, 0, true},
        {"OfAPlayerBeforeTheHolderAsTheTurnGoesToTheKeeper", 2, 1, true},
        {"OfTheHolderAsTheTurnGoesToTheKeeper", 2, 2, true},
        {"OfTheHolderAsTheTurnGoesToAnother", 1, 1, true},
        {"OfTheHostBeforeTheHandOver", 2, 0, false},
        {"OfTheHostBeforeTheHandOverWhichMakesTheHolderTheMaster", 1, 0, false},
        {"OfAPlayerBeforeTheHolderBeforeTheHandOver", 2, 1, false},
        {"OfAPlayerBeforeTheLastHolderBeforeTheHandOver", 3, 1, false},
        {"OfTheHolderBeforeTheHandOver", 2, 2, false},
    };
    std::vector<LeaveDuringHandOver> all;
    for (const LeaveDuringHandOver& each : leaves) {
        all.push_back(each);
        all.push_back(each);
        all.back().slow = true;
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(, ALeaveDuringAHandOver, testing::ValuesIn(leaves()), [](const auto& info) {
    return std::string{info.param.name} + (info.param.slow ? "OverASlowLink" : "");
});

}  // namespace
}  // namespace varlo::test
