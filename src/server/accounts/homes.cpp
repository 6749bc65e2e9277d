/*
 * Upserts one row per account and address with the time of its last login, and answers whether an
 * address was seen in the last thirty days.
 */
#include "server/accounts/homes.h"

namespace varlo::server {
namespace {

/// As long as a login lasts. A household's devices and the addresses that a phone moves between fit.
constexpr auto kMemory = std::chrono::days{30};
constexpr int kMostPerAccount = 8;

}  // namespace

void Homes::note(const std::string& account, const std::string& address) {
    database_.run("INSERT INTO homes VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET seen = excluded.seen",
                  {account, address, clock_.utcNow().time_since_epoch().count()});
    // Only a ninth address gets past this line; the delete then skips the eight seen last, newer
    // rows first on a tie, and drops the rest.
    if (database_.number("SELECT count(*) FROM homes WHERE account = ?", {account}) <= kMostPerAccount) return;
    database_.run(R"(DELETE FROM homes WHERE rowid IN
                     (SELECT rowid FROM homes WHERE account = ? ORDER BY seen DESC, rowid DESC LIMIT -1 OFFSET ?))",
                  {account, kMostPerAccount});
}

bool Homes::contains(const std::string& account, const std::string& address) const {
    // Rows are not deleted for their age, so the limit is applied here; one seen exactly thirty
    // days ago no longer counts.
    const UtcTime since = clock_.utcNow() - kMemory;
    return database_.number("SELECT count(*) FROM homes WHERE account = ? AND address = ? AND seen > ?",
                            {account, address, since.time_since_epoch().count()}) > 0;
}

}  // namespace varlo::server
