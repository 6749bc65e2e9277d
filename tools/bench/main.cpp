/*
 * Each benchmark registers its own subcommand, parsing runs the callback of the one that was
 * named, and an exception that escapes becomes a line on stderr with exit status 1.
 */
#include <CLI/CLI.hpp>

#include "app/options.h"
#include "bench/bench.h"

int main(int count, char** arguments) {
    using namespace varlo;
    CLI::App program{"Measures Varlo Zelkin, and prints one figure a line.", "varlo-bench"};
    program.require_subcommand(1);
    bench::addPhysics(program);
    bench::addMemory(program);
    bench::addBots(program);
    bench::addFrame(program);
    bench::addServer(program);
    try {
        return app::parseCommandLine(program, count, arguments).value_or(0);
    } catch (const std::exception& error) {
        fmt::print(stderr, "varlo-bench: {}\n", error.what());
        return 1;
    }
}
