/*
 * Reads and writes the tracker login as one small JSON record in the credential store, so name and
 * password are replaced together. On waking, awake first tries to bring over the login of an old
 * file through readLegacyLogin and saveGameState. The file goes only when its login is stored or
 * cannot be read.
 */
#include "game/shell/bug_report/bug_snap_data.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/record.h"
#include "engine/device/credential_store.h"
#include "engine/device/platform.h"

namespace varlo::shell {
namespace {

constexpr const char* kCredential = "tracker-login";
// 16 << 10 is 16384 bytes, which bounds the memory spent on a file of unexpected size.
constexpr size_t kLargestLegacyFile = 16 << 10;

std::optional<BugSnapUserData> loginFromJson(std::string_view json) {
    return tryRead(json, [](const Record& login) {
        return BugSnapUserData{login["username"].text(), login["password"].text()};
    });
}

std::string beginningOf(const std::filesystem::path& file) {
    std::string bytes(kLargestLegacyFile, '\0');
    std::ifstream stream{file, std::ios::binary};
    stream.read(bytes.data(), std::ssize(bytes));
    // A shorter file ends the read early: of 300 bytes, gcount is 300 and the padding is cut off.
    // A file that does not open gives an empty string.
    bytes.resize(stream.gcount());
    return bytes;
}

}  // namespace

void BugSnapData::awake() {
    const std::filesystem::path file = service<device::DeviceInfo>().dataFolder / "BugSnap.dat";
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored)) return;
    const std::optional<BugSnapUserData> login = readLegacyLogin(beginningOf(file));
    if (!login) {
        // It may still hold a password in the clear, which nothing would ever read again.
        log().error("Error: the old tracker login in BugSnap.dat cannot be read; it is deleted");
    } else if (!saveGameState(*login)) {
        log().warning("The old tracker login stays in BugSnap.dat until the credential store can keep it");
        // Leaves the file in place, so the next waking tries again.
        return;
    }
    std::filesystem::remove(file, ignored);
}

// A stored record that cannot be read also gives an empty login.
BugSnapUserData BugSnapData::retrieveData() const {
    return loginFromJson(service<device::CredentialStore>().read(kCredential).value_or("")).value_or(BugSnapUserData{});
}

bool BugSnapData::saveGameState(const BugSnapUserData& login) const {
    const nlohmann::json record{{"username", login.username}, {"password", login.password}};
    // With the replace handler, bytes that are not valid UTF-8 become replacement characters; by
    // default dump would throw.
    return service<device::CredentialStore>().replace(
        kCredential, record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

// The result tells whether the JSON held a login, not whether the store kept it.
bool BugSnapData::saveGameState(std::string_view json) const {
    const std::optional<BugSnapUserData> login = loginFromJson(json);
    if (login) saveGameState(*login);
    return login.has_value();
}

// Asks the credential store, not the disk, and does not check that the record can be read.
bool BugSnapData::stateFileExists() const {
    return service<device::CredentialStore>().read(kCredential).has_value();
}

}  // namespace varlo::shell
