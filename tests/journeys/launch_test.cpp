#include <fstream>

#include <gmock/gmock.h>

#include "drive/script.h"
#include "engine/core/temp_folder.h"
#include "game/account/player_handler.h"
#include "support/full_disk.h"

namespace varlo::drive {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// Where the game keeps the device id apart from its settings.
constexpr const char* kIdentityFile = "device.db";

TEST(Launch, ADamagedSettingsFileIsSetAsideAndTheGameStarts) {
    Driver driver;
    Device& device = driver.regular("Ada");
    device.quit();
    std::ofstream{device.options.dataFolder / app::Application::kSettingsFile} << std::string(4096, '?');
    device.start().waitScene("OnboardingNew");
    EXPECT_EQ(device.logged("set aside"), 1);
}

TEST(Launch, OnAFullDiskTheGameStartsWithWhatItHadAndSaysOnceThatNothingIsSaved) {
    test::FullDisk disk;
    Driver driver;
    Device& device = driver.regular("Ada");
    device.quit();
    device.settings().setInt("player_coins", 7);
    disk.full = true;
    device.start().waitScene("HomeScene").wait(5);
    EXPECT_EQ(device.textOf("CoinsAmountText"), "7");
    EXPECT_EQ(device.logged("cannot be saved"), 1);
    device.quit();
}

TEST(Launch, AFirstRunOnAFullDiskKeepsItsAccountOnceSpaceReturns) {
    Driver driver;
    // The server's files are opened before the disk fills, as if they lay on a disk of their own.
    driver.server();
    test::FullDisk disk;
    Device& device = driver.device("Ada");
    // A seed would give the same device id at every launch, whether it was stored or not.
    device.options.seed.reset();
    disk.full = true;
    device.start().waitScene("OnboardingNew");
    const auto account = [&] {
        driver.waitUntil("the login", [&] { return !device.find<account::PlayerHandler>("Player").playfabID.empty(); });
        return device.find<account::PlayerHandler>("Player").playfabID;
    };
    const std::string first = account();
    disk.full = false;
    device.find<account::PlayerHandler>("Player").addCoins(1);
    device.quit();

    // Each of the two copies of the device id is enough by itself.
    const std::filesystem::path folder = device.options.profileFolder();
    const TempFolder kept;
    for (const char* file : {app::Application::kSettingsFile, kIdentityFile})
        std::filesystem::copy_file(folder / file, kept.path() / file);
    for (const char* lost : {app::Application::kSettingsFile, kIdentityFile}) {
        std::filesystem::remove(folder / lost);
        device.start();
        EXPECT_EQ(account(), first) << "without " << lost;
        device.quit();
        for (const char* file : {app::Application::kSettingsFile, kIdentityFile})
            std::filesystem::copy_file(kept.path() / file, folder / file,
                                       std::filesystem::copy_options::overwrite_existing);
    }
}

TEST(Launch, AScriptStopsAtTheFirstCommandThatFailsAndSaysWhy) {
    Driver driver;
    std::istringstream script{"regular Ada\n# nothing of that name\ntap Nowhere\ntree\n"};
    std::ostringstream output;
    EXPECT_THAT([&] { runScript(driver, script, output); },
                ThrowsMessage<Failure>(HasSubstr("line 3, \"tap Nowhere\"")));
    EXPECT_EQ(output.str(), "");
}

}  // namespace
}  // namespace varlo::drive
