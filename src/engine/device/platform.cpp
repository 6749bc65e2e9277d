/*
 * Describes the machine, and handles reminders, links and the rating prompt. Reminders live as one
 * JSON list under a single settings key: each change reads the list, alters it and writes it back,
 * so `Notifications` holds no copy of its own. Links and the prompt go to callbacks set from
 * elsewhere, and are recorded even when no callback is set.
 */
#include "engine/device/platform.h"

#include <fstream>

#include <SDL.h>
#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <sys/utsname.h>

#include "engine/core/record.h"
#include "engine/device/settings_store.h"

namespace varlo::device {
namespace {

constexpr const char* kNotificationsKey = "device_notifications";

// The first matching line decides, so several cores give one name. A file that cannot be opened
// yields no lines and ends in "Unknown".
std::string processorName() {
    std::ifstream description{"/proc/cpuinfo"};
    for (std::string line; std::getline(description, line);) {
        const size_t colon = line.find(": ");
        if (line.starts_with("model name") && colon != std::string::npos) return line.substr(colon + 2);
    }
    return "Unknown";
}

// An entry whose due time does not parse is skipped, and so disappears from the settings at the
// next `store`.
std::vector<Notification> readNotifications(const Record& list) {
    std::vector<Notification> notifications;
    for (const Record& item : list.items())
        if (const auto due = parseSortable(item["due"].text()))
            notifications.push_back(
                {*due, item["title"].text(), item["text"].text(), item["id"].integer(), item["badge"].integer()});
    return notifications;
}

}  // namespace

DeviceInfo describeThisMachine() {
    utsname system{};
    uname(&system);
    return {.name = system.nodename,
            .model = system.machine,
            .type = "Desktop",
            .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
            .operatingSystemFamily = SDL_GetPlatform(),
            .processor = processorName(),
            .memoryMegabytes = SDL_GetSystemRAM(),
            .appVersion = VARLO_VERSION,
            .installer = "source"};
}

void Links::open(const std::string& url) {
    lastOpened_ = url;
    if (opener) opener(url);
}

// A request made before `initialise` is dropped, not kept for later.
void Notifications::schedule(const Notification& notification) {
    if (!initialised_) return;
    std::vector<Notification> all = scheduled();
    std::erase_if(all, [&](const Notification& each) { return each.id == notification.id; });
    all.push_back(notification);
    store(all);
}

void Notifications::cancelAll() {
    settings_.remove(kNotificationsKey);
}

// A missing key reads as an empty list, which is why `cancelAll` can simply remove it.
std::vector<Notification> Notifications::scheduled() const {
    return tryRead(settings_.getString(kNotificationsKey, "[]"), readNotifications)
        .value_or(std::vector<Notification>{});
}

// A reminder due exactly now counts as due. The shorter list is stored before the due ones are
// returned, so a second call does not hand them out again; when nothing is due, nothing is
// written.
std::vector<Notification> Notifications::takeDue() {
    std::vector<Notification> due;
    std::vector<Notification> later;
    for (Notification& each : scheduled()) (each.due <= clock_.localNow() ? due : later).push_back(std::move(each));
    if (!due.empty()) store(later);
    return due;
}

// The field names and the time format must match what `readNotifications` expects, or stored
// reminders are lost on reading.
void Notifications::store(const std::vector<Notification>& notifications) {
    auto list = nlohmann::json::array();
    for (const Notification& each : notifications)
        list.push_back({{"due", formatSortable(each.due)},
                        {"title", each.title},
                        {"text", each.text},
                        {"id", each.id},
                        {"badge", each.badge}});
    settings_.setString(kNotificationsKey, list.dump());
}

void RatePrompt::show() {
    ++timesShown_;
    if (presenter) presenter();
}

}  // namespace varlo::device
