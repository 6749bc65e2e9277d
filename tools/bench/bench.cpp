/*
 * Works out the two figures that need more than a stopwatch: a percentile and a process's peak
 * memory.
 */
#include "bench/bench.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace varlo::bench {

double percentile(std::vector<double> samples, double share) {
    if (samples.empty()) return 0;
    // Rounds to a real sample, without interpolation: the median of four is at lround(1.5) = 2,
    // the third smallest.
    const auto at = samples.begin() + std::lround(share * static_cast<double>(samples.size() - 1));
    std::ranges::nth_element(samples, at);
    return *at;
}

double peakResidentMegabytes(int processId) {
    std::ifstream status{processId == 0 ? "/proc/self/status" : fmt::format("/proc/{}/status", processId)};
    double kilobytes = 0;
    for (std::string word; status >> word;)
        if (word == "VmHWM:") status >> kilobytes;
    return kilobytes / 1024;
}

}  // namespace varlo::bench
