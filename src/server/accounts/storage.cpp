#include "server/accounts/storage.h"

#include "server/core/refusal.h"

namespace varlo::server {
namespace {

/// What a player with 200 friends stores at most is a third of it. Accounts cost nothing to make, so what each may
/// take is what bounds the database.
constexpr int64_t kMostStored = 64 << 10;

}  // namespace

void checkStorage(Database& database, const std::string& account) {
    require(database.number("SELECT bytes FROM stored WHERE account = ?", {account}) <= kMostStored,
            ServiceError::LimitExceeded, "The account stores too much; remove something first");
}

}  // namespace varlo::server
