#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace varlo::shell {

struct BugSnapUserData {
    std::string username;
    std::string password;

    friend bool operator==(const BugSnapUserData&, const BugSnapUserData&) = default;
};

/// Keeps the tracker login in the device's credential store. On waking it moves there a login that an earlier version
/// left in a plain file, which it deletes once the store holds it; a file that it cannot read it deletes at once.
class BugSnapData final : public Component {
public:
    /// Empty when none is stored.
    BugSnapUserData retrieveData() const;
    /// True when the login will outlive this run.
    bool saveGameState(const BugSnapUserData& login) const;
    /// From the JSON of a login; false when it is not one.
    bool saveGameState(std::string_view json) const;
    bool stateFileExists() const;

private:
    void awake() override;
};

/// The login in the bytes of that old file; nothing when they hold anything but exactly that one record.
std::optional<BugSnapUserData> readLegacyLogin(std::string_view bytes);

}  // namespace varlo::shell
