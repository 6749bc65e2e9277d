/*
 * Plays one match between two operating-system processes joined through a real server process. The
 * test drives ada itself, while the script for bob goes to a child program whose output comes back
 * through a pipe. Ada starts the match only once the guest's colour has arrived, and the guest's
 * last screen must show the opposite result to hers.
 */
#include <cstdio>
#include <fstream>

#include "journeys/online/online_test.h"
#include "spawn/server_process.h"

namespace varlo::test {
namespace {

constexpr const char* kGuestScript = R"(regular bob
tap PublicButton
wait 1
tap CourseProfessional
tap OneOnOneButton
wait-scene ColorSelectionScreen
tap BlueButton
play-out
wait 1
tree
)";

// On the real clock, so it takes about a minute.
TEST(TwoProcesses, PlayAMatchThroughARealServer) {
    const TempFolder folder;
    const spawn::ServerProcess server{folder.path() / "server"};
    app::Options options;
    options.server = server.address().text();
    drive::Driver driver{options};
    Device& ada = driver.regular("ada").tap("PublicButton").wait(1).tap("CourseProfessional").tap("OneOnOneButton");
    ada.waitScene(scenes::kColorSelection).tap("RedButton");

    const auto script = folder.path() / "guest.txt";
    std::ofstream{script} << kGuestScript;
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("varlo-drive");
    const std::string command =
        fmt::format("timeout 300 '{}' --server '{}' '{}'", program.string(), options.server, script.string());
    // The deleter closes the pipe if an assertion leaves the test early.
    std::unique_ptr<FILE, int (*)(FILE*)> guest{popen(command.c_str(), "r"), pclose};
    ASSERT_TRUE(guest);

    driver.waitUntil("the guest's colour",
                     [&] { return !roomsOf(ada).otherPlayers().empty() && networkOf(ada).colorTakenByIndex(3) == 1; });
    ada.tap("Start Game").waitScene(scenes::match("Professional"));
    // A weak first stroke, so that the turn crosses to the other process.
    drive::waitForTurn(ada);
    drive::pullAndRelease(ada, 0.1f);
    drive::playOut(driver);
    EXPECT_GT(glm::distance(networkOf(ada).getPlayerBallPos(1), drive::matchOf(ada).startPos), 1);
    EXPECT_EQ(ada.logged("Ignored event"), 0);
    const bool won = ada.wait(2).has("WonImage");

    std::string guestScreen;
    // Reading to end of file drains the pipe, so the guest can't block on it, and lasts until its
    // output is closed.
    for (int next = 0; (next = std::fgetc(guest.get())) != EOF;) guestScreen += static_cast<char>(next);
    // Releasing first keeps the deleter from closing the pipe again; a guest stopped by the
    // timeout gives a non-zero status.
    EXPECT_EQ(pclose(guest.release()), 0);
    EXPECT_THAT(guestScreen, testing::HasSubstr(won ? "LostImage" : "WonImage"));
}

}  // namespace
}  // namespace varlo::test
