/*
 * Checks direct matches at three depths: the bytes of a message, admission to a match, and two
 * processes that act as host and guest on a test screen. Host and guest share a folder through
 * which matches are found; the right password gives the guest an invitation, whose token the
 * server checks on connection. Sockets answer in their own time, so those steps are repeated until
 * they succeed or the tries run out.
 */
#include <thread>

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "drive/driver.h"
#include "game/net/direct/match_handler.h"
#include "game/net/direct/messages.h"

namespace varlo::net {
namespace {

using namespace std::string_literals;

TEST(DirectMessages, AreWrittenFieldByFieldAndReadBack) {
    // 300 takes two bytes, seven bits in each with the low ones first: AC 02. The text has its
    // length in front, and floats are little-endian, so 1 is 00 00 80 3F. The s suffix keeps the
    // zero bytes in the expected string.
    EXPECT_EQ(writeDirectMessage(NewAttackMessage{3, 300, "Mine", {1, 0, -2}}),
              "\x03\xAC\x02\x04Mine\0\0\x80\x3F\0\0\0\0\0\0\0\xC0"s);
    EXPECT_EQ(writeDirectMessage(BallUpdateMessage{}).substr(25), "\0\0\x80\x3F"s) << "w comes last";

    PlayerInfoUpdateMessage sent{1, "Zoë", "DefaultMale", "BasicBall", "BasicMallet", INT32_MAX, -1, 7};
    EXPECT_EQ(readDirectMessage<PlayerInfoUpdateMessage>(writeDirectMessage(sent)).value().fields(), sent.fields());
}

TEST(DirectMessages, AreRefusedWhenCutShortOverlongOrOversized) {
    const std::string whole = writeDirectMessage(NewAttackMessage{3, 300, "Mine", {1, 2, 3}});
    // The second entry announces 4294967295 bytes of text and brings four. The third begins with a
    // number that goes on past its fifth byte.
    std::vector<std::string> bad{whole + "x", "\x01\x01\xFF\xFF\xFF\xFF\x0FMine", "\xFF\xFF\xFF\xFF\xFF" + whole,
                                 writeDirectMessage(NewAttackMessage{.type = std::string(2000, 'x')})};
    for (size_t length = 0; length < whole.size(); ++length) bad.push_back(whole.substr(0, length));
    for (const std::string& bytes : bad) EXPECT_FALSE(readDirectMessage<NewAttackMessage>(bytes)) << bytes.size();
}

/// Real sockets need real time.
bool eventually(const std::function<bool()>& done) {
    for (int tries = 0; tries < 6000; ++tries) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds{5});
    }
    return false;
}

TEST(DirectMatches, APasswordATokenAndAFreeSeatAreAllNeeded) {
    const TempFolder folder;
    // Port 0 lets the system choose a free one, which server.port() then reports.
    direct::Server server{0};
    direct::MatchMaker host{folder.path()};
    const direct::MatchMaker guest{folder.path()};
    const direct::MatchInfo match = *host.createMatch({.name = "ours", .seats = 2, .password = "pw"}, server.port());
    server.registerMatch(match);
    EXPECT_TRUE(guest.listMatches({})->empty());
    EXPECT_EQ(guest.listMatches({.includePrivate = true})->size(), 1);
    EXPECT_FALSE(guest.joinMatch(match.id, "guess"));

    const auto admitted = [&](direct::Client& client, const direct::MatchInfo& invitation) {
        std::optional<bool> answer;
        client.onConnected = [&] { answer = true; };
        client.onClosed = [&] { answer = false; };
        client.connect(invitation);
        // Server and client share this thread, so both have to be polled in turn for the
        // connection to get on.
        eventually([&] { return server.poll(), client.poll(), answer.has_value(); });
        return answer.value();
    };
    direct::Client forger;
    direct::Client first;
    direct::Client second;
    EXPECT_FALSE(admitted(forger, {.port = match.port, .accessToken = std::string(match.accessToken.size(), '0')}));
    EXPECT_TRUE(admitted(first, *guest.joinMatch(match.id, "pw")));
    // The token is right this time, but with two seats the match is full once the first guest is
    // in.
    EXPECT_FALSE(admitted(second, match));

    host.withdraw();
    EXPECT_FALSE(guest.joinMatch(match.id, "pw"));
}

bool joinFromTheTestScreen() {
    drive::Driver driver{{.scene = "MatchMakerTest"}};
    drive::Device& guest = driver.player("guest");
    return eventually([&] { return guest.tap("List rooms").shows("Current rooms"); }) &&
           eventually([&] { return guest.wait(kFrameTime).logged("Connected to server") == 1; });
}

TEST(DirectMatches, TheTestScreenCreatesListsAndJoinsBetweenTwoProcesses) {
    const TempFolder folder;
    // Set before the fork, so that both processes inherit the same folder.
    setenv("XDG_RUNTIME_DIR", folder.path().c_str(), 1);
    const pid_t guest = fork();
    // _exit skips the exit handlers and destructors copied from the parent, so the child neither
    // goes on with the test nor runs the destructor of the shared folder.
    if (guest == 0) _exit(joinFromTheTestScreen() ? 0 : 1);

    drive::Driver driver{{.scene = "MatchMakerTest"}};
    drive::Device& host = driver.player("host");
    host.find<MatchHandler>("MatchHandler").listenPort = 0;
    host.tap("Create Room").tap("List rooms");
    EXPECT_EQ(host.logged("Error: Match already set up, aborting..."), 1);

    int status = -1;
    // WNOHANG returns at once, which keeps the host's frames running while the guest joins. If the
    // guest never ends, the status stays at -1 and the test fails.
    eventually([&] { return host.wait(kFrameTime), waitpid(guest, &status, WNOHANG) == guest; });
    EXPECT_EQ(status, 0);
    unsetenv("XDG_RUNTIME_DIR");
}

}  // namespace
}  // namespace varlo::net
