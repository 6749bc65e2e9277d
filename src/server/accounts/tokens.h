#pragma once

#include "engine/core/clock.h"
#include "server/core/database.h"
#include "server/core/secrets.h"

namespace varlo::server {

/// Random texts that prove something for a while. Only their digests are stored, and only a holder's newest few.
class Tokens {
public:
    enum Kind : int64_t { Login, Social, Recovery };

    Tokens(Database& database, Secrets& secrets, const Clock& clock)
        : database_(database), secrets_(secrets), clock_(clock) {}

    std::string issue(Kind kind, const std::string& holder);
    /// Nothing for one that is unknown, revoked or expired.
    std::optional<std::string> holderOf(Kind kind, const std::string& token) const;
    /// The holder of a token that works once, which it no longer does.
    std::optional<std::string> spend(Kind kind, const std::string& token);
    void revokeAll(const std::string& holder);

private:
    Database& database_;
    Secrets& secrets_;
    const Clock& clock_;
};

}  // namespace varlo::server
