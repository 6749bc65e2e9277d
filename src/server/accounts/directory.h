#pragma once

#include "server/core/database.h"
#include "server/core/secrets.h"
#include "services/backend/records.h"

namespace varlo::server {

struct Account {
    std::string id;
    std::string displayName;
    std::string email;
    std::string passwordHash;
    std::string socialId;
};

struct SocialUser {
    std::string id;
    std::string passwordHash;
};

/// These refuse what is not acceptable.
void checkName(const std::string& name);
void checkEmail(const std::string& email);
void checkPassword(const std::string& password);

/// Who there is, and the names, devices and social accounts that lead to each.
class Directory {
public:
    Directory(Database& database, Secrets& secrets);

    /// The case of ASCII letters does not matter.
    std::optional<Account> find(backend::Identifier by, const std::string& value) const;
    /// Refuses when there is none.
    Account get(backend::Identifier by, const std::string& value) const;
    Account get(const std::string& id) const { return get(backend::Identifier::PlayerId, id); }
    /// Refuses a name that breaks the rules of display names, or that looks like another's, whatever the letters that
    /// it is written with.
    void rename(const std::string& account, const std::string& name);

    std::optional<std::string> accountOfDevice(backend::DeviceKind kind, const std::string& deviceId) const;
    std::string createAccount(backend::DeviceKind kind, const std::string& deviceId);
    /// Also takes the device back from a password reset.
    void linkDevice(const std::string& account, backend::DeviceKind kind, const std::string& deviceId, bool force);
    /// For a password reset: whoever held the account until then may have linked their own device or social account,
    /// so every link goes, and the devices are remembered until each is linked again.
    void unlinkAll(const std::string& account);
    /// The account that a password reset took this device from, while the device is not linked again.
    std::optional<std::string> accountUnlinkedFrom(backend::DeviceKind kind, const std::string& deviceId) const;

    /// Refuses credentials that `addCredentials` would refuse.
    void checkCredentials(const std::string& account, const std::string& username, const std::string& email) const;
    void addCredentials(const std::string& account, const std::string& username, const std::string& email,
                        const std::string& passwordHash);
    void setPasswordHash(const std::string& account, const std::string& passwordHash);

    std::optional<SocialUser> findSocialUser(const std::string& name) const;
    std::string createSocialUser(const std::string& name, const std::string& passwordHash);
    std::optional<std::string> accountOfSocialUser(const std::string& socialId) const;
    void linkSocial(const std::string& account, const std::string& socialId, bool force);
    void unlinkSocial(const std::string& account);

private:
    Database& database_;
    Secrets& secrets_;
};

}  // namespace varlo::server
