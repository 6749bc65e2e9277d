#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace varlo {

class Clock;

struct AnalyticsEvent {
    using Parameters = std::map<std::string, std::variant<int, std::string>>;

    std::string name;
    Parameters parameters;
};

/// Notes what players do, as lines of JSON in a local file. Nothing is ever sent anywhere.
class Analytics {
public:
    /// Without a `file`, events reach only the listener.
    explicit Analytics(const Clock& clock, std::filesystem::path file = {}) : clock_(clock), file_(std::move(file)) {}

    void send(std::string name, AnalyticsEvent::Parameters parameters = {});

    std::function<void(const AnalyticsEvent&)> listener;

private:
    const Clock& clock_;
    std::filesystem::path file_;
};

}  // namespace varlo
