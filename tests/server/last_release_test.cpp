#include <algorithm>
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/temp_folder.h"
#include "server/accounts/cloud_store.h"
#include "server/accounts/shop.h"
#include "server/core/refusal.h"

namespace varlo::test {
namespace {

using server::Database;

/// `server.db` as the release of schema version 2 left it, written through that server's own stores:
/// - ann, on the Android device "ann-phone", with the e-mail address ann@example.org and the password "secret"; 100
///   coins less two orders, "ann-order-1" for a StripedBall (30) and "ann-order-2" for a RoomFee (10, repeatable);
///   public user data, and a published list of her 200 friends;
/// - friend000 to friend199, each on a device "friend-NNN", on ann's list and she on theirs, each with an answer in
///   ann's AcceptRequest inbox;
/// - bob, on the iOS device "bob-phone" and the social user "bob.social", with a request in ann's inbox;
/// - "hog with a very long name", who stores 147,920 bytes: 16 keys of 2000 bytes, a published list of 8,168, five
///   requests to each of ann's friends and 8 online notices of 8,209 that had not yet expired.
struct LastRelease : testing::Test {
    /// A copy, which the server opening it upgrades.
    static std::filesystem::path copyInto(const TempFolder& folder) {
        const auto file = folder.path() / "server.db";
        std::filesystem::copy_file(std::filesystem::path{VARLO_SERVER_TEST_FILES} / "last_release.db", file);
        return file;
    }
    std::string accountOfDevice(backend::DeviceKind kind, const std::string& device) const {
        return directory.accountOfDevice(kind, device).value_or("none");
    }
    std::vector<std::string> friendsOf(const std::string& account) const {
        std::vector<std::string> ids;
        for (const backend::Friend& each : profiles.friendsOf(account)) ids.push_back(each.playerId);
        return ids;
    }
    /// Number 0 when it was taken.
    static int refusalOf(const std::function<void()>& change) {
        try {
            change();
        } catch (const server::Refusal& refusal) {
            return refusal.error().number;
        }
        return 0;
    }

    TempFolder folder;
    Database database{copyInto(folder)};
    server::Secrets secrets{1};
    VirtualClock clock;
    server::Directory directory{database, secrets};
    server::Profiles profiles{database};
    server::CloudStore cloud{database, directory, profiles, clock};
    const std::string ann = accountOfDevice(backend::DeviceKind::Android, "ann-phone");
    const cloud::Path answers{cloud::kAcceptRequest, ann};
};

TEST_F(LastRelease, EveryLoginNameFriendEntryAndOrderIsKept) {
    EXPECT_EQ(database.number("PRAGMA user_version"), 7);
    EXPECT_EQ(database.number("SELECT count(*) FROM accounts"), 203);
    const server::Account annAccount = directory.get(backend::Identifier::Email, "ann@example.org");
    EXPECT_EQ(annAccount.id, ann);
    EXPECT_EQ(annAccount.displayName, "ann");
    EXPECT_TRUE(server::Secrets::passwordMatches(annAccount.passwordHash, "secret"));
    const std::string bob = accountOfDevice(backend::DeviceKind::IOS, "bob-phone");
    EXPECT_EQ(directory.get(bob).displayName, "bob");
    EXPECT_EQ(directory.accountOfSocialUser(directory.findSocialUser("bob.social").value().id), bob);

    const std::vector<std::string> friends = friendsOf(ann);
    ASSERT_EQ(friends.size(), 200U);
    for (int i = 0; i < 200; ++i) {
        const std::string other = accountOfDevice(backend::DeviceKind::Android, fmt::format("friend-{:03}", i));
        EXPECT_EQ(friends[i], other);
        EXPECT_EQ(directory.get(other).displayName, fmt::format("friend{:03}", i));
        EXPECT_THAT(friendsOf(other), testing::ElementsAre(ann));
    }
    EXPECT_EQ(cloud.read(ann, answers).children.size(), 200U);
    const auto requests = cloud.read(ann, {cloud::kFriendRequests, ann}).children;
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests[0].value, bob + ",bob");
    EXPECT_EQ(cloud.read(bob, {cloud::kConfirmedFriends, ann}).value,
              fmt::format(R"({{"friendIDs":["{}"]}})", fmt::join(friends, "\",\"")));
    EXPECT_EQ(profiles.userData(ann, bob).at("profile_pic_name"), "Cat");

