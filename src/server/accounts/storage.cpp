#include "server/accounts/storage.h"

#include <algorithm>

#include "server/core/refusal.h"

namespace varlo::server {
namespace {

/// What a player with 200 friends stores at most is a third of it. Accounts cost nothing to make, so what each may
/// take is what bounds the database.
constexpr int64_t kMostStored = 64 << 10;

}  // namespace

void storing(Database& database, const std::string& account, const std::function<void()>& write) {
    const auto bytes = [&] { return database.number("SELECT bytes FROM stored WHERE account = ?", {account}); };
    const int64_t before = bytes();
    write();
    const int64_t after = bytes();
    require(after <= std::max(before, kMostStored), ServiceError::LimitExceeded,
            "The account stores too much; remove something first");
}

}  // namespace varlo::server
