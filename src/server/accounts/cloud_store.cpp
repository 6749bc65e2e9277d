#include "server/accounts/cloud_store.h"

#include <algorithm>
#include <charconv>

#include <nlohmann/json.hpp>

#include "server/accounts/storage.h"
#include "server/core/refusal.h"
#include "services/backend/display_names.h"

namespace varlo::server {
namespace {

using cloud::Path;
using nlohmann::ordered_json;

constexpr std::chrono::seconds kPassingLifetime = std::chrono::minutes{10};
constexpr size_t kLongestList = 8 << 10;
constexpr size_t kLongestInvitation = 1 << 10;
constexpr int kMostPerWriterInNode = 8;
constexpr int kMostPerInbox = 250;
constexpr int kMostPerWriter = 1000;

enum class Section { Requests, Answers, Invitations, OnlineNotices, Confirmed };

Section sectionOf(const Path& path) {
    if (path.section == cloud::kFriendRequests) return Section::Requests;
    if (path.section == cloud::kAcceptRequest || path.section == cloud::kFriendRejections) return Section::Answers;
    if (path.section == cloud::kNotificationsQueue) return Section::Invitations;
    if (path.section == cloud::kConfirmedFriends) return Section::Confirmed;
    require(path.section == cloud::kIsOnlineQueue && path.owner.empty(), ServiceError::NotAuthorized,
            "There is no such node");
    return Section::OnlineNotices;
}

/// Its depth is bounded because writing it out again recurses.
ordered_json parseObject(const std::string& text, size_t longest) {
    require(text.size() <= longest, ServiceError::LimitExceeded, "The record is too long");
    const auto shallow = [](int depth, ordered_json::parse_event_t, ordered_json&) {
        require(depth <= 2, ServiceError::InvalidParams, "The record is nested too deeply");
        return true;
    };
    ordered_json record = ordered_json::parse(text, shallow, false);
    require(record.is_object(), ServiceError::InvalidParams, "The record is not a JSON object");
    return record;
}

/// Keys are ids written in hexadecimal; the empty one comes before them all. Nothing for a text that is not a key.
std::optional<int64_t> idOf(const std::string& key) {
    constexpr size_t kDigits = 16;
    int64_t id = 0;
    if (key.empty()) return id;
    const char* end = key.data() + key.size();
    const auto [stop, error] = std::from_chars(key.data(), end, id, 16);
    const bool isKey = key.size() == kDigits && error == std::errc{} && stop == end && id >= 0 &&
                       std::ranges::none_of(key, [](char c) { return c >= 'A' && c <= 'Z'; });
    return isKey ? std::optional{id} : std::nullopt;
}

void requireOwnName(bool holds) {
    require(holds, ServiceError::NotAuthorized, "A player writes only under their own name");
}

/// A wrong id is refused. A wrong display name is corrected, since it may have changed on another device.
std::string signedValue(const Account& writer, const Path& path, const std::string& value) {
    const Section section = sectionOf(path);
    require(section != Section::Confirmed, ServiceError::NotAuthorized, "That node has no children");
    if (section == Section::Requests) {
        requireOwnName(value.starts_with(writer.id + ","));
        return writer.id + "," + writer.displayName;
    }
    if (section == Section::Answers) {
        requireOwnName(value == writer.id);
        return value;
    }
    ordered_json record = parseObject(value, section == Section::Invitations ? kLongestInvitation : kLongestList);
    if (section == Section::Invitations)
        requireOwnName(record["senderid"] == writer.id && record["receiverid"] == path.owner);
    record["sendername"] = writer.displayName;
    return record.dump();
}

}  // namespace

cloud::Snapshot CloudStore::read(const std::string& player, const Path& path) const {
    if (sectionOf(path) != Section::Confirmed) return {.children = children(player, path, "")};
    return {database_.text("SELECT value FROM cloud_values WHERE section = ? AND owner = ?", {path.section, path.owner})
                .value_or("")};
}

std::vector<cloud::Child> CloudStore::childrenAfter(const std::string& player, const Path& path,
                                                    const std::string& key) const {
    require(sectionOf(path) != Section::Confirmed && path.owner == player, ServiceError::NotAuthorized,
            "A player listens only to their own inbox");
    return children(player, path, key);
}

std::vector<cloud::Child> CloudStore::children(const std::string& player, const Path& path,
                                               const std::string& after) const {
    const auto afterId = idOf(after);
    require(afterId.has_value(), ServiceError::InvalidParams, "That is not a key");
    // Anyone but the owner sees only their own entries, and the index finds those without visiting the others: the
    // shared node of online notices holds everybody's.
    const auto rows =
        path.owner == player
            ? database_.rows(R"(SELECT key, value FROM cloud_children WHERE section = ? AND owner = ? AND id > ?
                                AND (expires ISNULL OR expires > ?) ORDER BY id)",
                             {path.section, path.owner, *afterId, now()})
            : database_.rows(R"(SELECT key, value FROM cloud_children WHERE section = ? AND owner = ? AND writer = ?
                                AND id > ? AND (expires ISNULL OR expires > ?) ORDER BY id)",
                             {path.section, path.owner, player, *afterId, now()});
    std::vector<cloud::Child> all;
    for (const auto& row : rows) all.push_back({row[0], row[1]});
    return all;
}

