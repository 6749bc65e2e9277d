#include "game/net/match_records.h"

#include <gmock/gmock.h>

#include "game/account/friends/social_friend.h"

namespace varlo::net {
namespace {

using testing::ElementsAre;

TEST(MatchRecords, AreWrittenInTheirOrderAndReadBack) {
    const std::string invite =
        MatchInviteJSON{"zoë", "A", "B", 1, "room", "pw", membersText({"x", "zoë"}), "Road"}.toJson();
    EXPECT_EQ(invite, R"({"sendername":"zoë","senderid":"A","receiverid":"B","matchType":1,"matchName":"room",)"
                      R"("matchPassword":"pw","matchMembers":"@x, @zoë","levelID":"Road"})");
    EXPECT_EQ(MatchInviteJSON::fromJson(invite).value().toJson(), invite);

    const std::string info = PrivateMatchInfoJSON{"room", "pw", "Moon", 0, {"A", "B"}, {"x", "y"}}.toJson();
    EXPECT_EQ(info, R"({"name":"room","password":"pw","levelid":"Moon","type":0,"playerids":["A","B"],)"
                    R"("playerNames":["x","y"]})");
    EXPECT_EQ(PrivateMatchInfoJSON::fromJson(info).value().toJson(), info);
}

TEST(MatchRecords, ThatAreMalformedOrNameNoCourseAreRefused) {
    for (const char* json : {"", "[]", "{}", R"({"levelid":"../Home","levelID":"../Home"})",
                             R"({"levelid":"Road","levelID":"Road","type":"1","matchType":"1"})"}) {
        EXPECT_FALSE(MatchInviteJSON::fromJson(json)) << json;
        EXPECT_FALSE(PrivateMatchInfoJSON::fromJson(json)) << json;
    }
}

TEST(MatchRecords, MembersAreMatchedToFriendsInTheOrderOfTheFriends) {
    const std::vector<std::string> members = splitMembers("@mary ann, @bob, @eve");
    EXPECT_THAT(members, ElementsAre("@maryann", "@bob", "@eve"));
    EXPECT_THAT(friendIdsAmong(members, {{"bob", "B"}, {"ev", "E"}, {"mary ann", "M"}}), ElementsAre("B", "M"));
}

}  // namespace
}  // namespace varlo::net
