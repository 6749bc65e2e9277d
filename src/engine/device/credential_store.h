#pragma once

#include <map>
#include <optional>
#include <string>

namespace varlo::device {

/// Small secret records, kept in the user's keyring. Where there is none they are remembered for this run only, and
/// never written to a file.
class CredentialStore {
public:
    enum class Keyring { Use, Skip };

    explicit CredentialStore(Keyring keyring) : keyring_(keyring) {}

    std::optional<std::string> read(const std::string& name);
    /// True when the record will outlive this run.
    bool replace(const std::string& name, const std::string& secret);

private:
    Keyring keyring_;
    std::map<std::string, std::optional<std::string>> known_;
};

}  // namespace varlo::device
