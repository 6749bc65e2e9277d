#include "server/accounts/directory.h"

#include <gtest/gtest.h>

#include "engine/core/temp_folder.h"
#include "server/core/refusal.h"
#include "support/old_server_file.h"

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
        asLeftByVersion(database, 1);
    }
    Database database{file};
    Directory directory{database, secrets};
    const std::string bob = directory.createAccount(backend::DeviceKind::Android, "bob");
    EXPECT_EQ(refusalOf([&] { directory.rename(bob, "\u0440\u0430ul ann"); }), ServiceError::NameNotAvailable);
    EXPECT_EQ(refusalOf([&] { directory.rename(bob, "paulette"); }), 0);
}

TEST(Directory, ANameGivenUnderOlderRulesStaysItsOwnersAndIsComparedTheNewWay) {
    const TempFolder folder;
    const auto file = folder.path() / "server.db";
    server::Secrets secrets{1};
    const std::string fullwidth = "\uFF42\uFF49\uFF4C\uFF4C";
    std::string ann;
    {
        Database database{file};
        Directory directory{database, secrets};
        ann = directory.createAccount(backend::DeviceKind::Android, "ann");
        // As a server that took fullwidth letters, and told them from plain ones, left its file.
        database.run("UPDATE accounts SET display_name = ?, name_skeleton = ? WHERE id = ?",
                     {fullwidth, fullwidth, ann});
        asLeftByVersion(database, 3);
    }
    Database database{file};
    Directory directory{database, secrets};
    const std::string bob = directory.createAccount(backend::DeviceKind::Android, "bob");
    EXPECT_EQ(refusalOf([&] { directory.rename(bob, "bill"); }), ServiceError::NameNotAvailable);
    EXPECT_EQ(directory.get(backend::Identifier::DisplayName, fullwidth).id, ann);
    EXPECT_EQ(refusalOf([&] { directory.rename(ann, fullwidth); }), ServiceError::InvalidUsername);
    EXPECT_EQ(refusalOf([&] { directory.rename(ann, "bill"); }), 0);
}

TEST(Directory, AResetOnAFileFromBeforeItRememberedDevicesKeepsThemOutUntilEachIsLinkedAgain) {
    using backend::DeviceKind;
    const TempFolder folder;
    const auto file = folder.path() / "server.db";
    server::Secrets secrets{1};
    std::string ann;
    {
        Database database{file};
        Directory directory{database, secrets};
        ann = directory.createAccount(DeviceKind::Android, "phone");
        directory.linkDevice(ann, DeviceKind::IOS, "tablet", false);
        directory.linkSocial(ann, "social-1", false);
        asLeftByVersion(database, 2);
    }
    Database database{file};
    Directory directory{database, secrets};
    database.transaction([&] { directory.unlinkAll(ann); });
    EXPECT_EQ(directory.accountOfSocialUser("social-1"), std::nullopt);
    for (const auto& [kind, device] : {std::pair{DeviceKind::Android, "phone"}, {DeviceKind::IOS, "tablet"}}) {
        EXPECT_EQ(directory.accountOfDevice(kind, device), std::nullopt) << device;
        EXPECT_EQ(directory.accountUnlinkedFrom(kind, device), ann) << device;
    }
    directory.linkDevice(ann, DeviceKind::Android, "phone", false);
    EXPECT_EQ(directory.accountOfDevice(DeviceKind::Android, "phone"), ann);
    EXPECT_EQ(directory.accountUnlinkedFrom(DeviceKind::Android, "phone"), std::nullopt);
    EXPECT_EQ(directory.accountUnlinkedFrom(DeviceKind::IOS, "tablet"), ann);
}

}  // namespace
}  // namespace varlo::test
