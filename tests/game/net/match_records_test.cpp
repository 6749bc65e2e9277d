/*
 * Checks the JSON texts for invitations and private matches, and the line of member names that an
 * invitation carries. Good records come back as the same text and malformed ones give no value.
 * The member line is split into names again, which are then matched with friends.
 */
#include "game/net/match_records.h"

#include <gmock/gmock.h>

#include "game/account/friends/social_friend.h"

namespace varlo::net {
namespace {

using testing::ElementsAre;

TEST(MatchRecords, AreWrittenInTheirOrderAndReadBack) {
    const std::string invite =
        MatchInviteJSON{"zoë", "A", "B", 1, "room", "pw", membersText({"x", "zoë"}), "Road"}.toJson();
    // The whole text is compared, so the order and spelling of the keys are fixed, down to levelID
    // here and levelid in the other record.
    EXPECT_EQ(invite, R"({"sendername":"zoë","senderid":"A","receiverid":"B","matchType":1,"matchName":"room",)"
                      R"("matchPassword":"pw","matchMembers":"@x, @zoë","levelID":"Road"})");
    EXPECT_EQ(MatchInviteJSON::fromJson(invite).value().toJson(), invite);

    const std::string info = PrivateMatchInfoJSON{"room", "pw", "Moon", 0, {"A", "B"}, {"x", "y"}}.toJson();
    EXPECT_EQ(info, R"({"name":"room","password":"pw","levelid":"Moon","type":0,"playerids":["A","B"],)"
                    R"("playerNames":["x","y"]})");
    EXPECT_EQ(PrivateMatchInfoJSON::fromJson(info).value().toJson(), info);
}

TEST(MatchRecords, ThatAreMalformedOrNameNoCourseAreRefused) {
    // Both readers get the same texts, which is why keys come in two spellings. In the last text
    // the type is a string instead of a number.
    for (const char* json : {"", "[]", "{}", R"({"levelid":"../Home","levelID":"../Home"})",
                             R"({"levelid":"Road","levelID":"Road","type":"1","matchType":"1"})"}) {
        EXPECT_FALSE(MatchInviteJSON::fromJson(json)) << json;
        EXPECT_FALSE(PrivateMatchInfoJSON::fromJson(json)) << json;
    }
}

TEST(MatchRecords, MembersWithCommasAndBlanksInTheirNamesSurviveTheInvitation) {
    // Names may hold the signs that separate members. "bob, jr" and "mary ann" are written as
    // "@bob, jr, @mary ann", and the comma inside the first name must not end it.
    const std::vector<std::vector<std::string>> cases = {
        {"bob, jr", "mary ann", "eve"}, {"mary ann"}, {"bob, jr"}, {" a ,b ", "c,", ",d"}, {"@ann", "@", "bob"}, {}};
    for (const std::vector<std::string>& names : cases)
        EXPECT_EQ(splitMembers(membersText(names)), names) << membersText(names);
}

TEST(MatchRecords, MembersAreMatchedToFriendsInTheOrderOfTheFriends) {
    const std::vector<std::string> members = splitMembers("@bob, jr, @mary ann, @eve");
    EXPECT_THAT(members, ElementsAre("bob, jr", "mary ann", "eve"));
    const std::vector<account::SocialFriend> friends = {
        {"bob", "B"}, {"ev", "E"}, {"mary ann", "M"}, {"maryann", "X"}, {"bob, jr", "J"}};
    // J belongs to the first member but comes after M among the friends. "bob", "ev" and "maryann"
    // only resemble members and are left out.
    EXPECT_THAT(friendIdsAmong(members, friends), ElementsAre("M", "J"));
}

}  // namespace
}  // namespace varlo::net
