#pragma once

#include <chrono>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace CLI {
class App;
}

namespace varlo::bench {

/// Each adds its subcommand, which prints one figure a line.
void addPhysics(CLI::App& program);
void addServer(CLI::App& program);
void addBots(CLI::App& program);
void addFrame(CLI::App& program);
void addMemory(CLI::App& program);

inline void report(std::string_view name, std::integral auto value) {
    fmt::print("{} {}\n", name, value);
}

inline void report(std::string_view name, double value) {
    fmt::print("{} {:.2f}\n", name, value);
}

/// The value that `share` of the samples do not exceed; 0 when there are none.
double percentile(std::vector<double> samples, double share);

/// The most memory that a process has held; 0 is this one.
double peakResidentMegabytes(int processId = 0);

template <class Work>
double millisecondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>{std::chrono::steady_clock::now() - start}.count();
}

}  // namespace varlo::bench
