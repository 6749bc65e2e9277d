/*
 * Reads the command line, runs one script against a fresh driver, and turns any standard exception
 * into a message on stderr and exit status 1.
 */
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "drive/script.h"

int main(int count, char** arguments) {
    using namespace varlo;
    app::Options options;
    bool window = false;
    std::string scriptName;
    CLI::App program{"Plays Varlo Zelkin from a script, through touches alone.", "varlo-drive"};
    program.add_option("script", scriptName, "The script's file, or - for standard input")->required();
    program.add_flag("--window", window, "Watch it, in real time");
    app::declareOptions(program, options);
    program.footer(drive::describeCommands());
    // A code comes back when the program is to end here, before any driver is made.
    if (const auto code = app::parseCommandLine(program, count, arguments)) return *code;

    try {
        std::ifstream file;
        if (scriptName != "-") file.open(scriptName);
        if (scriptName != "-" && !file) throw drive::Failure("cannot read " + scriptName);
        // With no folder given, the driver uses a temporary one, where saved logs would be of no
        // use afterwards.
        const bool keepsFolder = !options.dataFolder.empty();
        drive::Driver driver{options, window ? drive::Driver::Window::Shown : drive::Driver::Window::None};
        // The logs have to be saved in this inner block: by the time the outer handler runs,
        // unwinding has destroyed the driver.
        try {
            drive::runScript(driver, file.is_open() ? file : std::cin, std::cout);
        } catch (const std::exception&) {
            // What led up to it, for whoever looks into it.
            if (keepsFolder) driver.saveLogs();
            throw;
        }
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "varlo-drive: {}\n", error.what());
        return 1;
    }
}
