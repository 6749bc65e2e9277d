/*
 * Passes each line through one spdlog logger to the sinks added so far: standard error, files,
 * listeners. The sink list is changed without a lock, so add sinks before other threads write.
 */
#include "engine/core/log.h"

#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace varlo {
namespace {

constexpr const char* kPattern = "%Y-%m-%d %H:%M:%S %v";

spdlog::level::level_enum toSpdlog(Log::Level level) {
    if (level == Log::Level::Error) return spdlog::level::err;
    return level == Log::Level::Warning ? spdlog::level::warn : spdlog::level::info;
}

Log::Level fromSpdlog(spdlog::level::level_enum level) {
    if (level == spdlog::level::err) return Log::Level::Error;
    return level == spdlog::level::warn ? Log::Level::Warning : Log::Level::Info;
}

class ListenerSink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    explicit ListenerSink(Log::Listener listener) : listener_(std::move(listener)) {}

private:
    // `base_sink` holds its mutex during this call, so the listener gets one line at a time and
    // must not write to the same log. It gets the bare text, without the time from `kPattern`, as
    // a view that is good only during the call.
    void sink_it_(const spdlog::details::log_msg& message) override {
        listener_(fromSpdlog(message.level), {message.payload.data(), message.payload.size()});
    }
    void flush_() override {}

    Log::Listener listener_;
};

}  // namespace

Log::Log() : logger_(std::make_shared<spdlog::logger>("varlo")) {
    // Info is the lowest level in use, so each line is flushed as it is written.
    logger_->flush_on(spdlog::level::info);
}

void Log::toConsole(Level least) {
    auto sink = std::make_shared<spdlog::sinks::stderr_sink_mt>();
    sink->set_pattern(kPattern);
    sink->set_level(toSpdlog(least));
    logger_->sinks().push_back(std::move(sink));
}

void Log::toFile(const std::filesystem::path& file) {
    constexpr size_t kFileBytes = 2 << 20;
    auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file.string(), kFileBytes, 1);
    sink->set_pattern(kPattern);
    logger_->sinks().push_back(std::move(sink));
}

void Log::listen(Listener listener) {
    logger_->sinks().push_back(std::make_shared<ListenerSink>(std::move(listener)));
}

void Log::write(Level level, std::string_view line) {
    // Passed as a view and not as a format, so braces in a line stay as they are.
    logger_->log(toSpdlog(level), spdlog::string_view_t{line.data(), line.size()});
}

}  // namespace varlo
