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
    virtual ~CredentialStore() = default;

    std::optional<std::string> read(const std::string& name);
    /// True when the record will outlive this run.
    bool replace(const std::string& name, const std::string& secret);

protected:
    /// The keyring itself, which a test may stand in for.
    virtual std::optional<std::string> lookUp(const std::string& name);
    /// True once the keyring holds it.
    virtual bool keep(const std::string& name, const std::string& secret);

private:
    Keyring keyring_;
    std::map<std::string, std::optional<std::string>> known_;
};

}  // namespace varlo::device
