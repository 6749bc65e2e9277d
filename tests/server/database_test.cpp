/*
 * Checks two counts kept with the server's database: the steps SQLite has worked and the bytes
 * each account stores. The second is followed through an upgrade: entries are written with the
 * current stores, the file is set back to an older version, and new stores over the reopened file
 * must find the same entries and the right count.
 */
#include "server/core/database.h"

#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/core/temp_folder.h"
#include "server/accounts/cloud_store.h"
#include "server/accounts/profiles.h"
#include "support/old_server_file.h"

namespace varlo::test {
namespace {

using server::Database;

TEST(Database, TheWorkCountedIsWhatSQLiteDidNotWhatItBroughtBack) {
    Database database{{}};
    database.run(
        R"(CREATE TABLE numbers AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000)
                    SELECT i FROM n)");
    const uint64_t before = database.steps();
    // Of 1 to 1000, the matches are 3, 10 and so on up to 997, which makes 143.
    EXPECT_EQ(database.number("SELECT count(*) FROM numbers WHERE i % 7 = 3"), 143);
    // One row comes back, yet with no index the query visits all 1000, at a step or more each.
    EXPECT_GT(database.steps() - before, 1000U);
}

TEST(Database, AFileOfTheLastVersionKeepsItsEntriesAndCountsWhatEachAccountStores) {
    const TempFolder folder;
    const auto file = folder.path() / "server.db";
    server::Secrets secrets{1};
    VirtualClock clock;
    std::string ann;
    std::string bob;
    {
        Database database{file};
        server::Directory directory{database, secrets};
        ann = directory.createAccount(backend::DeviceKind::Android, "ann");
        bob = directory.createAccount(backend::DeviceKind::Android, "bob");
        server::CloudStore{database, directory, server::Profiles{database}, clock}.push(
            bob, "203.0.113.7", {cloud::kFriendRequests, ann}, bob + ",");
        server::Profiles{database}.update(bob, {.write = {{"points", "12"}}});
        asLeftByVersion(database, 5);
    }
    Database database{file};
    server::Directory directory{database, secrets};
    const server::Profiles profiles{database};
    server::CloudStore cloud{database, directory, profiles, clock};
    const auto inbox = cloud.read(ann, {cloud::kFriendRequests, ann}).children;
    ASSERT_EQ(inbox.size(), 1U);
    EXPECT_EQ(inbox[0].value, bob + ",");
    EXPECT_EQ(database.text("SELECT origin FROM cloud_children"), "");
    // Bob is charged for what he wrote into ann's inbox; the 8 are the letters of "points" and
    // "12", 6 + 2.
    EXPECT_EQ(database.number("SELECT bytes FROM stored WHERE account = ?", {bob}), (bob + ",").size() + 8);

    cloud.removeChild(ann, {cloud::kFriendRequests, ann}, inbox[0].key);
    // Ann removed the entry, but the bytes go back to bob, who is left with his profile entry
    // alone.
    EXPECT_EQ(database.number("SELECT bytes FROM stored WHERE account = ?", {bob}), 8);
}

}  // namespace
}  // namespace varlo::test