    // Both orders are known: sent again, each is answered as it was and costs nothing more.
    const backend::Purchase ball{"StripedBall", "CN", 30, "1.0.1"};
    const backend::Purchase fee{"RoomFee", "CN", 10, "1.0.1"};
    server::Shop shop{database, {{ball.itemId, {ball}}, {fee.itemId, {fee, true}}}, clock};
    EXPECT_EQ(shop.buy(ann, ball, "ann-order-1").unitPrice, 30);
    EXPECT_EQ(shop.buy(ann, fee, "ann-order-2").unitPrice, 10);
    EXPECT_EQ(shop.inventory(ann).currencies.at("CN"), 60);
    EXPECT_THAT(shop.inventory(ann).items, testing::ElementsAre("StripedBall"));
}

TEST_F(LastRelease, StrangersAnswersMakeWayForEachOtherAndNotForThoseOfFriendsFromBefore) {
    // Sixty accounts made for the purpose on six devices: the inbox holds 250, and ten of theirs make way.
    for (int i = 0; i < 60; ++i) {
        const std::string stranger = directory.createAccount(backend::DeviceKind::Android, fmt::format("s{}", i));
        cloud.push(stranger, fmt::format("203.0.113.{}", i % 6), answers, stranger);
    }
    const std::vector<std::string> friendsList = friendsOf(ann);
    const std::set<std::string> friends{friendsList.begin(), friendsList.end()};
    const auto inbox = cloud.read(ann, answers).children;
    EXPECT_EQ(inbox.size(), 250U);
    EXPECT_EQ(std::ranges::count_if(inbox, [&](const cloud::Child& child) { return friends.contains(child.value); }),
              200);
}

TEST_F(LastRelease, AnAccountThatStoredMoreThanItsShareCanAlwaysMakeRoom) {
    const std::string hog = directory.find(backend::Identifier::DisplayName, "hog with a very long name").value().id;
    const auto stored = [&] { return database.number("SELECT bytes FROM stored WHERE account = ?", {hog}); };
    const int64_t before = stored();
    EXPECT_GT(before, 2 * 64 * 1024) << "more than twice its share";

    // What does not grow is taken: a list as long, and the removal of every key.
    const cloud::Path list{cloud::kConfirmedFriends, hog};
    EXPECT_EQ(refusalOf([&] { cloud.set(hog, list, R"({"friendIDs":[")" + std::string(8150, '2') + R"("]})"); }), 0);
    backend::UserDataUpdate removal;
    for (int half = 0; half < 2; ++half)
        for (int key = 0; key < 8; ++key) removal.remove.push_back(fmt::format("key{}{}", half, key));
    EXPECT_EQ(refusalOf([&] { profiles.update(hog, removal); }), 0);
    EXPECT_EQ(stored(), before - 16 * (5 + 2000));
    EXPECT_TRUE(profiles.userData(hog, hog).empty());

    // What grows is not, while it stores more than its share.
    EXPECT_EQ(refusalOf([&] { profiles.update(hog, {.write = {{"points", "1"}}}); }), ServiceError::LimitExceeded);
    EXPECT_EQ(refusalOf([&] {
                  cloud.push(hog, "203.0.113.9", {cloud::kFriendRequests, ann}, hog + ",");
              }),
              ServiceError::LimitExceeded);
    EXPECT_EQ(stored(), before - 16 * (5 + 2000));
}

}  // namespace
}  // namespace varlo::test
