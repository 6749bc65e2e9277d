#include "drive/monkey.h"

#include <gmock/gmock.h>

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

}  // namespace
}  // namespace varlo::drive
