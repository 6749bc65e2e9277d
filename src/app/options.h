#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/device/input.h"
#include "engine/device/platform.h"
#include "game/configuration.h"

namespace CLI {
class App;
}

namespace varlo::app {

/// How one device is set up, from the command line and the configuration file.
struct Options {
    Configuration configuration;
    device::PlatformKind platform = device::PlatformKind::Android;
    device::Reachability reachability = device::Reachability::LocalNetwork;
    device::Screen size;
    /// Empty for the server inside this process.
    std::string server;
    std::filesystem::path dataFolder;
    /// Empty for the folder beside the program.
    std::filesystem::path assetsFolder;
    /// Empty for the first scene.
    std::string scene;
    /// Without one, every run differs.
    std::optional<uint64_t> seed;
    /// Also writes the log to standard error.
    bool verbose = false;
    /// Only the real game touches the user's keyring.
    bool useKeyring = false;

    /// Each server has a folder of its own in the data folder, since an account on one means nothing on another.
    std::filesystem::path profileFolder() const;
    std::filesystem::path assets() const;
};

/// Declares the options that the game and the driver share. Each can also be given in the configuration file.
void declareOptions(CLI::App& program, Options& options);
/// Nothing when the program should run; else its exit code, with the help or one line of error already printed.
std::optional<int> parseCommandLine(CLI::App& program, int count, char** arguments);

}  // namespace varlo::app
