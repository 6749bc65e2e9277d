#pragma once

#include "server/core/database.h"
#include "services/backend/records.h"

namespace varlo::server {

/// What players keep about themselves: user data, and whom they call friends.
class Profiles {
public:
    explicit Profiles(Database& database) : database_(database) {}

    /// As much of it as `reader` may see.
    backend::UserData userData(const std::string& account, const std::string& reader) const;
    void update(const std::string& account, const backend::UserDataUpdate& update);

    std::vector<backend::Friend> friendsOf(const std::string& account) const;
    bool hasFriend(const std::string& account, const std::string& other) const;
    void addFriend(const std::string& account, const std::string& other);
    void removeFriend(const std::string& account, const std::string& other);

private:
    Database& database_;
};

}  // namespace varlo::server
