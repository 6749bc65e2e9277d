#include "support/account_steps.h"

namespace varlo::test {
namespace {

using testing::ElementsAre;

TEST(FriendsJourney, RequestsAreAcceptedRejectedAndEndedOnBothSides) {
    drive::Driver driver;
    Device& ann = named(driver, "ann");
    Device& bob = named(driver, "bob");
    Device& chris = named(driver, "chris");
    linkEmail(chris.tap("LocalPlayerInfoPanel"), "chris@example.org", "secret");

    ann.tap("AddFriendsButton")
        .tap("UsernameButton")
        .type("nobody")
        .tap("SubmitButton")
        .waitText("Could not add")
        .tap("OK");
    ann.tap("UsernameButton").type("Bob").tap("SubmitButton").waitText("Request sent").tap("OK");
    ann.tap("EmailButton").type("Chris@example.org").press(device::Key::Enter).waitText("Request sent").tap("OK");
    EXPECT_THAT(friendsOf(ann), ElementsAre("bob outgoing", "chris outgoing"));

    bob.waitText("Accept ann's Friend Request?").tap("AcceptButton");
    chris.tap("RejectButton").wait(0.5f);
    EXPECT_TRUE(ann.shows("bob") && !ann.shows("chris") && !ann.shows("Pending"));
    for (int run = 0; run < 2; ++run) {
        EXPECT_THAT(friendsOf(ann), ElementsAre("bob mutual"));
        EXPECT_THAT(friendsOf(bob), ElementsAre("ann mutual"));
        EXPECT_THAT(friendsOf(chris), ElementsAre());
        for (Device* each : {&ann, &bob, &chris}) relaunch(*each);
    }

    bob.tap("LocalPlayerInfoPanel")
        .tap("FriendsButton")
        .tap("DeleteFriendButton")
        .waitText("No friends yet")
        .wait(0.5f);
    EXPECT_THAT(friendsOf(ann), ElementsAre());
    EXPECT_THAT(friendsOf(relaunch(ann)), ElementsAre());
}

TEST(FriendsJourney, ARequestWaitsForOneWhoIsAwayAndStaysPendingUntilItIsAnswered) {
    drive::Driver driver;
    Device& bob = named(driver, "bob");
    bob.quit();
    Device& ann = named(driver, "ann");
    ann.tap("AddFriendsButton").tap("UsernameButton").type("bob").tap("SubmitButton").tap("OK");

    driver.player("bob")
        .waitText("Accept ann's Friend Request?")
        .tap("FriendRequestPanel(Clone)/CloseButton")
        .wait(0.5f);
    EXPECT_THAT(friendsOf(relaunch(ann)), ElementsAre("bob outgoing"));
    ann.quit();
    if (bob.has("CloseCalendarButton")) bob.tap("CloseCalendarButton");
    bob.tap("LocalPlayerInfoPanel").tap("FriendsButton").tap("AcceptFriendButton").wait(0.5f);
    EXPECT_TRUE(bob.has("DeleteFriendButton") && !bob.shows("Pending"));
    EXPECT_THAT(friendsOf(relaunch(ann)), ElementsAre("bob mutual"));
}

}  // namespace
}  // namespace varlo::test
