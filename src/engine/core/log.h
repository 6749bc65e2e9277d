#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include <fmt/core.h>

namespace spdlog {
class logger;
}

namespace varlo {

/// The log of one device or one server. It writes nowhere until it is given somewhere to write. Safe on any thread
/// once it is set up.
class Log {
public:
    enum class Level { Info, Warning, Error };
    using Listener = std::function<void(Level, std::string_view)>;

    Log();

    /// Also writes to standard error, from `least` up.
    void toConsole(Level least = Level::Info);
    /// Also writes to a file that is rotated as it grows.
    void toFile(const std::filesystem::path& file);
    /// Also hands every line to `listener`, on the thread that wrote it.
    void listen(Listener listener);

    void write(Level level, std::string_view line);

    template <class... Args>
    void info(fmt::format_string<Args...> format, Args&&... args) {
        write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    void warning(fmt::format_string<Args...> format, Args&&... args) {
        write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    void error(fmt::format_string<Args...> format, Args&&... args) {
        write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
    }

private:
    std::shared_ptr<spdlog::logger> logger_;
};

}  // namespace varlo
