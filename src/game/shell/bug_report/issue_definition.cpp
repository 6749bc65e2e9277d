/*
 * Puts a bug report into the JSON that Jira takes for a new issue, and supplies the device details
 * that go into it. The two free functions describe the device; their results become part of the
 * fields that toJson writes out.
 */
#include "game/shell/bug_report/issue_definition.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/device/platform.h"

namespace varlo::shell {

std::string GetSystemInfo(const device::DeviceInfo& device) {
    // The arguments follow the order of the labels, so a new line needs its value at the same
    // place.
    return fmt::format(
        "System Info:\nApp Version: {}\nApp Installed from: {}\nDevice Model: {}\nDevice Name: {}\nDevice Type: {}\n"
        "Operating System: {}\nOperating System Family: {}\nSystem Memory Size: {}\n",
        device.appVersion, device.installer, device.model, device.name, device.type, device.operatingSystem,
        device.operatingSystemFamily, device.memoryMegabytes);
}

std::string GetBugComponentType(const device::DeviceInfo& device) {
    using enum device::PlatformKind;
    if (device.platform == IOS) return "iOS";
    if (device.platform == Android) return "Android";
    return device.platform == MacOS ? "Mac OS X" : "";
}

std::string IssueDefinition::toJson() const {
    constexpr int kBugIssueType = 1;
    nlohmann::ordered_json issue;
    // ordered_json keeps its members in a vector, so adding another key to issue could move this
    // one and leave the reference dangling.
    nlohmann::ordered_json& fields = issue["fields"];
    fields["project"]["key"] = projectKey;
    // Index 0 on an empty value makes an array: "components":[{"name":"iOS"}].
    fields["components"][0]["name"] = component;
    fields["summary"] = summary;
    fields["description"] = description;
    fields["issuetype"]["id"] = kBugIssueType;
    fields["labels"][0] = "_unreviewed";
    // Typed text may hold invalid UTF-8, which is replaced here instead of making dump throw.
    return issue.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace varlo::shell
