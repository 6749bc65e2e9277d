/*
 * Plays whole account stories on simulated devices that share one in-process server: linking an
 * e-mail address or social login, moving to another device, resetting a password, buying offline
 * and running into limits. Devices are steered by tapping and typing at named controls, and
 * results are read from the screen, the player object, the log or the server. Intruder and
 * RawClient send requests straight to the server, past the game's own screens. Many tests relaunch
 * a device and repeat their checks, which separates what was stored from what merely remained in
 * memory.
 */
#include <fstream>

#include "engine/device/platform.h"
#include "engine/ui/widgets/input_field.h"
#include "game/account/screens/account_scene_input_handler.h"
#include "server/accounts/account_hub.h"
#include "support/account_steps.h"
#include "support/raw_client.h"

namespace varlo::test {
namespace {

using backend::DeviceKind;
using backend::Identifier;
using testing::ElementsAre;

// Needs a screen that shows UsernameLabel. The wait gives the server time to answer, and the
// returned device lets the caller go on to check the message.
Device& renameTo(Device& device, const std::string& name) {
    return device.tap("UsernameLabel").type(name).press(device::Key::Enter).wait(0.5f);
}

// Expects the social dialog to be open with the name already typed. A second attempt after a wrong
// password therefore needs only the password again.
Device& signInSocially(Device& device, const std::string& password) {
    return device.tap("NameField").tap("PasswordField").type(password).tap("SignInButton").wait(0.5f);
}

TEST(AccountJourney, NameCoinsAndItemsFollowTheEmailAddressToASecondDevice) {
    drive::Driver driver;
    named(driver, "taken");
    Device& phone = driver.regular("phone");
    playerOf(phone).addCoins(45);
    // Names are compared without regard to case, so "Taken" collides with the "taken" of the first
    // device.
    renameTo(phone.tap("LocalPlayerInfoPanel"), "Taken").waitText("Already in use").tap("OK");
    // A name that no one may have is not said to be in use.
    renameTo(phone, "x, @bob").waitText("A name cannot hold \", @\"").tap("OK");
    // The name is lowered beyond plain ASCII too: Å and Ö become å and ö.
    EXPECT_EQ(renameTo(phone, "Åsa Ö").textOf("LocalPlayerNameLabel"), "@åsa ö");

    phone.tap("LocalPlayerProfileImage").tap("Fox").waitText("Not Enough Coins").tap("Close");
    // Cat costs 30 of the 45 coins, which leaves the 15 that the second device must show later.
    phone.tap("Cat").waitText("Confirm Purchase for 30 coins?").tap("ConfirmButton").wait(0.5f).tap("BackButton");
    linkEmail(phone, "asa@example.org", "secret").tap("Recover\nPassword").waitText("Check e-mail");
    EXPECT_FALSE(is_empty(phone.options.dataFolder / "../.server/outbox"));

    Device& tablet = driver.regular("tablet").tap("LocalPlayerInfoPanel");
    linkEmail(tablet, "asa@example.org", "wrong!").waitText("Login failed").tap("OK");
    const auto& screen = tablet.find<account::AccountSceneInputHandler>("InputHandler");
    // A refused login empties the password field, so the next attempt can type the whole password
    // without leftovers.
    EXPECT_EQ(screen.emailPasswordText->text(), "");
    tablet.tap("PasswordField").type("secret").tap("SubmitEmailButton").waitText("@åsa ö").wait(0.5f);
    EXPECT_EQ(screen.emailPasswordText->text(), "");
    EXPECT_EQ(tablet.logged("secret"), 0);
    // The first pass checks the state straight after the login, the second after a restart.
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
    // Game time must run at normal speed again once the sign-in dialog has gone.
    EXPECT_EQ(ann.world().timeScale(), 1);

    Device& tablet = driver.regular("tablet").tap("AddFriendsButton");
    signInSocially(tablet.tap("FacebookButton").type("annie"), "wrong!").waitText("password is wrong");
    signInSocially(tablet, "secret").waitText("Facebook Connected");
    EXPECT_EQ(playerOf(tablet).playerName, "ann");

    ann.tap("FacebookButton").waitText("Link\nFacebook");
    // The link was removed on the other device, and this one learns of it when it starts again.
    EXPECT_FALSE(playerOf(relaunch(tablet)).playFabFacebookLinked);
}

/// A program of someone's own that speaks to the server directly.
struct Intruder {
    explicit Intruder(drive::Driver& driver) : driver(driver), way(driver.server()), raw(way, wire::Channel::Account) {}

