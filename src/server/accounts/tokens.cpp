/*
 * Issues random tokens and later turns one back into its holder, finding it by digest, so the
 * table holds nothing that could be handed out again as a token.
 */
#include "server/accounts/tokens.h"

namespace varlo::server {
namespace {

constexpr int kMostPerHolder = 8;

std::chrono::seconds lifetimeOf(Tokens::Kind kind) {
    return kind == Tokens::Recovery ? std::chrono::hours{1} : std::chrono::days{30};
}

}  // namespace

std::string Tokens::issue(Kind kind, const std::string& holder) {
    std::string token = secrets_.token();
    const UtcTime expiry = clock_.utcNow() + lifetimeOf(kind);
    database_.run("INSERT OR REPLACE INTO tokens VALUES (?, ?, ?, ?)",
                  {digestOf(token), kind, holder, expiry.time_since_epoch().count()});
    // LIMIT -1 sets no limit, so all rows of this holder and kind past the newest 8 go: a ninth
    // login token ends the first one.
    database_.run(R"(DELETE FROM tokens WHERE rowid IN
                     (SELECT rowid FROM tokens WHERE holder = ? AND kind = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?))",
                  {holder, kind, kMostPerHolder});
    return token;
}

std::optional<std::string> Tokens::holderOf(Kind kind, const std::string& token) const {
    return database_.text("SELECT holder FROM tokens WHERE digest = ? AND kind = ? AND expires > ?",
                          {digestOf(token), kind, clock_.utcNow().time_since_epoch().count()});
}

std::optional<std::string> Tokens::spend(Kind kind, const std::string& token) {
    // Read first, since the delete takes the holder away with the row; an expired token's row goes
    // too.
    auto holder = holderOf(kind, token);
    database_.run("DELETE FROM tokens WHERE digest = ?", {digestOf(token)});
    return holder;
}

void Tokens::revokeAll(const std::string& holder) {
    database_.run("DELETE FROM tokens WHERE holder = ?", {holder});
}

}  // namespace varlo::server
