#include <nlohmann/json.hpp>

#include "engine/core/clock.h"
#include "game/account/cloud/waiting_pushes.h"
#include "game/account/friends/waiting_friend_changes.h"
#include "services/cloud/cloud.h"
#include "support/account_steps.h"

namespace varlo::test {
namespace {

using testing::ElementsAre;

/// What a restart cuts short: ann adds bob, and the request that the add leaves for him; bob accepts ann's request;
/// ann invites bob to a match; ann tells her friends that she is online; bob deletes ann, and the rejection that tells
/// her so.
enum class Journey { Add, Acceptance, Invitation, OnlineNotice, Deletion };

/// On a link of 0.5 s each way, a request is on its way there 0.2 s after it has left, and its answer is on its way
/// back 0.7 s after.
constexpr std::chrono::milliseconds kLag{500};

/// Where a restart cuts a journey short, on the device that makes it.
struct Cut {
    const char* name;
    Journey journey;
    /// Counted from when the journey's entry for the cloud database waits on the device, rather than from its start.
    bool fromItsEntry;
    float after;
    /// The account link is down rather than slow until the restart, so that nothing leaves before it.
    bool linkDown = false;
};

const Cut kCuts[] = {
    {"AnAcceptanceBeforeItsAddLeaves", Journey::Acceptance, false, 1, true},
    {"AnInvitationBeforeItLeaves", Journey::Invitation, false, 1, true},
    {"AFriendAddBeforeItReachesTheServer", Journey::Add, false, 0.2f},
    {"AFriendAddWhileItsAnswerIsOnItsWay", Journey::Add, false, 0.7f},
    {"AFriendAddAfterItsAnswer", Journey::Add, false, 1.2f},
    // A request is looked for before it is sent, since it goes only once.
    {"AFriendRequestWhileTheLookBeforeItIsOnItsWay", Journey::Add, true, 0.2f},
    {"AFriendRequestBeforeItReachesTheDatabase", Journey::Add, true, 1.2f},
    {"AFriendRequestWhileItsAnswerIsOnItsWay", Journey::Add, true, 1.7f},
    {"AFriendRequestAfterItsAnswer", Journey::Add, true, 2.5f},
    {"AnAcceptanceBeforeItsAddReachesTheServer", Journey::Acceptance, false, 0.2f},
    {"AnAcceptanceWhileItsAddsAnswerIsOnItsWay", Journey::Acceptance, false, 0.7f},
    {"AnAcceptanceAfterItsAddsAnswer", Journey::Acceptance, false, 1.2f},
    {"AnAcceptanceBeforeItReachesTheDatabase", Journey::Acceptance, true, 0.2f},
    {"AnAcceptanceWhileItsAnswerIsOnItsWay", Journey::Acceptance, true, 0.7f},
    {"AnAcceptanceAfterItsAnswer", Journey::Acceptance, true, 1.5f},
    {"AnInvitationBeforeItReachesTheDatabase", Journey::Invitation, false, 0.2f},
    {"AnInvitationWhileItsAnswerIsOnItsWay", Journey::Invitation, false, 0.7f},
    {"AnInvitationAfterItsAnswer", Journey::Invitation, false, 1.5f},
    {"AnOnlineNoticeBeforeItReachesTheDatabase", Journey::OnlineNotice, true, 0.2f},
    {"AnOnlineNoticeWhileItsAnswerIsOnItsWay", Journey::OnlineNotice, true, 0.7f},
    {"AnOnlineNoticeAfterItsAnswer", Journey::OnlineNotice, true, 1.5f},
    // The removal and the rejection leave together; the rejection is looked for first.
    {"ADeletionBeforeItReachesTheServer", Journey::Deletion, false, 0.2f},
    {"ADeletionWhileItsAnswerIsOnItsWay", Journey::Deletion, false, 0.7f},
    {"ADeletionWhileTheRejectionsAnswerIsOnItsWay", Journey::Deletion, false, 1.7f},
    {"ADeletionAfterItsAnswers", Journey::Deletion, false, 2.5f},
};

bool waitsFor(Device& device, const char* section) {
    const auto list = account::WaitingPushes::fromJson(device.settings().getString(account::kWaitingPushesKey));
    return list && std::ranges::count(list->pushes, section, &account::WaitingPush::section) > 0;
}

/// Of another's node, a reader sees only the entries that it wrote itself.
size_t entriesOf(Device& writer, const cloud::Path& node) {
    std::optional<size_t> entries;
    writer.context().get<cloud::Cloud>().read(node, [&](const Result<cloud::Snapshot>& read) {
        ASSERT_TRUE(read) << read.error().report();
        entries = read->children.size();
    });
    writer.driver().waitUntil("the read", [&] { return entries.has_value(); });
    return *entries;
}

struct CutByARestart : testing::TestWithParam<Cut> {
    drive::Driver driver;
    Device& ann = named(driver, "ann");
    Device& bob = named(driver, "bob");
    const std::string annID = playerOf(ann).playfabID;
    const std::string bobID = playerOf(bob).playfabID;