    /// The answer, or the refusal.
    const wire::Response::Body& ask(wire::Request::Body request) {
        const int id = raw.send(std::move(request));
        // Ends when the answer is there or when the client can take no more. In the second case
        // at() throws, because nothing was stored under this id. The reference points into
        // raw.answers, so it must not outlive the Intruder.
        driver.waitUntil("the answer", [&] { return !raw.take() || raw.answers.contains(id); });
        return raw.answers.at(id);
    }
    template <class Answer>
    Answer answerTo(wire::Request::Body request) {
        const auto& body = ask(std::move(request));
        // The refusal is reported first, since std::get then throws on the wrong alternative and
        // would not say why.
        if (const auto* error = std::get_if<ServiceError>(&body)) ADD_FAILURE() << error->report();
        return std::get<Answer>(body);
    }
    int refusalOf(wire::Request::Body request) {
        const auto* error = std::get_if<ServiceError>(&ask(std::move(request)));
        // Returns 0 when the server accepted the request, so comparing with an error number also
        // fails if nothing was refused.
        return error ? error->number : 0;
    }

    drive::Driver& driver;
    // Must be declared before raw, which is built on it: members are created in this order and
    // destroyed in reverse.
    server::MemoryTransport way;
    RawClient raw;
};

/// Follows the link in the recovery mail, and sets a new password there.
void resetPassword(Device& device, const std::string& password) {
    // Takes the first file the directory yields, in no fixed order, so the outbox should hold just
    // one mail when this is called.
    const auto outbox = std::filesystem::directory_iterator{device.options.dataFolder / "../.server/outbox"};
    std::ostringstream mail;
    mail << std::ifstream{outbox->path()}.rdbuf();
    // 6 is the length of "token=", so start is the first character of the token, which runs up to
    // the carriage return ending its line.
    const size_t start = mail.str().find("token=") + 6;
    const std::string token = mail.str().substr(start, mail.str().find('\r', start) - start);
    // The callback writes to this local by reference, so the function has to stay until the answer
    // has come. A refused reset leaves it false.
    bool reset = false;
    device.driver().server().accounts().resetPassword(token, password, "203.0.113.5",
                                                      [&](const Result<>& done) { reset = !!done; });
    device.driver().waitUntil("the reset", [&] { return reset; });
}

TEST(AccountJourney, AResetTakesBackTheLinksOfAStolenLoginAndTheOwnerLogsInAgainWithAllItsThings) {
    drive::Driver driver;
    Device& phone = named(driver, "ann").tap("LocalPlayerInfoPanel");
    playerOf(phone).addCoins(45);
    phone.tap("LocalPlayerProfileImage").tap("Cat").tap("ConfirmButton").wait(0.5f).tap("BackButton");
    linkEmail(phone, "ann@example.org", "secret");
    const std::string account = playerOf(phone).playfabID;

    // The owner once logged in on someone else's computer, where the thief took that login's ticket.
    const std::string ticket =
        Intruder{driver}
            .answerTo<wire::Login>(wire::PasswordLogin{Identifier::Email, "ann@example.org", "secret"})
            .ticket;
    Device& theirs = driver.regular("thief");
    Intruder thief{driver};
    thief.answerTo<Done>(wire::ResumeLogin{ticket});
    // With the ticket alone the thief ties both a device and a social login to the account. The
    // reset has to undo both, as well as the ticket itself.
    thief.answerTo<Done>(wire::LinkDevice{DeviceKind::Android, theirs.context().get<device::DeviceInfo>().id, true});
    const auto social = thief.answerTo<wire::SocialToken>(wire::SocialSignIn{"sneaky", "sneaky!"});
    thief.answerTo<Done>(wire::LinkSocial{social.text, true});
    // Shows that the device link works before the reset; otherwise the later sign-out would prove
    // nothing.
    EXPECT_EQ(playerOf(relaunch(theirs)).playfabID, account);

    phone.tap("Recover\nPassword").waitText("Check e-mail").tap("OK").tap("BackButton").waitScene(scenes::kHome);
    resetPassword(phone, "brand new!");

    // The thief's device is told that the password was changed, which it does not know.
    theirs.quit();
    EXPECT_TRUE(theirs.start().waitText("Log in again").shows("this device was signed out"));
    EXPECT_EQ(playerOf(theirs).playfabID, "");
    EXPECT_EQ(Intruder{driver}.refusalOf(wire::SocialLogin{social.text}), ServiceError::AccountNotFound);
    // The new password must also end sessions that were opened with the old one, not only the
    // links.
    EXPECT_EQ(Intruder{driver}.refusalOf(wire::ResumeLogin{ticket}), ServiceError::NotAuthenticated);

    // The owner's game is told at once, and keeps everything while it waits for the new password.
    phone.waitText("Log in again").tap("Log in").waitScene(scenes::kAccount).waitText("Log in again");
    // Cat cost 30 of 45 coins. The remaining 15 must still show while the phone is logged out.
    EXPECT_EQ(playerOf(phone).playerCoins, 15);
    phone.tap("EmailField").type("ann@example.org").tap("PasswordField").type("secret");
    phone.tap("SubmitEmailButton").waitText("Could not log in:\nCheck the address").tap("OK");
    // Mistyped as often as one address may, it is told when to try again.
    const auto beside = phone.transportBeside();
    RawClient typos{*beside, wire::Channel::Account};
    // Nine wrong passwords and the old one just refused on the phone make ten from this address,
    // so even the right password is now turned away.
    for (int typo = 0; typo < 9; ++typo) typos.send(wire::PasswordLogin{Identifier::Email, "ann@example.org", "typo!"});
    phone.tap("PasswordField").type("brand new!").tap("SubmitEmailButton");
    phone.waitText("Could not log in:\nToo many password attempts at this account from here; try again in 1 minute");
    phone.tap("OK").wait(60);
    phone.tap("PasswordField").type("brand new!").tap("SubmitEmailButton").waitText("Recover\nPassword").wait(0.5f);
    for (int run = 0; run < 2; ++run, relaunch(phone)) {
        EXPECT_FALSE(phone.shows("Log in again"));
        EXPECT_EQ(playerOf(phone).playfabID, account);
        EXPECT_EQ(playerOf(phone).playerCoins, 15);
        EXPECT_TRUE(playerOf(phone).hasItem("Cat"));
        // Asks the server as well, because the phone's own copy would look right even if the
        // account had lost its coins.
        EXPECT_EQ(inventoryOnServer(phone).currencies.at(backend::kCoins), 15);
    }
    // A phone that is logged out must wait for its owner and not start a fresh account, which
    // would leave the old things behind.
    EXPECT_EQ(phone.logged("making a new one"), 0);
    theirs.quit();
    // The owner's new login must not let the other device back in.
    EXPECT_EQ(playerOf(theirs.start().waitText("Log in again")).playfabID, "");
}

TEST(AccountJourney, PurchasesMadeWithoutTheServerArePaidOnceOnBothSides) {
    drive::Driver driver;
    Device& ann = named(driver, "ann");
    playerOf(ann).addCoins(100);
    // Gives the added coins a moment to reach the server before it stops.
    ann.wait(0.1f);

    driver.server().stop();
    for (const char* picture : {"Gardener", "Chef", "Cat"}) {
        // Each purchase is made in a run of its own, so the earlier ones have to survive restarts
        // while they wait for the server.
        relaunch(ann).tap("LocalPlayerInfoPanel").waitText("@ann");
        ann.tap("LocalPlayerProfileImage").tap(picture).tap("ConfirmButton").wait(0.1f);
    }
    EXPECT_EQ(ann.textOf("CoinsAmountText"), "40");

    driver.server().start();
    // The first run settles the waiting purchases. The second shows that they are not paid again:
    // 100 - 60 stays 40 on both sides.
    for (int run = 0; run < 2; ++run) {
        const backend::Inventory inventory = inventoryOnServer(relaunch(ann));
        EXPECT_EQ(inventory.currencies.at("CN"), 40);
        EXPECT_THAT(inventory.items, ElementsAre("Gardener", "Chef", "Cat"));
        EXPECT_EQ(playerOf(ann).playerCoins, 40);
    }
    // Counts over all runs, so a purchase settled twice would make this more than three.
    EXPECT_EQ(ann.logged("Purchase Success"), 3);
}

TEST(AccountJourney, ADeviceWhoseNewAccountTheServerRefusesIsToldWhyAndWhenToTryAgain) {
    drive::Driver driver;
    Device& first = driver.regular("phone0");
    // With phone0 this makes ten accounts behind one address, which is as many as the server
    // grants, so the next device is refused.
    for (int i = 1; i < 10; ++i) {
        driver.device(fmt::format("phone{}", i)).shareAddressOf(first);
        driver.regular(fmt::format("phone{}", i));
    }
    Device& late = driver.device("late");
    // The address has to be shared before the device starts, since the new account is requested
    // during the start.
    late.shareAddressOf(first);
    for (const char* key : {"has_seen_tutorial", "first_time_in_app"}) late.settings().setInt(key, 1);
    driver.player("late").waitText("No account yet");
    // The stated wait is a tenth of 24 hours, against ten accounts granted.
    EXPECT_TRUE(late.shows("Too many new accounts from here; try again in 2 hours and 24 minutes"));
    late.tap("OK");
    // The calendar may or may not be open here, and it would be in the way of the next tap.
    if (late.has("CloseCalendarButton")) late.tap("CloseCalendarButton");
    // Without an account there is nothing to link to, so the form must repeat the reason and not
    // show a bare failure.
    linkEmail(late.tap("LocalPlayerInfoPanel"), "late@example.org", "secret")
        .waitText("Error linking e-mail:\nToo many new accounts from here; try again in 2 hours and 24 minutes");
    late.tap("OK");
}

TEST(AccountJourney, ALoginLinkOrMailRefusedForTooManyAttemptsSaysWhoseAndWhenToTryAgain) {
    drive::Driver driver;
    Device& ann = named(driver, "ann").tap("LocalPlayerInfoPanel");
    linkEmail(ann, "ann@example.org", "secret").waitText("Recover\nPassword");
    // Three mails go through; the fourth request is the one that is refused.
    for (int mail = 0; mail < 3; ++mail) ann.tap("Recover\nPassword").waitText("Check e-mail").tap("OK");
    ann.tap("Recover\nPassword")
        .waitText("Too many recovery mails for this account; try again in 20 minutes")
        .waitText("Recovery e-mail failed");

    // Someone at the tablet's address has guessed at ann's password as often as one address may.
    Device& tablet = driver.regular("tablet").tap("LocalPlayerInfoPanel");
    const auto beside = tablet.transportBeside();
    RawClient guesser{*beside, wire::Channel::Account};
    for (int guess = 0; guess < 10; ++guess)
        guesser.send(wire::PasswordLogin{Identifier::Email, "ann@example.org", "wrong!"});
    // The password is right, yet it is refused, because the ten guesses from this address count
    // against the same account.
    linkEmail(tablet, "ann@example.org", "secret")
        .waitText("Error linking e-mail:\nToo many password attempts at this account from here; try again in 1 minute")
        .tap("OK");

    // And on another device, as often as one address may at all.
    Device& laptop = driver.regular("laptop").tap("LocalPlayerInfoPanel");
    // The form is filled in before the flood. The refusal names only 5 seconds, so typing
    // afterwards could outlast it.
    laptop.tap("EmailButton").tap("EmailField").type("laptop@example.org").tap("PasswordField").type("secret");
    const auto besideLaptop = laptop.transportBeside();
    RawClient flood{*besideLaptop, wire::Channel::Account};
    // Each guess names a different user, so the limit per account is not reached and only the one
    // per address can refuse.
    for (int guess = 0; guess < 30; ++guess)
        flood.send(wire::PasswordLogin{Identifier::Username, fmt::format("nobody{}", guess), "wrong!"});
    laptop.tap("SubmitEmailButton")
        .waitText("Error linking e-mail:\nToo many password attempts from here; try again in 5 seconds")
        .tap("OK");
}

}  // namespace
}  // namespace varlo::test
