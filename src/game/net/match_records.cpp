/*
 * Writes invitations and private match records as JSON, reads them back, and turns lists of
 * display names into one text and back again. Both readers take their course through `courseOf`,
 * so an unknown course rejects the whole record, while other absent fields fall back to defaults.
 * Names parted by `splitMembers` can go on to `friendIdsAmong`, which finds the backend ids.
 */
#include "game/net/match_records.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/record.h"
#include "engine/core/text.h"
#include "game/account/friends/social_friend.h"
#include "game/match/records/level_info.h"

namespace varlo::net {
namespace {

using Texts = std::vector<std::string>;

// A display name may hold bytes that are not valid UTF-8. The replace handler writes a substitute
// character for them, where the library's default would throw. The indent of -1 keeps the text on
// one line.
std::string write(const nlohmann::ordered_json& record) {
    return record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// An absent key gives an empty text and does not fail the record.
std::string textOf(const Record& record, std::string_view key) {
    return record.get<std::string>(key, {});
}

/// The id goes on to name a scene.
std::string courseOf(const Record& id) {
    if (!match::LevelInfo::isCourse(id.text())) id.fail("is not a course");
    return id.text();
}

}  // namespace

std::string MatchInviteJSON::toJson() const {
    return write({{"sendername", sendername},
                  {"senderid", senderid},
                  {"receiverid", receiverid},
                  {"matchType", matchType},
                  {"matchName", matchName},
                  {"matchPassword", matchPassword},
                  {"matchMembers", matchMembers},
                  {"levelID", levelID}});
}

std::optional<MatchInviteJSON> MatchInviteJSON::fromJson(std::string_view json) {
    return tryRead(json, [](const Record& record) {
        return MatchInviteJSON{.sendername = textOf(record, "sendername"),
                               .senderid = textOf(record, "senderid"),
                               .receiverid = textOf(record, "receiverid"),
                               .matchType = record.get("matchType", kOneOnOneMatch),
                               .matchName = textOf(record, "matchName"),
                               .matchPassword = textOf(record, "matchPassword"),
                               .matchMembers = textOf(record, "matchMembers"),
                               .levelID = courseOf(record["levelID"])};
    });
}

std::string PrivateMatchInfoJSON::toJson() const {
    return write({{"name", name},
                  {"password", password},
                  {"levelid", levelid},
                  {"type", type},
                  {"playerids", playerids},
                  {"playerNames", playerNames}});
}

std::optional<PrivateMatchInfoJSON> PrivateMatchInfoJSON::fromJson(std::string_view json) {
    return tryRead(json, [](const Record& record) {
        return PrivateMatchInfoJSON{.name = textOf(record, "name"),
                                    .password = textOf(record, "password"),
                                    .levelid = courseOf(record["levelid"]),
                                    .type = record.get("type", kOneOnOneMatch),
                                    .playerids = record.get<Texts>("playerids", {}),
                                    .playerNames = record.get<Texts>("playerNames", {})};
    });
}

std::string membersText(const Texts& names) {
    // `join` writes only between names, so the first mark is added here. One name gives "@ann",
    // and no names give an empty text, not a lone mark.
    return names.empty() ? "" : "@" + join(names, ", @");
}

Texts splitMembers(std::string_view members) {
    // Display names may hold commas and blanks, so only a separator followed by the next member's mark parts two.
    constexpr std::string_view kMark = "@";
    // For "@ann, b, @cy" the first mark is dropped, leaving "ann, b, @cy". The separator is found
    // at 6, which yields "ann, b"; the search resumes at 9, and the rest is "cy". The comma inside
    // the first name survives.
    constexpr std::string_view kBetween = ", @";
    Texts names;
    // Without this return the last step would add one empty name for an empty text.
    if (members.empty()) return names;
    if (members.starts_with(kMark)) members.remove_prefix(kMark.size());
    size_t start = 0;
    for (size_t at = members.find(kBetween); at != std::string_view::npos; at = members.find(kBetween, start)) {
        names.emplace_back(members.substr(start, at - start));
        start = at + kBetween.size();
    }
    // No separator follows the last name, so it is added after the loop; a single name comes only
    // from here.
    names.emplace_back(members.substr(start));
    return names;
}

Texts friendIdsAmong(const Texts& members, const std::vector<account::SocialFriend>& friends) {
    Texts ids;
    for (const account::SocialFriend& each : friends) {
        const std::string& name = each.titleDisplayName;
        // Names are compared exactly. A member who is no friend adds nothing, so the result does
        // not line up with `members` by index. Friends who share a display name all add their ids,
        // and a name listed twice still adds each friend once.
        if (std::ranges::count(members, name) > 0) ids.push_back(each.playFabID);
    }
    return ids;
}

}  // namespace varlo::net
