#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/log.h"
#include "server/core/allowance.h"

namespace varlo::server {

/// The server's log, for what the clients of one address make it write: `kLines` lines at once, and then one more
/// every so often. What is left out is counted, and the count is written once that address may write again, so a
/// flood from one address costs the disk a few lines. The first sight of an address is always written; errors, which
/// are the server's own, go to the log itself and are never left out.
class AddressLog {
public:
    static constexpr Rate kLines{100, std::chrono::seconds{10}};

    AddressLog(Log& log, const Clock& clock) : log_(log), lines_(kLines, clock) {}

    template <class... Args>
    void info(const std::string& address, fmt::format_string<Args...> format, Args&&... args) {
        write(address, Log::Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    void warning(const std::string& address, fmt::format_string<Args...> format, Args&&... args) {
        write(address, Log::Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    /// Writes the counts of what was left out, for each address that may write again. To be called now and then.
    void sweep();

private:
    void write(const std::string& address, Log::Level level, std::string_view line);
    void writeLeftOut(const std::string& address, int64_t lines);

    Log& log_;
    Allowances lines_;
    /// Lines left out for each address since its last line.
    std::unordered_map<std::string, int64_t> leftOut_;
};

}  // namespace varlo::server
