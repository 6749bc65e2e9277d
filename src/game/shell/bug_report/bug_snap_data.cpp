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
    bytes.resize(stream.gcount());
    return bytes;
}

}  // namespace

void BugSnapData::awake() {
    const std::filesystem::path file = service<device::DeviceInfo>().dataFolder / "BugSnap.dat";
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored)) return;
    if (const std::optional<BugSnapUserData> login = readLegacyLogin(beginningOf(file))) {
        saveGameState(*login);
        std::filesystem::remove(file, ignored);
    } else {
        log().error("Error: the old tracker login in BugSnap.dat cannot be read; it is set aside");
        std::filesystem::rename(file, file.string() + ".unreadable", ignored);
    }
}

BugSnapUserData BugSnapData::retrieveData() const {
    return loginFromJson(service<device::CredentialStore>().read(kCredential).value_or("")).value_or(BugSnapUserData{});
}

void BugSnapData::saveGameState(const BugSnapUserData& login) const {
    const nlohmann::json record{{"username", login.username}, {"password", login.password}};
    service<device::CredentialStore>().replace(kCredential,
                                               record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

bool BugSnapData::saveGameState(std::string_view json) const {
    const std::optional<BugSnapUserData> login = loginFromJson(json);
    if (login) saveGameState(*login);
    return login.has_value();
}

bool BugSnapData::stateFileExists() const {
    return service<device::CredentialStore>().read(kCredential).has_value();
}

}  // namespace varlo::shell
