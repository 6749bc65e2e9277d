#pragma once

#include "engine/core/clock.h"
#include "server/core/database.h"

namespace varlo::server {

/// The addresses where each account has logged in lately. Each account keeps its own few newest, so that no one's
/// logins elsewhere make another's be forgotten.
class Homes {
public:
    Homes(Database& database, const Clock& clock) : database_(database), clock_(clock) {}

    void note(const std::string& account, const std::string& address);
    bool contains(const std::string& account, const std::string& address) const;

private:
    Database& database_;
    const Clock& clock_;
};

}  // namespace varlo::server
