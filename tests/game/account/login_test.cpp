/*
 * Launches simulated devices against an account server and checks which account each platform ends
 * up with, and how a device recovers when the server no longer knows it. A test sets the platform,
 * the credentials or the network first, lets the device log in, and then reads the player's fields
 * and counts log lines. The server forgets either by losing its folder between two drivers or
 * through forgetEverything while the game runs. Answers arrive over time, so the waits before the
 * expectations are part of each test.
 */
#include "engine/core/temp_folder.h"
#include "game/account/login/social_controller.h"
#include "server/core/database.h"
#include "server/server_files.h"
#include "support/account_steps.h"

namespace varlo::test {
namespace {

using device::PlatformKind;
using testing::ElementsAre;

struct Login : testing::Test {
    // Sets the platform without relaunching; the tests relaunch the device afterwards, so that its
    // login runs on that platform.
    Device& deviceOn(PlatformKind platform) {
        Device& device = driver.device("ann");
        device.options.platform = platform;
        return device;
    }

    drive::Driver driver;
};

TEST_F(Login, OnIosTheDeviceKeepsItsAccountAndGetsItsTopicOnlyOnceNotificationsAreAllowed) {
    Device& ann = relaunch(deviceOn(PlatformKind::IOS));
    const std::string id = playerOf(ann).playfabID;
    EXPECT_NE(id, "");
    playerOf(ann).getPushNotificationPermissions();
    // Asking for permission does not subscribe at once; the topic line is expected after the
    // relaunch below, which must also find the same account.
    EXPECT_EQ(ann.wait(0.5f).logged("subscribed to user topic"), 0);
    EXPECT_EQ(playerOf(relaunch(ann)).playfabID, id);
    EXPECT_EQ(ann.logged("subscribed to user topic:user_" + id), 1);
}

TEST_F(Login, TheEditorUsesTheDevelopmentAccountAndMakesNone) {
    Device& owner = named(driver, "owner");
    playerOf(owner).linkEmailAccount("dev@example.org", "secret", {});
    Device& editor = deviceOn(PlatformKind::Editor);
    // The wait gives the email link time to reach the server; the editor then logs in with the
    // owner's id as its username.
    editor.options.configuration.developmentUsername = playerOf(owner.wait(0.5f)).playfabID;

    editor.options.configuration.developmentPassword = "wrong!";
    // An empty id after the failed login shows that the editor does not fall back to signing up as
    // a new player.
    EXPECT_EQ(playerOf(relaunch(editor)).playfabID, "");
    EXPECT_EQ(editor.logged("Failed to login"), 1);
    editor.options.configuration.developmentPassword = "secret";
    EXPECT_EQ(playerOf(relaunch(editor)).playerName, "owner");
}

TEST_F(Login, OtherPlatformsPlayWithoutAnAccount) {
    Device& ann = relaunch(deviceOn(PlatformKind::MacOS));
    EXPECT_EQ(playerOf(ann).playfabID, "");
    EXPECT_TRUE(ann.tap("LocalPlayerInfoPanel").waitScene(scenes::kAccount).shows("0 Games Played"));
}

TEST_F(Login, TheSocialNetworkAnswersQueriesOnlyAfterASignIn) {
    Device& ann = named(driver, "ann").tap("AddFriendsButton");
    auto& social = account::SocialController::getInstance(ann.context());
    social.getFacebookFriends();
    EXPECT_EQ(ann.wait(0.1f).logged("Error getting facebook friends:"), 1);
    ann.tap("FacebookButton").type("annie").tap("PasswordField").type("secret").tap("SignInButton").wait(0.5f);
    social.getFacebookFriends();
    EXPECT_EQ(ann.wait(0.1f).logged("Key:data"), 1);
}

TEST(LoginAfterTheServerForgot, TheDeviceSignsUpAgainAndKeepsItsProfile) {
    const TempFolder folder;
    {
        // The inner scope ends this driver before the server's folder is deleted and a second
        // driver opens the same data folder.
        drive::Driver before{{.dataFolder = folder.path()}};
        playerOf(named(before, "ann")).addCoins(40);
        before.wait(0.5f);
    }
    // Deletes the server's data alone; what the device stored beside it stays, and the name and
    // the 40 coins come back from there.
    std::filesystem::remove_all(folder.path() / ".server");

    drive::Driver after{{.dataFolder = folder.path()}};
    Device& ann = after.regular("ann").wait(0.5f);
    const std::string id = playerOf(ann).playfabID;
    EXPECT_NE(id, "");
    EXPECT_EQ(playerOf(ann).playerName, "ann");
    EXPECT_EQ(playerOf(ann).playerCoins, 40);

    // A failed answer is stored as an empty AccountInfo, so the wait still ends and the comparison
    // of ids fails instead.
    std::optional<backend::AccountInfo> shown;
    ann.context().get<backend::Backend>().getAccountInfo(
        backend::Identifier::DisplayName, "ann",
        [&](const auto& answer) { shown = answer ? *answer : backend::AccountInfo{}; });
    after.waitUntil("the account", [&] { return shown.has_value(); });
    EXPECT_EQ(shown->playerId, id);
    // The new account takes the coins that the device shows, or they could not be spent.
    std::optional<int> coins;
    // An answer that failed gives -1, which ends the wait and cannot be mistaken for a balance of
    // 0.
    ann.context().get<backend::Backend>().getInventory(
        [&](const auto& answer) { coins = answer ? answer->currencies.at(backend::kCoins) : -1; });
    after.waitUntil("the inventory", [&] { return coins.has_value(); });
    EXPECT_EQ(*coins, 40);
    // A second login must find the new account rather than make another, and must not add the 40
    // coins again.
    EXPECT_EQ(playerOf(relaunch(ann)).playfabID, id);
    EXPECT_EQ(playerOf(ann).playerCoins, 40);
}

/// As when the server's database is replaced by an empty one while the game runs.
void forgetEverything(drive::Driver& driver, const Device& anyDevice) {
    // The server is stopped while the tables are emptied, and the inner scope closes the database
    // before the server starts on it again.
    driver.server().stop();
    {
        server::Database database{anyDevice.options.dataFolder.parent_path() / ".server" / server::kDatabaseFile};
        database.transaction([&] {
            for (const server::Sql table : std::initializer_list<server::Sql>{
                     "DELETE FROM accounts", "DELETE FROM devices", "DELETE FROM social_users", "DELETE FROM tokens",
                     "DELETE FROM user_data", "DELETE FROM friends", "DELETE FROM balances", "DELETE FROM items",
                     "DELETE FROM orders", "DELETE FROM cloud_values", "DELETE FROM cloud_children"})
                database.run(table);
        });
    }
    driver.server().start();
}

TEST(LoginAfterTheServerForgot, WhileTheGameRunsItLogsInAgainAndSignsUpAnew) {
    drive::Driver driver;
    Device& ann = named(driver, "ann");
    playerOf(ann).addCoins(40);
    const std::string before = playerOf(ann.wait(0.5f)).playfabID;

    forgetEverything(driver, ann);
    ann.wait(10);
    // Counts of exactly one show that the device signs up a single time and does not loop between
    // logging in and being refused.
    EXPECT_EQ(ann.logged("The login has ended: The login has expired"), 1);
    EXPECT_EQ(ann.logged("The server knows no account of this device; making a new one"), 1);
    const std::string after = playerOf(ann).playfabID;
    EXPECT_NE(after, "");
    EXPECT_NE(after, before);
    EXPECT_EQ(playerOf(ann).playerName, "ann");
    EXPECT_EQ(inventoryOnServer(ann).currencies.at(backend::kCoins), 40);

    // The cloud database carries its requests again, as after a launch.
    Device& bob = named(driver, "bob");
    befriend(bob, ann);
    EXPECT_THAT(friendsOf(bob.wait(0.5f)), ElementsAre("ann mutual"));
    EXPECT_EQ(playerOf(relaunch(ann)).playfabID, after);
}

// How long the link stays cut after the login has ended, how many failed logins that gives, and
// whether the device is logged in afterwards.
struct Outage {
    float seconds;
    int failures;
    bool loggedInAfter;
};

class ALoginAgainThatCannotReachTheServer : public testing::TestWithParam<Outage> {};

/// Five tries, ten seconds apart: a server that is back within 40 seconds finds the device trying still, and one that
/// is away longer has it play on without its login.
TEST_P(ALoginAgainThatCannotReachTheServer, IsTriedFiveTimesApart) {
    const auto [seconds, failures, loggedInAfter] = GetParam();
    drive::Driver driver;
    Device& ann = named(driver, "ann");
    const std::string before = playerOf(ann).playfabID;
    forgetEverything(driver, ann);
    // The link is cut from the frame hook because the device must first hear that its login has
    // ended; cut any earlier, it would not learn of it.
    driver.afterFrame = [&] {
        if (ann.logged("The login has ended") > 0 && ann.network().reach == Reach::Reachable)
            ann.network().reach = Reach::Cut;
    };
    ann.wait(seconds);
    // The hook goes before the link comes back: the log line still counts, so the next frame would
    // cut the link again.
    driver.afterFrame = {};
    ann.network().reach = Reach::Reachable;
    EXPECT_EQ(ann.logged("Failed to login to PlayFab"), failures);
    ann.wait(60);
    // A further minute adds no failure: either the next try succeeded, or the five tries are used
    // up and no sixth follows.
    EXPECT_EQ(ann.logged("Failed to login to PlayFab"), failures);
    EXPECT_EQ(ann.context().get<backend::Backend>().loggedIn(), loggedInAfter);
    if (loggedInAfter) {
        EXPECT_NE(playerOf(ann).playfabID, before);
    }
}

// Failures fall at about 0, 10, 20, 30 and 40 seconds, so 25 seconds see three, 35 see four and
// 100 see all five. The seconds must be whole numbers, since a test name cannot hold a dot.
INSTANTIATE_TEST_SUITE_P(, ALoginAgainThatCannotReachTheServer,
                         testing::Values(Outage{25, 3, true}, Outage{35, 4, true}, Outage{100, 5, false}),
                         [](const auto& info) { return fmt::format("For{}Seconds", info.param.seconds); });

}  // namespace
}  // namespace varlo::test
