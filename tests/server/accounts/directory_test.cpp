/*
 * Builds an account file with a Directory, takes from it what an older server did not keep, and
 * opens it again to see that a name given earlier still bars its look-alike. The inner scope
 * closes the first Database before the second opens the same file.
 */
#include "server/accounts/directory.h"

#include <gtest/gtest.h>

#include "engine/core/temp_folder.h"
#include "server/core/refusal.h"

namespace varlo::test {
namespace {

using server::Database;
using server::Directory;

int refusalOf(const std::function<void()>& change) {
    try {
        change();
    } catch (const server::Refusal& refusal) {
        return refusal.error().number;
    }
    return 0;
}

TEST(Directory, NamesGivenBeforeTheServerComparedLookAlikesAreComparedToo) {
    const TempFolder folder;
    const auto file = folder.path() / "server.db";
    server::Secrets secrets{1};
    {
        Database database{file};
        Directory directory{database, secrets};
        directory.rename(directory.createAccount(backend::DeviceKind::Android, "ann"), "paul ann");
        // As a server that did not keep what names look like left its file.
        database.run("DROP INDEX accounts_by_name_skeleton");
        // SQLite refuses to drop a column that an index still uses, so the index has to go first.
        database.run("ALTER TABLE accounts DROP COLUMN name_skeleton");
        database.run("DROP TABLE homes");
        database.run("PRAGMA user_version = 1");
    }
    Database database{file};
    Directory directory{database, secrets};
    const std::string bob = directory.createAccount(backend::DeviceKind::Android, "bob");
    // The first two letters are Cyrillic and the rest Latin, so an exact comparison with "paul
    // ann" would let the name through.
    EXPECT_EQ(refusalOf([&] { directory.rename(bob, "\u0440\u0430ul ann"); }), ServiceError::NameNotAvailable);
    EXPECT_EQ(refusalOf([&] { directory.rename(bob, "paulette"); }), 0);
}

}  // namespace
}  // namespace varlo::test
