/*
 * Checks how a login moves from an old file into the keyring. The tests write the file, wake the
 * login component over it with a keyring that accepts or refuses, and look at the login it
 * returns, what the keyring holds and which files are left. A readable file may go only after the
 * keyring has taken the login, or the login would be lost.
 */
#include "game/shell/bug_report/bug_snap_data.h"

#include <fstream>

#include <gmock/gmock.h>

#include "engine/core/temp_folder.h"
#include "engine/device/credential_store.h"
#include "engine/device/platform.h"
#include "support/old_login_file.h"
#include "support/test_world.h"

namespace varlo::shell {
namespace {

/// A keyring that either keeps what it is given or refuses it, as a locked one does.
class StandInKeyring final : public device::CredentialStore {
public:
    explicit StandInKeyring(bool keeps) : CredentialStore(Keyring::Use), keeps_(keeps) {}

    std::map<std::string, std::string> kept;

private:
    std::optional<std::string> lookUp(const std::string& name) override {
        const auto found = kept.find(name);
        return found == kept.end() ? std::nullopt : std::optional{found->second};
    }
    // A refusal stores nothing and is reported by the result alone.
    bool keep(const std::string& name, const std::string& secret) override {
        if (keeps_) kept[name] = secret;
        return keeps_;
    }

    bool keeps_;
};

struct OldLoginFile : testing::Test, test::TestWorld {
    /// The files left in the data folder once the login store has woken over that old file.
    std::vector<std::string> wakeOver(const std::string& bytes, StandInKeyring& keyring) {
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before the component looks for them.
        std::ofstream{folder.path() / "BugSnap.dat", std::ios::binary} << bytes;
        context.provide<device::CredentialStore>(keyring);
        login = world.create("BugSnap").add<BugSnapData>().retrieveData();
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator{folder.path()})
            files.push_back(entry.path().filename());
        return files;
    }

    // The folder has to stand before the device information, which takes its path while the
    // members are built in this order.
    TempFolder folder;
    device::DeviceInfo& device = context.make<device::DeviceInfo>(device::DeviceInfo{.dataFolder = folder.path()});
    BugSnapUserData login;
};

TEST_F(OldLoginFile, ThatCannotBeReadIsDeleted) {
    for (const bool keyringKeeps : {true, false}) {
        StandInKeyring keyring{keyringKeeps};
        // The first 40 bytes make an incomplete file. No login can be saved from it, so it goes
        // whether the keyring would accept one or not.
        EXPECT_THAT(wakeOver(test::kOldLoginFile.substr(0, 40), keyring), testing::IsEmpty()) << keyringKeeps;
        EXPECT_EQ(login, BugSnapUserData{});
        EXPECT_THAT(keyring.kept, testing::IsEmpty());
    }
    EXPECT_THAT(lines, testing::Contains(testing::HasSubstr("cannot be read")).Times(2));
}

TEST_F(OldLoginFile, ThatCanBeReadIsDeletedOnlyOnceTheKeyringHoldsIt) {
    StandInKeyring locked{false};
    // The keyring refused, so the file is still the only lasting copy and has to stay.
    EXPECT_THAT(wakeOver(test::kOldLoginFile, locked), testing::ElementsAre("BugSnap.dat"));
    EXPECT_EQ(login, (BugSnapUserData{"ada", "secret"})) << "for this run";

    StandInKeyring open{true};
    // The same file is written again, and this time the keyring takes the login before the file
    // goes.
    EXPECT_THAT(wakeOver(test::kOldLoginFile, open), testing::IsEmpty());
    EXPECT_EQ(login, (BugSnapUserData{"ada", "secret"}));
    EXPECT_THAT(open.kept, testing::ElementsAre(testing::Pair("tracker-login", testing::HasSubstr("secret"))));
}

}  // namespace
}  // namespace varlo::shell
