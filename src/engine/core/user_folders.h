#pragma once

#include <filesystem>

namespace varlo {

/// Where the desktop's conventions put this program's files. Neither is made here.
std::filesystem::path userDataFolder();
std::filesystem::path userConfigurationFolder();

}  // namespace varlo
