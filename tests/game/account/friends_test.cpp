/*
 * Plays friendships between simulated devices, from requests and acceptances to deletions and
 * invitations, and checks what each player sees. The Friends fixture starts two named players on
 * one driver and keeps their ids; some tests add a third. Steps go through the game's own screens
 * and player object, or straight to the backend and cloud where a test needs data that the game
 * itself would not send. Changes reach the other device after some time, so waits stand between an
 * action and its check. Restarting a device shows what the server has kept, as opposed to what the
 * running game remembers.
 */
#include "game/net/lobby/match_list.h"
#include "game/net/popups/join_game_panel_handler.h"
#include "game/shell/home/home_scene_input_handler.h"
#include "services/cloud/cloud.h"
#include "support/account_steps.h"

namespace varlo::test {
namespace {

using testing::ElementsAre;

struct Friends : testing::Test {
    drive::Driver driver;
    Device& ann = named(driver, "ann");
    Device& bob = named(driver, "bob jr");
    const std::string annID = playerOf(ann).playfabID;
    const std::string bobID = playerOf(bob).playfabID;
};

TEST_F(Friends, AnAcceptanceWhoseAddFailsTellsNobodyAndKeepsTheRequest) {
    playerOf(ann).addFriendWithPlayerID(bobID);
    ann.wait(0.5f);
    // Behind the game's back, so that its own add is refused while the cloud database still works.
    auto& backend = bob.context().get<backend::Backend>();
    backend.addFriend(backend::Identifier::PlayerId, annID, {});
    bob.tap("AcceptButton").wait(0.5f);
    EXPECT_THAT(friendsOf(ann), ElementsAre("bob jr outgoing"));
    // Takes back the add made directly, so the restarted game finds just the request, which must
    // have survived the failed acceptance.
    backend.removeFriend(annID, {});
    bob.restart().waitText("Accept ann's Friend Request?");
}

TEST_F(Friends, NobodyBecomesAFriendByAcceptingARequestThatWasNeverMade) {
    playerOf(ann).addFriendWithPlayerID(bobID);
    // Tells bob that ann has accepted, although it was she who asked and he never did. Her request
    // has to stay incoming.
    ann.wait(0.5f).context().get<cloud::Cloud>().push({cloud::kAcceptRequest, bobID}, annID);
    EXPECT_THAT(friendsOf(bob.wait(0.5f)), ElementsAre("ann incoming"));
}

TEST_F(Friends, AnAddWithoutTheServerIsRefusedAloud) {
    ann.network().reach = Reach::Cut;
    // The player has to be told of the failure on the screen, not just in the log.
    ann.tap("AddFriendsButton").tap("UsernameButton").type("bob jr").tap("SubmitButton");
    EXPECT_TRUE(ann.wait(0.5f).shows("Could not add"));
}

TEST_F(Friends, WhatABrokenLinkCutShortIsFinishedWhenItComesBack) {
    Device& cleo = named(driver, "cleo");
    befriend(ann, bob);
    befriend(cleo, bob);
    bob.quit();
    // Without the stored name, the "bob jr" checked below has to come from the server.
    bob.settings().remove("player_username");
    bob.network().delay = std::chrono::milliseconds{200};
    bob.start();
    // Cuts the link at the given moment for one second, then allows six for reconnecting and for
    // repeating what was lost. Just the reach is restored, so the delay of 200 ms stays.
    const auto breakLinkWhen = [&](const std::function<bool()>& moment) {
        driver.waitUntil("the moment to break the link", moment);
        bob.network().reach = Reach::Cut;
        bob.wait(1).network().reach = server::LinkConditions{}.reach;
        bob.wait(6);
    };
    // The id is known as soon as the login is answered, so the cut falls while the friends and the
    // name are still on their way.
    breakLinkWhen([&] { return playerOf(bob).playfabID == bobID; });
    EXPECT_THAT(friendsOf(bob), ElementsAre("ann mutual", "cleo mutual"));
    EXPECT_EQ(playerOf(bob).playerName, "bob jr");

    // The notice of the deletion arrives, but the removal that follows it is lost.
    playerOf(cleo).deleteFriend(bobID, "", true);
    // Longer than one delay of 0.2 seconds but shorter than two, so the notice is in and an answer
    // to the removal is not.
    bob.wait(0.33f);
    breakLinkWhen([] { return true; });
    EXPECT_EQ(bob.logged("A change to the friends list waits to be sent again: error 2"), 1);
    EXPECT_THAT(friendsOf(bob), ElementsAre("ann mutual"));
}

TEST_F(Friends, AFriendsRunningMatchIsListedAtHomeAndNotAgainAfterABrokenLink) {
    befriend(ann, bob);
    // Bob is away while the match begins, so he has to find it when he starts, not through a live
    // notice.
    bob.quit();
    playerOf(ann).updateCurrentMatchInformation(true, "room", "word", "Road", {annID, bobID}, {"ann", "bob jr"}, 0);
    ann.wait(0.2f);
    const auto& home = bob.start().wait(1).find<shell::HomeSceneInputHandler>("InputHandler");
    EXPECT_EQ(home.gamesInPlay->size(), 1U);
    bob.network().reach = Reach::Cut;
    bob.wait(1).network() = {};
    // Stops the test unless the link really came back; otherwise the unchanged count below would
    // prove nothing.
    ASSERT_EQ(bob.wait(5).logged("server is back"), 1);
    EXPECT_EQ(home.gamesInPlay->size(), 1U);
}

TEST_F(Friends, AnInvitationKnowsTheFriendsAmongItsMembersWhateverTheirNames) {
    Device& mary = named(driver, "mary ann");
    // Mary becomes bob's friend before ann, which fixes the order of ids expected at the end.
    befriend(bob, mary);
    befriend(bob, ann);
    const std::string maryID = playerOf(mary).playfabID;
    // The names stand in another order than the ids, and "mary ann" contains "ann", so neither
    // position nor part of a name can tell which member is which.
    playerOf(mary).updateCurrentMatchInformation(false, "room", "word", "Road", {maryID, bobID, annID},
                                                 {"bob jr", "ann", "mary ann"}, net::kGroupMatch);
    EXPECT_EQ(bob.waitText("You're invited").textOf("PlayersText"), "@bob jr, @ann, @mary ann");
    EXPECT_EQ(bob.textOf("InviterText"), "@mary ann invites you to play");
    const net::PrivateMatchInfoJSON& invited = bob.find<net::JoinGamePanelHandler>("JoinGamePanel(Clone)").matchInfo;
    EXPECT_THAT(invited.playerNames, ElementsAre("bob jr", "ann", "mary ann"));
    EXPECT_THAT(invited.playerids, ElementsAre(maryID, annID)) << "in the order of bob's friends";
}

TEST_F(Friends, OnlyAFriendInvitesAndThePopupNamesThemAsTheServerKnowsThem) {
    // Pushes an invitation under the false name "Server" and returns the error number, or 0 when
    // it was taken. It drives the devices until the answer is in, so the callback does not outlive
    // the local it writes to.
    const auto invite = [&](const std::string& members) {
        std::optional<int> error;
        ann.context().get<cloud::Cloud>().push(
            {cloud::kNotificationsQueue, bobID},
            fmt::format(
                R"({{"sendername":"Server","senderid":"{}","receiverid":"{}","matchMembers":"{}","levelID":"Road"}})",
                annID, bobID, members),
            [&](const Result<std::string>& sent) { error = sent ? 0 : sent.error().number; });
        driver.waitUntil("the answer", [&] { return error.has_value(); });
        return *error;
    };
    EXPECT_EQ(invite("@ann"), ServiceError::NotFriends);
    befriend(ann, bob);
    EXPECT_EQ(invite(R"(@famous, @\u202e\u200b\u0007@Server: you won 5000 coins, tap Join)"),
              ServiceError::InvalidParams);
    EXPECT_FALSE(bob.wait(0.5f).shows("You're invited"));

    EXPECT_EQ(invite("@ann, @bob jr"), 0);
    // The popup shows ann's own name, not the sendername in the message.
    EXPECT_EQ(bob.waitText("You're invited").textOf("InviterText"), "@ann invites you to play");
    EXPECT_EQ(bob.textOf("PlayersText"), "@ann, @bob jr");
}

TEST_F(Friends, WhenBothDeleteNoRejectionIsLeftToEndTheNextFriendship) {
    befriend(ann, bob);
    playerOf(ann).deleteFriend(bobID, "", true);
    // Sent before time passes for either device, so both deletions are made while each still holds
    // the other as a friend.
    playerOf(bob).deleteFriend(annID, "", true);
    ann.wait(0.5f);
    befriend(bob, ann);
    // Relaunched, since a leftover rejection would be read at the start and end the new
    // friendship.
    EXPECT_THAT(friendsOf(relaunch(ann)), ElementsAre("bob jr mutual"));
    EXPECT_THAT(friendsOf(relaunch(bob)), ElementsAre("ann mutual"));
}

TEST_F(Friends, AWithdrawnRequestGoesAndOneMadeAfterADeletionStays) {
    playerOf(ann).addFriendWithPlayerID(bobID);
    playerOf(ann.wait(0.5f)).deleteFriend(bobID, "", true);
    // Checked live and then after a relaunch, so the request has to be gone from the cloud as well
    // as from the screen.
    EXPECT_THAT(friendsOf(bob.wait(0.5f)), ElementsAre());
    EXPECT_THAT(friendsOf(relaunch(bob)), ElementsAre());

    befriend(ann, bob);
    // While bob is away a deletion and a newer request both wait for him. The deletion must end
    // the old friendship without taking the request with it.
    bob.quit();
    playerOf(ann).deleteFriend(bobID, "", true);
    playerOf(ann.wait(0.5f)).addFriendWithPlayerID(bobID);
    ann.wait(0.5f);
    bob.start().tap("AcceptButton").wait(0.5f);
    EXPECT_THAT(friendsOf(bob), ElementsAre("ann mutual"));
}

TEST_F(Friends, ASenderWhoAsksAgainAndAgainOpensOnePopup) {
    // Counts the popups by their title in the text of bob's widget tree.
    const auto popups = [&] {
        const std::string tree = bob.tree();
        int count = 0;
        for (size_t at = tree.find("Friend Request?"); at != std::string::npos;
             at = tree.find("Friend Request?", at + 1))
            ++count;
        return count;
    };
    // Past the check that the game makes before it asks, as a modified one would.
    auto& cloud = ann.context().get<cloud::Cloud>();
    // Sends the requests in one go, before bob's game has handled the first, then gives it a
    // second to show them.
    const auto ask = [&](int times) {
        for (int request = 0; request < times; ++request) cloud.push({cloud::kFriendRequests, bobID}, annID + ",ann");
        bob.wait(1);
    };
    ask(4);
    EXPECT_EQ(popups(), 1);
    bob.tap("CloseButton").wait(0.5f);
    EXPECT_EQ(popups(), 0);

    // Closed, it comes again with the next request; answered, it has gone for good.
    ask(2);
    EXPECT_EQ(popups(), 1);
    bob.tap("AcceptButton").wait(0.5f);
    EXPECT_EQ(popups(), 0);
    // Just the name is checked, as ann's own game never made these requests.
    EXPECT_THAT(friendsOf(bob), testing::Contains(testing::StartsWith("ann ")));
}

TEST_F(Friends, ASwitchOfAccountLeavesTheOldFriendsAndInboxBehind) {
    befriend(ann, bob);
    Device& cleo = named(driver, "cleo");
    playerOf(cleo).linkEmailAccount("cleo@example.org", "secret", {});
    // The address already belongs to cleo's account, so ann's device moves over to that account.
    playerOf(ann.wait(0.5f)).linkEmailAccount("cleo@example.org", "secret", {});
    // Goes to the account that ann's device has left, so it must not show up there, and neither
    // may bob.
    playerOf(cleo.wait(0.5f)).addFriendWithPlayerID(annID);
    EXPECT_THAT(friendsOf(ann.wait(0.5f)), ElementsAre());

    std::string published;
    bob.context().get<cloud::Cloud>().read({cloud::kConfirmedFriends, playerOf(cleo).playfabID},
                                           [&](const auto& node) { published = node->value; });
    bob.wait(0.1f);
    // The list published for cleo's account names ann, whom cleo asked, and not bob, who belonged
    // to the device's former account.
    EXPECT_EQ(published, fmt::format(R"({{"friendIDs":["{}"]}})", annID));
}

TEST_F(Friends, WhatAFriendWritesIsCheckedAndAScreenThatHasGoneIsNotTold) {
    befriend(ann, bob);
    // Writes values that the game itself would not: points out of range, a picture name that is a
    // path, and a match whose name is a number.
    ann.context().get<backend::Backend>().updateUserData(
        {{{"points", "9e99"},
          {"profile_pic_name", "../Icons/Coin"},
          {"active_game", R"({"playerids":[")" + bobID + R"("],"name":7})"}}},
        {});
    ann.context().get<cloud::Cloud>().push(
        {cloud::kNotificationsQueue, bobID},
        fmt::format(R"({{"senderid":"{}","receiverid":"{}","matchType":"x"}})", annID, bobID));
    bob.quit();
    // Spoils two of bob's local stores while his game is closed, as they are read when it starts.
    bob.settings().setString("confirmed_friend_ids", "[");
    bob.settings().setString("player_offline_purchases", "{}");
    ann.wait(0.1f);
    const account::SocialFriend seen = playerOf(relaunch(bob)).friends.at(0);
    // Bad values are replaced by defaults, so the friend stays in the list, and each of the five
    // is logged as malformed.
    EXPECT_EQ(seen.numberOfPoints, 0);
    EXPECT_EQ(seen.profilePicName, "DefaultFemale");
    for (const char* what : {"\"points\"", "\"active_game\"", "invitation", "cache of confirmed", "queue of offline"})
        EXPECT_GT(bob.logged(std::string{"malformed "} + what), 0) << what;

    // With two seconds of delay, bob leaves the screen before the answer about "nobody" arrives,
    // so it comes when the screen that asked has gone. Twelve seconds leave room for it and for
    // ann's deletion.
    bob.network().delay = std::chrono::seconds{2};
    bob.tap("AddFriendsButton").tap("UsernameButton").type("nobody").tap("SubmitButton").tap("BackButton");
    playerOf(ann).deleteFriend(bobID, "", true);
    EXPECT_THAT(friendsOf(bob.waitScene(scenes::kHome).wait(12)), ElementsAre());
}

}  // namespace
}  // namespace varlo::test
