/*
 * Lets random play loose on simulated devices and checks that it survives failures, that a seed
 * fixes the run, and that a game killed in mid-play leaves profiles that load. The last test plays
 * in a forked child, which it kills, and reopens the folder from the parent.
 */
#include "drive/monkey.h"

#include <thread>

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "game/account/player_handler.h"

namespace varlo::drive {
namespace {

TEST(Monkey, RandomPlayAndFailuresOnFourDevicesBreakNothing) {
    Driver driver;
    const MonkeyReport report = runMonkey(driver, 1, 400);
    EXPECT_GT(report.strokes, 0);
    EXPECT_GT(report.disruptions, 0);
}

TEST(Monkey, TheSameSeedAndTouchesGiveTheSameRun) {
    const auto logsOf = [](uint64_t seed) {
        Driver driver{{.seed = seed}};
        runMonkey(driver, 2, 90);
        std::vector<std::vector<std::string>> logs;
        for (const Device* device : driver.runningDevices()) logs.push_back(device->logLines);
        return logs;
    };
    const auto first = logsOf(7);
    EXPECT_EQ(logsOf(7), first);
    EXPECT_NE(logsOf(8), first);
}

TEST(Monkey, AGameKilledAtAnyMomentLeavesAProfileThatLoads) {
    const TempFolder folder;
    for (int round = 0; round < 5; ++round) {
        const pid_t game = fork();
        if (game == 0) {
            // An exception that got out would terminate the child instead of unwinding it into the
            // test's own code, and the SIGKILL check below would fail.
            [&]() noexcept {
                Driver driver{{.dataFolder = folder.path()}};
                runMonkey(driver, round, 1e6f);
            }();
        }
        // Kills after 30, 200, 370, 540 and 710 ms; the rounds share one folder, so damage would
        // add up.
        std::this_thread::sleep_for(std::chrono::milliseconds{30 + 170 * round});
        kill(game, SIGKILL);
        int status = 0;
        waitpid(game, &status, 0);
        ASSERT_EQ(WTERMSIG(status), SIGKILL);

        Driver driver{{.dataFolder = folder.path()}};
        for (const char* name : {"Ada", "Bo", "Cy", "Di"}) {
            Device& device = driver.regular(name);
            EXPECT_FALSE(device.find<account::PlayerHandler>("Player").playfabID.empty()) << name;
            EXPECT_EQ(device.logged("set aside") + device.logged("malformed"), 0) << name;
        }
    }
}

}  // namespace
}  // namespace varlo::drive