    void slow(Device& device) {
        if (GetParam().linkDown) {
            device.network().accountReach = Reach::Cut;
        } else {
            device.network().delay = kLag;
        }
    }

    /// Stops the game of the device whose link is slow at the cut, and starts it again on the same link, as a phone
    /// would be, or on one that is up; once it has had the time to settle what waited, its link is mended. What left
    /// before the cut still arrives after it.
    void cut(Device& device, const char* section) {
        if (GetParam().fromItsEntry) driver.waitUntil("the entry", [&] { return waitsFor(device, section); });
        device.wait(GetParam().after).quit();
        if (GetParam().linkDown) {
            EXPECT_TRUE(device.settings().has(account::kWaitingFriendChangesKey) ||
                        device.settings().has(account::kWaitingPushesKey));
            device.network() = {};
        }
        relaunch(device).wait(15);
        device.network() = {};
        device.wait(1);
        EXPECT_FALSE(device.settings().has(account::kWaitingFriendChangesKey));
        EXPECT_FALSE(device.settings().has(account::kWaitingPushesKey));
    }
};

TEST_P(CutByARestart, ItArrivesOnce) {
    switch (GetParam().journey) {
        case Journey::Add:
            ann.tap("AddFriendsButton").tap("UsernameButton").type("bob");
            slow(ann);
            ann.tap("SubmitButton");
            cut(ann, cloud::kFriendRequests);
            EXPECT_EQ(entriesOf(ann, {cloud::kFriendRequests, bobID}), 1U);
            EXPECT_THAT(friendsOf(ann), ElementsAre("bob outgoing"));
            bob.waitText("Accept ann's Friend Request?", 1).tap("AcceptButton").wait(0.5f);
            EXPECT_THAT(friendsOf(ann), ElementsAre("bob mutual"));
            EXPECT_THAT(friendsOf(bob), ElementsAre("ann mutual"));
            break;
        case Journey::Acceptance:
            playerOf(ann).addFriendWithPlayerID(bobID);
            bob.waitText("Accept ann's Friend Request?");
            // Away, so that what reaches her node stays there to be counted.
            ann.quit();
            slow(bob);
            bob.tap("AcceptButton");
            cut(bob, cloud::kAcceptRequest);
            EXPECT_EQ(entriesOf(bob, {cloud::kAcceptRequest, annID}), 1U);
            EXPECT_EQ(entriesOf(bob, {cloud::kFriendRequests, bobID}), 0U) << "the request answered";
            EXPECT_THAT(friendsOf(bob), ElementsAre("ann mutual"));
            EXPECT_THAT(friendsOf(relaunch(ann)), ElementsAre("bob mutual"));
            break;
        case Journey::Invitation:
            befriend(ann, bob);
            slow(ann);
            playerOf(ann).updateCurrentMatchInformation(false, "room", "word", "Road", {annID, bobID}, {"ann", "bob"},
                                                        0);
            cut(ann, cloud::kNotificationsQueue);
            EXPECT_EQ(bob.logged("Handling New Game added no errors"), 1);
            break;
        case Journey::OnlineNotice: {
            befriend(ann, bob);
            const size_t before = entriesOf(ann.wait(1), {cloud::kIsOnlineQueue});
            ann.quit();
            slow(ann);
            ann.start();
            cut(ann, cloud::kIsOnlineQueue);
            EXPECT_EQ(entriesOf(ann, {cloud::kIsOnlineQueue}), before + 2) << "one of each run";
            break;
        }
        case Journey::Deletion:
            befriend(ann, bob);
            // Away, as for the acceptance.
            ann.quit();
            bob.tap("LocalPlayerInfoPanel").tap("FriendsButton");
            slow(bob);
            bob.tap("DeleteFriendButton");
            cut(bob, cloud::kFriendRejections);
            EXPECT_EQ(entriesOf(bob, {cloud::kFriendRejections, annID}), 1U);
            EXPECT_THAT(friendsOf(bob), ElementsAre());
            EXPECT_THAT(friendsOf(relaunch(ann).wait(2)), ElementsAre());
            EXPECT_THAT(friendsOf(relaunch(bob)), ElementsAre());
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Journeys, CutByARestart, testing::ValuesIn(kCuts),
                         [](const testing::TestParamInfo<Cut>& cut) { return std::string{cut.param.name}; });

TEST(RestartJourney, WhatTheVersionBeforeLeftWaitingLoadsAndArrivesOnce) {
    drive::Driver driver;
    Device& ann = named(driver, "ann");
    Device& bob = named(driver, "bob");
    Device& cleo = named(driver, "cleo");
    befriend(ann, bob);
    const std::string annID = playerOf(ann).playfabID;
    const std::string bobID = playerOf(bob).playfabID;
    const std::string cleoID = playerOf(cleo).playfabID;
    // The server took ann's add of cleo, whose answer a broken link cut off; her invitation of bob never left.
    ann.context().get<backend::Backend>().addFriend(backend::Identifier::PlayerId, cleoID, {});
    const auto minute = std::chrono::floor<std::chrono::minutes>(ann.context().get<Clock>().utcNow());
    ann.wait(0.5f).quit();
    ann.settings().setString(
        account::kWaitingFriendChangesKey,
        fmt::format(
            R"({{"changes":[{{"serial":1,"account":"{}","kind":0,"by":2,"value":"{}","key":"","sent":true}}]}})", annID,
            cleoID));
    const std::string invitation = fmt::format(
        R"({{"sendername":"ann","senderid":"{}","receiverid":"{}","matchMembers":"@ann, @bob","levelID":"Road"}})",
        annID, bobID);
    ann.settings().setString(account::kWaitingPushesKey, nlohmann::json{{"pushes",
                                                                         {{{"serial", 1},
                                                                           {"account", annID},
                                                                           {"section", cloud::kNotificationsQueue},
                                                                           {"owner", bobID},
                                                                           {"value", invitation},
                                                                           {"made", minute.time_since_epoch().count()},
                                                                           {"sent", false}}}}}
                                                             .dump());

    relaunch(ann).wait(2);
    EXPECT_FALSE(ann.settings().has(account::kWaitingFriendChangesKey));
    EXPECT_FALSE(ann.settings().has(account::kWaitingPushesKey));
    EXPECT_EQ(bob.logged("Handling New Game added no errors"), 1);
    EXPECT_EQ(entriesOf(ann, {cloud::kFriendRequests, cleoID}), 1U);
    EXPECT_THAT(friendsOf(ann), ElementsAre("bob mutual", "cleo outgoing"));
    cleo.waitText("Accept ann's Friend Request?", 1);
}

}  // namespace
}  // namespace varlo::test
