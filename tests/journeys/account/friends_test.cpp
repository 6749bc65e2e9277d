/*
 * Lets several simulated players befriend, reject, delete and invite each other through one
 * server, and checks that both sides end up agreeing. Many tests break something on the way, such
 * as a network link, a sending limit or a run that ends too soon. What could not be delivered is
 * kept in the device's settings under kWaitingPushesKey, which outlive a run, so tests look there
 * to see whether something still waits. Invitations are counted by the line the receiver logs for
 * each, which reveals lost ones and duplicates alike.
 */
#include <set>

#include "game/account/cloud/waiting_pushes.h"
#include "services/cloud/cloud.h"
#include "support/account_steps.h"

namespace varlo::test {
namespace {

using testing::ElementsAre;

TEST(FriendsJourney, RequestsAreAcceptedRejectedAndEndedOnBothSides) {
    drive::Driver driver;
    Device& ann = named(driver, "ann");
    Device& bob = named(driver, "bob");
    Device& chris = named(driver, "chris");
    // Gives chris an address, so that ann can find this player by e-mail as well as by name.
    linkEmail(chris.tap("LocalPlayerInfoPanel"), "chris@example.org", "secret");

    ann.tap("AddFriendsButton")
        .tap("UsernameButton")
        .type("nobody")
        .tap("SubmitButton")
        .waitText("Could not add")
        .tap("OK");
    // The capitals here and in the address below differ from how they were registered, and both
    // must still match.
    ann.tap("UsernameButton").type("Bob").tap("SubmitButton").waitText("Request sent").tap("OK");
    ann.tap("EmailButton").type("Chris@example.org").press(device::Key::Enter).waitText("Request sent").tap("OK");
    EXPECT_THAT(friendsOf(ann), ElementsAre("bob outgoing", "chris outgoing"));

    bob.waitText("Accept ann's Friend Request?").tap("AcceptButton");
    chris.tap("RejectButton").wait(0.5f);
    EXPECT_TRUE(ann.shows("bob") && !ann.shows("chris") && !ann.shows("Pending"));
    // The second pass follows a relaunch of all three, so the lists must hold on the server and
    // not just on the screens.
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
    // ann's list has to change while her game is running, and the next check shows that it stays
    // so after a restart.
    EXPECT_THAT(friendsOf(ann), ElementsAre());
    EXPECT_THAT(friendsOf(relaunch(ann)), ElementsAre());
}

TEST(FriendsJourney, ARequestWaitsForOneWhoIsAwayAndStaysPendingUntilItIsAnswered) {
    drive::Driver driver;
    Device& bob = named(driver, "bob");
    // The account exists by now, so the request has an addressee who is simply not online.
    bob.quit();
    Device& ann = named(driver, "ann");
    ann.tap("AddFriendsButton").tap("UsernameButton").type("bob").tap("SubmitButton").tap("OK");

    driver.player("bob")
        .waitText("Accept ann's Friend Request?")
        .tap("FriendRequestPanel(Clone)/CloseButton")
        .wait(0.5f);
    EXPECT_THAT(friendsOf(relaunch(ann)), ElementsAre("bob outgoing"));
    // ann is away when the answer is given and can only learn of it at her next start.
    ann.quit();
    if (bob.has("CloseCalendarButton")) bob.tap("CloseCalendarButton");
    bob.tap("LocalPlayerInfoPanel").tap("FriendsButton").tap("AcceptFriendButton").wait(0.5f);
    EXPECT_TRUE(bob.has("DeleteFriendButton") && !bob.shows("Pending"));
    EXPECT_THAT(friendsOf(relaunch(ann)), ElementsAre("bob mutual"));
}

TEST(FriendsJourney, EightFriendsBehindOneAddressAllBecomeFriendsOnBothSidesAndEveryInvitationArrives) {
    constexpr int kFriends = 8;
    drive::Driver driver;
    std::vector<Device*> friends;
    for (int i = 0; i < kFriends; ++i) {
        const std::string name = fmt::format("friend{}", i);
        if (i > 0) driver.device(name).shareAddressOf(*friends[0]);
        friends.push_back(&named(driver, name));
    }
    // Each taps "add" on the next who is not a friend yet, all of them every 2 s, and each accepts what comes.
    std::set<std::pair<int, int>> asked;
    for (int next = 1; next < kFriends; ++next) {
        std::vector<Device*> askedNow;
        for (int i = 0; i < kFriends; ++i) {
            const int other = (i + next) % kFriends;
            // Each pair is asked once, whichever side comes first. Rounds 1 to 3 ask 8 pairs each
            // and round 4 asks 4, since 4 to 0 repeats 0 to 4. That makes all 28 pairs of eight
            // players, and later rounds add none.
            if (!asked.insert(std::minmax(i, other)).second) continue;
            playerOf(*friends[i]).addFriendWithPlayerID(playerOf(*friends[other]).playfabID);
            askedNow.push_back(friends[other]);
        }
        // Waiting on one device lets time pass for the others as well.
        friends[0]->wait(1);
        // A request that never arrived shows no popup.
        for (Device* each : askedNow)
            if (each->has("AcceptButton")) each->tap("AcceptButton");
        friends[0]->wait(1);
    }
    // They come back online, and two of them make a match of four.
    for (Device* each : friends) relaunch(*each);
    const auto idOf = [&](int i) { return playerOf(*friends[i]).playfabID; };
    // Hosts 0 and 4 each invite the three after them, so all eight players are in exactly one
    // match.
    for (int host : {0, 4})
        playerOf(*friends[host])
            .updateCurrentMatchInformation(false, fmt::format("room{}", host), "word", "Road",
                                           {idOf(host), idOf(host + 1), idOf(host + 2), idOf(host + 3)},
                                           {"a", "b", "c", "d"}, 1);
    friends[0]->wait(2);

    for (int i = 0; i < kFriends; ++i) {
        EXPECT_THAT(friendsOf(*friends[i]), testing::Each(testing::EndsWith(" mutual"))) << i;
        // Each() also accepts an empty list, so the size has to be checked too.
        EXPECT_EQ(friendsOf(*friends[i]).size(), kFriends - 1U) << i;
        // Players 0 and 4 are hosts and receive no invitation; the other six must get exactly one.
        EXPECT_EQ(friends[i]->logged("Handling New Game added no errors"), i % 4 == 0 ? 0 : 1) << i;
        EXPECT_FALSE(friends[i]->settings().has(account::kWaitingPushesKey)) << i;
    }
}

TEST(FriendsJourney, AnAcceptanceThatTheServerRefusesForTheMomentArrivesLaterAlsoAfterARestart) {
    drive::Driver driver;
    Device& ann = named(driver, "ann");
    Device& bob = named(driver, "bob");
    // Someone behind bob's address has just sent ann all that one address may send her at once.
    driver.device("eve").shareAddressOf(bob);
    Device& eve = named(driver, "eve");
    // Sent before the flood, so that only the acceptance runs into the limit.
    playerOf(ann).addFriendWithPlayerID(playerOf(bob).playfabID);
    bob.waitText("Accept ann's Friend Request?");
    // These pushes go to ann from the address bob shares, so they use up what his acceptance would
    // need.
    for (int i = 0; i < 20; ++i)
        eve.context().get<cloud::Cloud>().push({cloud::kAcceptRequest, playerOf(ann).playfabID},
                                               playerOf(eve).playfabID);
    eve.wait(0.5f).quit();

    bob.tap("AcceptButton").wait(0.5f);
    // The refused acceptance is stored, which is what lets it survive the quit below.
    EXPECT_TRUE(bob.settings().has(account::kWaitingPushesKey));
    EXPECT_THAT(friendsOf(ann), ElementsAre("bob outgoing"));
    bob.quit();
    // Time alone must not deliver it: with bob's game closed, nobody is there to send it again.
    ann.wait(10);
    EXPECT_THAT(friendsOf(ann), ElementsAre("bob outgoing"));

    relaunch(bob).wait(1);
    EXPECT_THAT(friendsOf(ann), ElementsAre("bob mutual"));
    EXPECT_THAT(friendsOf(bob), ElementsAre("ann mutual"));
    EXPECT_FALSE(bob.settings().has(account::kWaitingPushesKey));
}

TEST(FriendsJourney, AnInvitationWhoseAnswerWasCutOffIsNotSentAgainOnceTheLinkIsBack) {
    drive::Driver driver;
    Device& ann = named(driver, "ann");
    Device& bob = named(driver, "bob");
    befriend(ann, bob);
    // With 1 s each way, the invitation arrives after 1 s and its answer is due after 2 s. The cut
    // at 1.5 s falls between the two.
    ann.network().delay = std::chrono::seconds{1};
    playerOf(ann).updateCurrentMatchInformation(false, "room", "word", "Road",
                                                {playerOf(ann).playfabID, playerOf(bob).playfabID}, {"ann", "bob"}, 0);
    // The server has it, and its answer is on the way when the link breaks.
    ann.wait(1.5f);
    ann.network().reach = Reach::Cut;
    ann.wait(0.5f);
    ann.network() = {};
    // Leaves ample time for a repeated sending to show up as a second line in bob's log.
    ann.wait(20);
    EXPECT_EQ(bob.logged("Handling New Game added no errors"), 1);
    EXPECT_FALSE(ann.settings().has(account::kWaitingPushesKey));
}

TEST(FriendsJourney, AnInvitationThatCouldNotBeSentForTenMinutesIsDroppedAsTheServerWouldHaveDroppedIt) {
    drive::Driver driver;
    Device& ann = named(driver, "ann");
    Device& bob = named(driver, "bob");
    befriend(ann, bob);
    // eve uses up what this address may send to bob, so ann's invitation is refused and has to
    // wait.
    driver.device("eve").shareAddressOf(ann);
    Device& eve = named(driver, "eve");
    for (int i = 0; i < 20; ++i)
        eve.context().get<cloud::Cloud>().push({cloud::kAcceptRequest, playerOf(bob).playfabID},
                                               playerOf(eve).playfabID);
    eve.wait(0.5f).quit();

    playerOf(ann).updateCurrentMatchInformation(false, "room", "word", "Road",
                                                {playerOf(ann).playfabID, playerOf(bob).playfabID}, {"ann", "bob"}, 0);
    ann.wait(0.5f).quit();
    EXPECT_TRUE(ann.settings().has(account::kWaitingPushesKey));
    // The date moves on while ann's game is closed, so the age of the stored invitation has to be
    // measured across runs.
    driver.shiftDate(std::chrono::minutes{10});
    relaunch(ann).wait(10);
    EXPECT_FALSE(ann.settings().has(account::kWaitingPushesKey));
    EXPECT_EQ(bob.logged("Handling New Game added no errors"), 0);
    // The player's log names the loss and its count, so the invitation does not vanish silently.
    EXPECT_EQ(ann.logged("Dropped invitations and online notices that waited too long to be sent: 1"), 1);
}

TEST(FriendsJourney, AnAcceptanceAndADeletionTappedWhileTheAccountLinkIsDownArriveLaterAlsoAfterARestart) {
    drive::Driver driver;
    Device& ann = named(driver, "ann");
    Device& bob = named(driver, "bob");
    playerOf(ann).addFriendWithPlayerID(playerOf(bob).playfabID);
    bob.waitText("Accept ann's Friend Request?");
    // Cuts only the account link, unlike reach, so the tap itself works but the change cannot be
    // recorded there yet.
    bob.network().accountReach = Reach::Cut;
    bob.tap("AcceptButton").wait(0.5f).quit();
    // The link is restored only after the quit, so the acceptance has to come from what the next
    // run finds stored.
    bob.network() = {};
    relaunch(bob).wait(1);
    EXPECT_THAT(friendsOf(ann), ElementsAre("bob mutual"));
    EXPECT_THAT(friendsOf(bob), ElementsAre("ann mutual"));

    // The same course again for the deletion, which must also reach ann, although she never tapped
    // anything.
    bob.network().accountReach = Reach::Cut;
    bob.tap("LocalPlayerInfoPanel").tap("FriendsButton").tap("DeleteFriendButton").wait(0.5f).quit();
    bob.network() = {};
    relaunch(bob).wait(1);
    EXPECT_THAT(friendsOf(bob), ElementsAre());
    EXPECT_THAT(friendsOf(relaunch(ann)), ElementsAre());
    // A last restart on bob's side shows that the friendship does not come back from the server.
    EXPECT_THAT(friendsOf(relaunch(bob)), ElementsAre());
}

TEST(FriendsJourney, AnInvitationMadeInARunWhoseCloudSignInFailedArrivesOnceTheCloudIsReached) {
    drive::Driver driver;
    Device& ann = named(driver, "ann");
    Device& bob = named(driver, "bob");
    befriend(ann, bob);
    ann.quit();
    // The cloud sign-in is lost on its way, and the login that follows it succeeds.
    ann.network().delay = std::chrono::milliseconds{500};
    ann.start().wait(0.1f);
    ann.network().reach = Reach::Silent;
    ann.wait(1);
    ann.network() = {};
    // Prints ann's log if the login does not come within 30 seconds, to show where the start got
    // stuck.
    if (!driver.within(30, [&] { return ann.context().get<backend::Backend>().loggedIn(); }))
        for (const auto& line : ann.logLines) std::cerr << line << "\n";
    // The rest only means something if the cloud sign-in really failed in this run, so the test
    // stops here otherwise.
    ASSERT_EQ(ann.logged("Error: The anonymous sign-in failed"), 1);

    playerOf(ann).updateCurrentMatchInformation(false, "room", "word", "Road",
                                                {playerOf(ann).playfabID, playerOf(bob).playfabID}, {"ann", "bob"}, 0);
    ann.wait(10);
    EXPECT_EQ(bob.logged("Handling New Game added no errors"), 1);
    // A restart must not deliver the same invitation a second time, so the count stays at one.
    relaunch(ann).wait(2);
    EXPECT_EQ(bob.logged("Handling New Game added no errors"), 1);
    EXPECT_FALSE(ann.settings().has(account::kWaitingPushesKey));
}

}  // namespace
}  // namespace varlo::test
