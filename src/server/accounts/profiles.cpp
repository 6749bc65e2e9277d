/*
 * Keeps each account's key-value data and its list of friends in the database. Reads of user data
 * are filtered by who is asking, and writes are held to limits on the number and the size of keys.
 * Friendship goes one way: a row says that one account calls another a friend, and nothing is
 * written for the other. Whatever breaks a rule is refused by throwing.
 */
#include "server/accounts/profiles.h"

#include <algorithm>

#include "engine/core/record.h"
#include "server/accounts/storage.h"
#include "server/core/refusal.h"

namespace varlo::server {
namespace {

constexpr size_t kLongestKey = 64;
// Both lengths are in bytes, not characters.
constexpr size_t kLongestValue = 2048;
constexpr int kMostKeys = 16;
constexpr int kMostFriends = 200;

/// It holds a room's password, so though it is public it goes only to the players that it names.
constexpr std::string_view kActiveGame = "active_game";

// A value that cannot be read as a record with a list of ids names nobody, so it stays hidden from
// other players.
bool namesPlayer(const std::string& activeGame, const std::string& player) {
    const auto ids =
        tryRead(activeGame, [](const Record& game) { return game["playerids"].as<std::vector<std::string>>(); });
    return ids && std::ranges::count(*ids, player) > 0;
}

}  // namespace

backend::UserData Profiles::userData(const std::string& account, const std::string& reader) const {
    backend::UserData data;
    // Owners get all their rows, private ones included, because `?1 = ?2` holds for them. Others
    // get the public rows, less an active game that does not name them.
    for (const auto& row : database_.rows("SELECT key, value FROM user_data WHERE account = ?1 AND (public OR ?1 = ?2)",
                                          {account, reader}))
        if (account == reader || row[0] != kActiveGame || namesPlayer(row[1], reader)) data[row[0]] = row[1];
    return data;
}

void Profiles::update(const std::string& account, const backend::UserDataUpdate& update) {
    // Nobody has more keys than that to write or remove, and each costs the database a statement.
    require(std::max(std::ssize(update.write), std::ssize(update.remove)) <= kMostKeys, ServiceError::LimitExceeded,
            "Too many keys");
    // The removals, the writes and the final count stand or fall together, so a refusal halfway
    // leaves the data as it was.
    database_.transaction([&] {
        storing(database_, account, [&] {
            // Removing comes first, so a key that is in both lists ends up written.
            for (const std::string& key : update.remove)
                database_.run("DELETE FROM user_data WHERE account = ? AND key = ?", {account, key});
            for (const auto& [key, value] : update.write) {
                require(key.size() <= kLongestKey && value.size() <= kLongestValue, ServiceError::LimitExceeded,
                        "A key or its value is too long");
                // Replacing a row also replaces its visibility: the one flag applies to each key
                // written now, while keys not mentioned keep theirs.
                database_.run("INSERT OR REPLACE INTO user_data VALUES (?, ?, ?, ?)",
                              {account, key, value, update.isPublic ? 1 : 0});
            }
        });
        // Counted last, so that a full account can swap keys: from 16, removing 4 and writing 4
        // new ones gives 16 and passes.
        require(database_.number("SELECT count(*) FROM user_data WHERE account = ?", {account}) <= kMostKeys,
                ServiceError::LimitExceeded, "Too many keys");
    });
}

std::vector<backend::Friend> Profiles::friendsOf(const std::string& account) const {
    std::vector<backend::Friend> friends;
    // The join takes the current display name from the account, so a rename shows up here without
    // touching this table.
    for (const auto& row : database_.rows("SELECT id, display_name FROM friends JOIN accounts ON id = friend WHERE "
                                          "account = ? ORDER BY friends.rowid",
                                          {account}))
        friends.push_back({row[0], row[1]});
    return friends;
}

bool Profiles::hasFriend(const std::string& account, const std::string& other) const {
    return database_.number("SELECT 1 FROM friends WHERE account = ? AND friend = ?", {account, other}) == 1;
}

void Profiles::addFriend(const std::string& account, const std::string& other) {
    require(account != other, ServiceError::InvalidParams, "That is yourself");
    // Checked before the limit, so that adding a friend again to a full list is answered with
    // `AlreadyFriends`.
    require(!hasFriend(account, other), ServiceError::AlreadyFriends, "Already a friend");
    require(database_.number("SELECT count(*) FROM friends WHERE account = ?", {account}) < kMostFriends,
            ServiceError::LimitExceeded, "The friends list is full");
    database_.run("INSERT INTO friends VALUES (?, ?)", {account, other});
}

void Profiles::removeFriend(const std::string& account, const std::string& other) {
    const int changed = database_.run("DELETE FROM friends WHERE account = ? AND friend = ?", {account, other});
    // The number of deleted rows tells whether there was such a friend, which saves a lookup
    // beforehand.
    require(changed == 1, ServiceError::NotFriends, "Not a friend");
}

}  // namespace varlo::server
