#include "engine/ui/widgets/input_field.h"
#include "game/account/screens/account_scene_input_handler.h"
#include "support/account_steps.h"

namespace varlo::test {
namespace {

using testing::ElementsAre;

Device& renameTo(Device& device, const std::string& name) {
    return device.tap("UsernameLabel").type(name).press(device::Key::Enter).wait(0.5f);
}

Device& signInSocially(Device& device, const std::string& password) {
    return device.tap("NameField").tap("PasswordField").type(password).tap("SignInButton").wait(0.5f);
}

TEST(AccountJourney, NameCoinsAndItemsFollowTheEmailAddressToASecondDevice) {
    drive::Driver driver;
    named(driver, "taken");
    Device& phone = driver.regular("phone");
    playerOf(phone).addCoins(45);
    renameTo(phone.tap("LocalPlayerInfoPanel"), "Taken").waitText("Already in use").tap("OK");
    EXPECT_EQ(renameTo(phone, "Åsa Ö").textOf("LocalPlayerNameLabel"), "@åsa ö");

    phone.tap("LocalPlayerProfileImage").tap("Fox").waitText("Not Enough Coins").tap("Close");
    phone.tap("Cat").waitText("Confirm Purchase for 30 coins?").tap("ConfirmButton").wait(0.5f).tap("BackButton");
    linkEmail(phone, "asa@example.org", "secret").tap("Recover\nPassword").waitText("Check e-mail");
    EXPECT_FALSE(is_empty(phone.options.dataFolder / "../.server/outbox"));

    Device& tablet = driver.regular("tablet").tap("LocalPlayerInfoPanel");
    linkEmail(tablet, "asa@example.org", "wrong!").waitText("Login failed").tap("OK");
    const auto& screen = tablet.find<account::AccountSceneInputHandler>("InputHandler");
    EXPECT_EQ(screen.emailPasswordText->text(), "");
    tablet.tap("PasswordField").type("secret").tap("SubmitEmailButton").waitText("@åsa ö").wait(0.5f);
    EXPECT_EQ(screen.emailPasswordText->text(), "");
    EXPECT_EQ(tablet.logged("secret"), 0);
    for (int run = 0; run < 2; ++run, relaunch(tablet)) {
        EXPECT_EQ(playerOf(tablet).playerName, "åsa ö");
        EXPECT_EQ(playerOf(tablet).playerCoins, 15);
        EXPECT_EQ(playerOf(tablet).profilePicName, "Cat");
        EXPECT_TRUE(playerOf(tablet).hasItem("Cat"));
    }
}

TEST(AccountJourney, TheSocialLinkLeadsToTheAccountUntilItIsUnlinked) {
    drive::Driver driver;
    Device& ann = named(driver, "ann").tap("LocalPlayerInfoPanel");
    ann.tap("FacebookButton").tap("Cancel").waitText("Failed to connect").tap("OK");
    signInSocially(ann.tap("FacebookButton").type("annie"), "secret").waitText("Unlink\nFacebook");
    EXPECT_EQ(ann.world().timeScale(), 1);

    Device& tablet = driver.regular("tablet").tap("AddFriendsButton");
    signInSocially(tablet.tap("FacebookButton").type("annie"), "wrong!").waitText("password is wrong");
    signInSocially(tablet, "secret").waitText("Facebook Connected");
    EXPECT_EQ(playerOf(tablet).playerName, "ann");

    ann.tap("FacebookButton").waitText("Link\nFacebook");
    EXPECT_FALSE(playerOf(relaunch(tablet)).playFabFacebookLinked);
}

TEST(AccountJourney, PurchasesMadeWithoutTheServerArePaidOnceOnBothSides) {
    drive::Driver driver;
    Device& ann = named(driver, "ann");
    playerOf(ann).addCoins(100);
    ann.wait(0.1f);

    driver.server().stop();
    for (const char* picture : {"Gardener", "Chef", "Cat"}) {
        relaunch(ann).tap("LocalPlayerInfoPanel").waitText("@ann");
        ann.tap("LocalPlayerProfileImage").tap(picture).tap("ConfirmButton").wait(0.1f);
    }
    EXPECT_EQ(ann.textOf("CoinsAmountText"), "40");

    driver.server().start();
    for (int run = 0; run < 2; ++run) {
        const backend::Inventory inventory = inventoryOnServer(relaunch(ann));
        EXPECT_EQ(inventory.currencies.at("CN"), 40);
        EXPECT_THAT(inventory.items, ElementsAre("Gardener", "Chef", "Cat"));
        EXPECT_EQ(playerOf(ann).playerCoins, 40);
    }
    EXPECT_EQ(ann.logged("Purchase Success"), 3);
}

}  // namespace
}  // namespace varlo::test
