#include "engine/core/user_folders.h"

#include <cstdlib>

namespace varlo {
namespace {

std::filesystem::path userFolder(const char* variable, const char* underHome) {
    const char* chosen = std::getenv(variable);
    const char* home = std::getenv("HOME");
    return (chosen && *chosen ? chosen : std::filesystem::path{home ? home : "."} / underHome) / "varlo";
}

}  // namespace

std::filesystem::path userDataFolder() {
    return userFolder("XDG_DATA_HOME", ".local/share");
}

std::filesystem::path userConfigurationFolder() {
    return userFolder("XDG_CONFIG_HOME", ".config");
}

}  // namespace varlo
