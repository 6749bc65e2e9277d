/*
 * Declares the options of a device, checks them while they are parsed, and derives its folders
 * from them. The parser keeps references into the caller's `Options`, so that object must stay in
 * place until `parseCommandLine` has returned. An option that is not given leaves its field alone,
 * which is how the defaults survive. Bad values surface as parse errors, and all of those end in
 * the same one-line message and exit code.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "engine/core/resources.h"
#include "engine/core/text.h"
#include "services/wire/server_address.h"

namespace varlo::app {
namespace {

using device::PlatformKind;
using device::Reachability;

// "1280x720" splits into two sides and gives 1280 by 720. A missing, extra or unreadable side
// counts as 0, which the lower limit then refuses, so one test covers bad syntax and bad sizes.
// The smaller side is held to the minimum and the larger to the maximum, so upright and wide
// pictures both pass: 240x8192 is accepted, 200x720 is not.
device::Screen parseSize(const std::string& text) {
    constexpr int kLeast = 240;
    constexpr int kMost = 8192;
    const std::vector<std::string> sides = split(text, 'x');
    const int width = sides.size() == 2 ? parseInt(sides[0]).value_or(0) : 0;
    const int height = sides.size() == 2 ? parseInt(sides[1]).value_or(0) : 0;
    if (std::min(width, height) < kLeast || std::max(width, height) > kMost)
        throw CLI::ValidationError("--size", fmt::format("expected WIDTHxHEIGHT, each {} to {}", kLeast, kMost));
    return {width, height};
}

// Follows the parser's convention for checks: an empty result accepts the value, and any other
// text is the error shown to the user.
std::string problemWithAddress(const std::string& text) {
    try {
        wire::ServerAddress::parse(text);
        return {};
    } catch (const std::invalid_argument& error) {
        return error.what();
    }
}

template <class Choice>
CLI::Option* addChoice(CLI::App& program, const std::string& name, Choice& target,
                       const std::map<std::string, Choice>& choices, const std::string& description) {
    // `target` is held by reference and written during parsing, while the choices are copied
    // because the caller's map is a temporary. The membership check runs before this function, so
    // `at` finds its word.
    const auto choose = [&target, choices](const std::string& word) { target = choices.at(word); };
    return program.add_option_function<std::string>(name, choose, description)->check(CLI::IsMember(choices));
}

void declareSettings(CLI::App& program, Options& options) {
    constexpr const char* kGroup = "Settings, usually kept in the configuration file";
    Configuration& settings = options.configuration;
    program.add_flag("--debug", settings.debugEnabled, "Offer the debug controls and bug reports")->group(kGroup);
    addChoice(program, "--platform", options.platform,
              {{"android", PlatformKind::Android},
               {"ios", PlatformKind::IOS},
               {"editor", PlatformKind::Editor},
               {"macos", PlatformKind::MacOS},
               {"other", PlatformKind::Other}},
              "The kind of device to behave as (android)")
        ->group(kGroup);
    addChoice(program, "--network", options.reachability,
              {{"local", Reachability::LocalNetwork}, {"carrier", Reachability::CarrierData}},
              "On a carrier's network, matches send less (local)")
        ->group(kGroup);

    // Each row points at the string that its option fills, so a new text setting needs only a
    // field and a row here.
    const std::tuple<const char*, std::string*, const char*> texts[] = {
        {"--feedback-address", &settings.feedbackAddress, "Where the info screen's feedback mail goes"},
        {"--privacy-page", &settings.privacyPage, "The info screen's privacy link"},
        {"--first-social-page", &settings.firstSocialPage, "The info screen's first social link"},
        {"--second-social-page", &settings.secondSocialPage, "The info screen's second social link"},
        {"--rate-page", &settings.ratePage, "Where the rate prompt leads"},
        {"--tracker-address", &settings.trackerAddress, "The issue tracker that takes bug reports"},
        {"--tracker-project-key", &settings.trackerProjectKey, "The tracker's project for them"},
        {"--development-username", &settings.developmentUsername, "The account of the editor platform"},
        {"--development-password", &settings.developmentPassword, "Its password"},
        {"--ads-android-game-id", &settings.adsAndroidGameId, "The first advert network's id for this game"},
        {"--ads-ios-game-id", &settings.adsIosGameId, "The same on iOS"},
        {"--ads-sdk-key", &settings.adsSdkKey, "The second advert network's key"}};
    for (const auto& [name, value, description] : texts) program.add_option(name, *value, description)->group(kGroup);
}

}  // namespace

std::filesystem::path Options::profileFolder() const {
    // The server in this process uses the data folder itself, and a named one gets a folder under
    // "servers". Parsing throws on a malformed address, which the check on `--server` has already
    // refused for options that came through the parser.
    return server.empty() ? dataFolder : dataFolder / "servers" / wire::ServerAddress::parse(server).identity();
}

std::filesystem::path Options::assets() const {
    return assetsFolder.empty() ? Resources::locate() : assetsFolder;
}

void declareOptions(CLI::App& program, Options& options) {
    program.add_option("--server", options.server, "Play through the varlo-server that printed this address")
        ->type_name("ADDRESS")
        ->check(problemWithAddress);
    program.add_option("--data-dir", options.dataFolder, "Keep the profile and the log here")->type_name("DIR");
    program.add_option("--assets", options.assetsFolder, "Read the assets from here")->type_name("DIR");
    program
        .add_option_function<std::string>(
            "--size", [&options](const std::string& text) { options.size = parseSize(text); },
            "Of the picture (1280x720)")
        ->type_name("WxH");
    program.add_option("--scene", options.scene, "Open this scene instead of the home screen")->type_name("NAME");
    // Whether a seed was given is what counts, not its value: `--seed 0` repeats a run just as
    // `--seed 7` does.
    program.add_option("--seed", options.seed, "Repeat the random draws of an earlier run")->type_name("N");
    program.add_flag("--verbose", options.verbose, "Also write the log to the terminal");
    declareSettings(program, options);
    // An unknown key in the configuration file stops the start with an error. By default it would
    // be ignored, and a misspelt setting would go unnoticed.
    program.allow_config_extras(CLI::config_extras_mode::error);
}

std::optional<int> parseCommandLine(CLI::App& program, int count, char** arguments) {
    try {
        // A request for help also arrives as an exception, and its type derives from `ParseError`,
        // so it has to be caught first. `exit` then prints the help and returns 0. A bad size
        // reads "varlo: --size: expected WIDTHxHEIGHT, each 240 to 8192 (see --help)" and returns
        // 2.
        program.parse(count, arguments);
        return std::nullopt;
    } catch (const CLI::Success& request) {
        return program.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", program.get_name(), error.what());
        return 2;
    }
}

}  // namespace varlo::app