void CloudStore::set(const std::string& player, const Path& path, const std::string& value) {
    require(sectionOf(path) == Section::Confirmed && path.owner == player, ServiceError::NotAuthorized,
            "A player writes only their own list");
    parseObject(value, kLongestList);
    database_.transaction([&] {
        storing(database_, player, [&] {
            database_.run("INSERT OR REPLACE INTO cloud_values VALUES (?, ?, ?)", {path.section, path.owner, value});
        });
    });
}

cloud::Child CloudStore::push(const std::string& player, const std::string& origin, const Path& path,
                              const std::string& value) {
    const std::string stored = signedValue(directory_.get(player), path, value);
    const Section section = sectionOf(path);
    if (section == Section::Invitations) checkInvitation(player, path.owner, stored);
    const bool passing = section == Section::Invitations || section == Section::OnlineNotices;
    std::string key;
    database_.transaction([&] {
        storing(database_, player, [&] {
            // The newest of a writer's entries in one node are the ones that matter.
            database_.run(R"(DELETE FROM cloud_children WHERE id IN (SELECT id FROM cloud_children
                             WHERE section = ? AND owner = ? AND writer = ? ORDER BY id DESC LIMIT -1 OFFSET ?))",
                          {path.section, path.owner, player, kMostPerWriterInNode - 1});
            if (section != Section::OnlineNotices) makeRoomFor(player, path);
            database_.run(
                R"(INSERT INTO cloud_children (section, owner, writer, value, expires, origin)
                             VALUES (?, ?, ?, ?, nullif(?, 0), ?))",
                {path.section, path.owner, player, stored, passing ? now() + kPassingLifetime.count() : 0, origin});
            key = database_.text("SELECT key FROM cloud_children WHERE id = last_insert_rowid()").value();
        });
    });
    return {key, stored};
}

void CloudStore::makeRoomFor(const std::string& writer, const Path& path) {
    require(directory_.get(path.owner).id == path.owner, ServiceError::AccountNotFound, "There is no such player");
    const int64_t written = database_.number("SELECT count(*) FROM cloud_children WHERE writer = ?", {writer});
    require(written < kMostPerWriter, ServiceError::LimitExceeded, "Too many entries");
    const int64_t inInbox = database_.number("SELECT count(*) FROM cloud_children WHERE section = ? AND owner = ?",
                                             {path.section, path.owner});
    // A full inbox still takes an entry. The oldest from the origin that has the most there makes way for it, so that
    // strangers who ask over and over, or accounts made for the purpose on one device or network, cannot keep out the
    // one request of a friend. An entry from before origins were kept has none, and counts as its writer's own: else
    // all of them would count as one place, the one with the most.
    for (int64_t over = inInbox - kMostPerInbox + 1; over > 0; --over)
        database_.run(R"(DELETE FROM cloud_children WHERE id = (SELECT min(id) FROM cloud_children
                         WHERE section = ?1 AND owner = ?2 AND iif(origin = '', 'writer ' || writer, origin) = (
                             SELECT iif(origin = '', 'writer ' || writer, origin) AS place FROM cloud_children
                             WHERE section = ?1 AND owner = ?2 GROUP BY place ORDER BY count(*) DESC, min(id) LIMIT 1)))",
                      {path.section, path.owner});
}

/// The game invites only friends, and shows the members of the match to the one invited.
void CloudStore::checkInvitation(const std::string& writer, const std::string& receiver,
                                 const std::string& value) const {
    require(profiles_.hasFriend(receiver, writer), ServiceError::NotFriends,
            "Only a player who has you as a friend can be invited");
    const auto members = ordered_json::parse(value).value("matchMembers", ordered_json(""));
    require(members.is_string(), ServiceError::InvalidParams, "The members are not a text");
    const auto known = [this](std::string_view name) {
        return directory_.find(backend::Identifier::DisplayName, std::string{name}).has_value();
    };
    if (const auto fault = backend::membersFault(members.get<std::string>(), known))
        throw Refusal{ServiceError::InvalidParams, "The match's players are not named as players are: " + *fault};
}

void CloudStore::removeChild(const std::string& player, const Path& path, const std::string& key) {
    // Found by its id, since the shared node of online notices holds everybody's.
    const auto id = idOf(key);
    if (!id) return;
    database_.run("DELETE FROM cloud_children WHERE id = ? AND section = ? AND owner = ? AND ? IN (owner, writer)",
                  {*id, path.section, path.owner, player});
}

void CloudStore::remove(const std::string& player, const Path& path) {
    require(path.owner == player, ServiceError::NotAuthorized, "A player removes only their own nodes");
    database_.run("DELETE FROM cloud_children WHERE section = ? AND owner = ?", {path.section, path.owner});
    database_.run("DELETE FROM cloud_values WHERE section = ? AND owner = ?", {path.section, path.owner});
}

void CloudStore::removeExpired() {
    database_.run("DELETE FROM cloud_children WHERE expires <= ?", {now()});
}

}  // namespace varlo::server
