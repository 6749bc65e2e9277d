#pragma once

#include <string>

namespace varlo::device {
struct DeviceInfo;
}

namespace varlo::shell {

std::string GetSystemInfo(const device::DeviceInfo& device);
std::string GetBugComponentType(const device::DeviceInfo& device);

/// A new issue, as the tracker takes it.
struct IssueDefinition {
    std::string toJson() const;

    std::string projectKey;
    std::string component;
    std::string summary;
    std::string description;
};

}  // namespace varlo::shell
