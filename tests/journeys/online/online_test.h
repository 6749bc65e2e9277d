#pragma once

#include <gmock/gmock.h>

#include "drive/play.h"
#include "game/match/game_controller.h"
#include "game/match/pieces/player_controller.h"
#include "support/room_steps.h"

namespace varlo::test {

using namespace std::chrono_literals;

/// Each seat as "name:colour".
inline std::vector<std::string> seatsOf(Device& device) {
    std::vector<std::string> seats;
    for (const auto& each : networkOf(device).playersData)
        seats.push_back(fmt::format("{}:{}", each->playerName, each->selectedColor));
    return seats;
}

inline std::string turnOf(Device& device) {
    return networkOf(device).participant(networkOf(device).currentPlayer).playerName;
}

/// What the devices of a match must agree on.
struct MatchView {
    explicit MatchView(Device& device) : seats(seatsOf(device)), turn(turnOf(device)) {
        for (const auto& each : networkOf(device).playersData) {
            progress.push_back(each->wicketProgress);
            balls.push_back(each->playerController->playerBall->position());
        }
    }

    void expectSameAs(const MatchView& other) const {
        constexpr float kTolerance = 0.05f;
        ASSERT_EQ(seats, other.seats);
        EXPECT_EQ(turn, other.turn);
        EXPECT_EQ(progress, other.progress);
        for (size_t seat = 0; seat < balls.size(); ++seat)
            EXPECT_LE(glm::distance(balls[seat], other.balls[seat]), kTolerance) << "the ball of " << seats[seat];
    }

    std::vector<std::string> seats;
    std::string turn;
    std::vector<int> progress;
    std::vector<Vec3> balls;
};

/// Players who meet on one server.
class OnlineTest : public testing::Test {
protected:
    static constexpr int kPurse = 100;
    /// The cheapest course with a fee.
    static constexpr const char* kPaidCourse = "Road";
    static constexpr int kFee = 10;

    /// At the home screen, under that name and with `kPurse` coins.
    Device& player(const std::string& name) {
        Device& device = driver.regular(name);
        playerOf(device).setPlayerName(name, {});
        playerOf(device).addCoins(kPurse - playerOf(device).playerCoins);
        return device.wait(0.2f);
    }

    /// The first of ada, bob, cyd and dee in one public room, without colours.
    Devices gather(int count, int seats, const std::string& course = "Professional") {
        Devices all;
        for (const char* name : {"ada", "bob", "cyd", "dee"})
            if (std::ssize(all) < count) all.push_back(&player(name));
        for (Device* each : all) enterRoom(*each, seats, course);
        return all;
    }

    Devices startMatch(int count, const std::string& course = "Professional") {
        const Devices all = gather(count, count == 2 ? 2 : 4, course);
        pickColors(all);
        start(all);
        return all;
    }

    static void leaveMatch(Device& device) { device.tap("ExitButton").tap("LeaveButton"); }

    /// A weak stroke, which only gets the ball off the tee and passes the turn.
    static void nudge(Device& device) {
        drive::waitForTurn(device);
        drive::pullAndRelease(device, 0.25f);
    }

    /// To the results, with every third stroke fluffed so that the turn goes round.
    void playOutWithMisses(const Devices& all) {
        const auto inPlay = [](Device* each) { return drive::matchOf(*each).gameInPlay; };
        const auto canStrike = [](Device* each) { return drive::canStrike(*each); };
        const auto over = [&] { return std::ranges::none_of(all, inPlay); };
        for (int strokes = 1; !over(); ++strokes) {
            ASSERT_LT(strokes, 500);
            driver.waitUntil(
                "a turn", [&] { return over() || std::ranges::any_of(all, canStrike); }, 600);
            for (Device* each : all)
                if (canStrike(each)) strokes % 3 == 0 ? drive::pullAndRelease(*each, 0.1f) : drive::stroke(*each);
        }
        driver.wait(1);
    }

    /// As the device that simulates the shot announces it: the ball passes every target but the last, then that one.
    static void sendWin(Device& from, int seat) {
        const int last = static_cast<int>(drive::matchOf(from).Targets.size()) - 1;
        networkOf(from).sendPlayerCompletion(seat, last);
        networkOf(from).sendGameWonMessage(seat);
    }

    /// Past the question about notifications, which the results may ask first.
    static Device& onResults(Device& device) {
        return device.wait(1).has("NoThanksButton") ? device.tap("NoThanksButton") : device;
    }

    /// Once whatever is under way has arrived.
    void expectAgreement(const Devices& all) {
        driver.wait(1.5f);
        for (Device* each : all) MatchView{*each}.expectSameAs(MatchView{*all.front()});
        EXPECT_EQ(std::ranges::count_if(all, [](Device* each) { return drive::matchOf(*each).hasControl; }), 1);
    }

    /// On the device and on the server.
    void expectCoins(Device& device, int coins) {
        const int kept = inventoryOnServer(device.wait(1)).currencies.at("CN");
        EXPECT_EQ(playerOf(device).playerCoins, coins) << device.name();
        EXPECT_EQ(kept, coins) << device.name() << " on the server";
    }

    drive::Driver driver;
};

}  // namespace varlo::test
