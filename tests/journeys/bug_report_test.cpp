/*
 * Takes the bug form from the shake that opens it to the tracker's answers, and checks which old
 * login files are accepted. Most tests launch the game with a tracker address, shake, fill in the
 * form and send. The tracker is a real local server while the game runs on the driver's clock, so
 * each wait for the server also lets real time pass. What the tests check is the requests
 * received, the message shown, and what reached the log.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "drive/driver.h"
#include "engine/device/http.h"
#include "engine/render/screen_capture.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "game/shell/bug_report/bug_snap.h"
#include "game/shell/bug_report/bug_snap_data.h"
#include "spawn/server_process.h"
#include "support/loopback_http.h"
#include "support/old_login_file.h"

namespace varlo::drive {
namespace {

using namespace std::string_literals;
using test::LoopbackHttp;
using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

struct BugReport : testing::Test {
    // The configuration is set before the game starts. The device returned is the same one as
    // `ada`, so tests may use either.
    Device& launch(const std::string& tracker) {
        ada.options.configuration = {.debugEnabled = true, .trackerAddress = tracker, .trackerProjectKey = "VZ"};
        return driver.regular("Ada");
    }
    // The umlaut and the quotes are there to show that the text survives being written as JSON.
    // Tab moves on from the username to the password.
    void fillIn() {
        ada.tap("BugDescription")
            .type("Bäll \"lost\"")
            .tap("BugUsername")
            .type("ada")
            .press(device::Key::Tab)
            .type("hunter2");
    }
    /// The server answers in real time, not the driver's.
    void send() {
        ada.tap("SendBugButton");
        waitForTheTracker();
    }
    void waitForTheTracker() {
        driver.waitUntil("the tracker's answers", [&] {
            // Without this pause the driver's frames could use up the time limit before the server
            // had any real time to answer.
            std::this_thread::sleep_for(std::chrono::milliseconds{5});
            return !ada.context().get<device::Http>().busy();
        });
    }

    Driver driver;
    Device& ada = driver.device("Ada");
};

TEST_F(BugReport, AShakeSendsTheIssueWithAPictureOfTheScreenBehindIt) {
    // The answers are given in order, first to the issue and then to its picture. The slashes and
    // the question mark in the key must be escaped in the second request's path, or they would
    // change which address it goes to.
    LoopbackHttp tracker{{{201, R"({"id":"1","key":"VZ-1/../x?y"})"}, {200, "[]"}}};
    const render::Pixel lawn{90, 180, 70, 255};
    int captures = 0;
    // The picture has to be taken before the form opens, or it would show the form. The second
    // shake finds the form open and must not take another, hence the single capture expected
    // below.
    launch(tracker.url).context().shared<render::ScreenCapture>().source = [&] {
        ++captures;
        EXPECT_FALSE(ada.has("BugSnapPanel"));
        return render::Bitmap{32, 18, lawn};
    };
    ada.shake().waitText("Report a bug").shake().tap("SendBugButton");
    ada.waitText("Description is a required field.").tap("OK");
    fillIn();
    send();
    EXPECT_EQ(captures, 1);
    EXPECT_FALSE(ada.has("BugSnapPanel") || ada.has("BugSnapMessagePanel"));

    const std::vector<std::string> requests = tracker.requests();
    ASSERT_EQ(requests.size(), 2u);
    const std::string credentials = device::encodeBase64("ada:hunter2");
    EXPECT_THAT(requests, testing::Each(HasSubstr("Authorization: Basic " + credentials)));
    EXPECT_THAT(requests[0],
                AllOf(StartsWith("POST /rest/api/2/issue "),
                      HasSubstr(R"({"fields":{"project":{"key":"VZ"},"components":[{"name":"Android"}],)"
                                R"("summary":"Bäll \"lost\"","description":"Bäll \"lost\"\n\nSystem Info:\n)"),
                      testing::EndsWith(R"("issuetype":{"id":1},"labels":["_unreviewed"]}})")));
    EXPECT_THAT(requests[1], AllOf(StartsWith("POST /rest/api/2/issue/VZ-1%2F..%2Fx%3Fy/attachments "),
                                   HasSubstr("filename=\"ScreenShot.png\"")));
    // Cuts from the start of the PNG to the end of the request, and checks the last pixel of the
    // 32 by 18 picture, so the whole of it must have arrived.
    EXPECT_EQ(render::Bitmap::fromFile(requests[1].substr(requests[1].find("\x89PNG"))).at(31, 17), lawn);
    EXPECT_EQ(ada.logged("hunter2") + ada.logged(credentials), 0);

    ada.tap("InfoButton").waitScene("InfoScene");
    EXPECT_EQ(shell::BugSnap::Gin(ada.context())->bugPasswordIF->text(), "hunter2");
}

TEST_F(BugReport, WhileTheIssueIsOnItsWaySendSaysSoAndSendsNothingMore) {
    LoopbackHttp tracker{{{201, R"({"key":"VZ-1"})"}, {200, "[]"}}};
    launch(tracker.url).shake();
    fillIn();
    // Held before the tap, so that the issue arrives but stays unanswered while the button is
    // examined.
    tracker.hold();
    ada.tap("SendBugButton");
    driver.waitUntil("the issue to reach the tracker", [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds{5});
        return tracker.requests().size() == 1;
    });
    EXPECT_EQ(ada.textOf("SendBugButton"), "Sending...");
    EXPECT_FALSE(shell::BugSnap::Gin(ada.context())->sendButton->interactable);
    ada.tap("SendBugButton");
    // Still one after two taps: the second did not begin another send.
    EXPECT_EQ(ada.logged("Project Key Before Sending"), 1);

    tracker.release();
    waitForTheTracker();
    EXPECT_EQ(tracker.requests().size(), 2u) << "the issue and its picture";
    ada.shake().waitText("Report a bug");
    EXPECT_EQ(ada.textOf("SendBugButton"), "Send");
}

TEST_F(BugReport, EachFailureShowsItsMessage) {
    // The first two sends use one answer each, as a key of \"..\" is refused before any picture
    // goes. The third uses two, and the fourth finds none left and ends as error 0. The messages
    // below follow that order.
    LoopbackHttp tracker{{{401, ""}, {201, R"({"key":".."})"}, {201, R"({"key":"VZ-2"})"}, {500, ""}}};
    launch(tracker.url).shake();
    fillIn();
    for (const char* message : {"Error 401: Username/password Not Authorized", "did not name the new issue",
                                "screenshot not added.  Error: 500", "Error 0: "}) {
        send();
        // The form is filled in only once, so it has to keep its contents each time it is closed
        // and opened again.
        ada.waitText(message, 1).tap("OK").shake().wait(0.5f);
    }
}

TEST_F(BugReport, TheLoginNeverTravelsInTheClear) {
    launch("http://tracker.invalid").shake();
    fillIn();
    ada.tap("SendBugButton").waitText("HTTPS", 1);
    // The refusal comes before sending begins, so this line is never logged.
    EXPECT_EQ(ada.logged("Project Key Before Sending"), 0);
}

TEST_F(BugReport, ATrackerWhoseCertificateIsNotTrustedIsRefused) {
    // Declared before the server so that the folder outlives it.
    const TempFolder folder;
    const spawn::ServerProcess impostor{folder.path()};
    launch("https://" + impostor.address().hostAndPort()).shake();
    fillIn();
    send();
    // Error 0 means that no HTTP answer was received. The dot in the pattern matches a hyphen or a
    // space.
    EXPECT_THAT(ada.textOf("BugSnapMessagePanel"), testing::ContainsRegex("^Error 0: .*self.signed certificate"));
}

TEST_F(BugReport, ASlowTiltIsNoShake) {
    launch("");
    // The sideways pull climbs to 3 in steps of 0.01, so its size alone must not count as a shake.
    for (int frame = 0; frame <= 300; ++frame, driver.frame()) ada.input().setAcceleration({frame / 100.0f, -1, 0});
    EXPECT_FALSE(ada.has("BugSnapPanel"));
}

TEST_F(BugReport, AnOldLoginFileFillsInTheFormAndOneThatCannotBeReadIsDeleted) {
    launch("");
    const std::filesystem::path folder = ada.context().get<device::DeviceInfo>().dataFolder;
    const auto oldFiles = [&] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator{folder})
            if (entry.path().filename().string().starts_with("BugSnap")) names.push_back(entry.path().filename());
        return names;
    };
    std::ofstream{folder / "BugSnap.dat", std::ios::binary} << test::kOldLoginFile.substr(0, 40);
    // Leaving the home scene and coming back makes the game look for the file again.
    ada.tap("InfoButton").tap("BackButton").waitScene("HomeScene");
    EXPECT_THAT(oldFiles(), testing::IsEmpty());

    std::ofstream{folder / "BugSnap.dat", std::ios::binary} << test::kOldLoginFile;
    ada.tap("InfoButton").tap("BackButton").waitScene("HomeScene");
    // Without a keyring the login cannot outlive the run, so the file keeps it for the next.
    EXPECT_THAT(oldFiles(), testing::ElementsAre("BugSnap.dat"));
    // The one entry is from the shortened file; the whole one adds none.
    EXPECT_EQ(ada.logged("BugSnap.dat cannot be read"), 1);
    EXPECT_EQ(shell::BugSnap::Gin(ada.context())->bugPasswordIF->text(), "secret");
}

TEST(OldLogin, AnythingButThatOneRecordIsRefused) {
    ASSERT_EQ(shell::readLegacyLogin(test::kOldLoginFile), (shell::BugSnapUserData{"ada", "secret"}));
    // Tries every shorter length, from no bytes at all to one short of the whole.
    for (size_t length = 0; length < test::kOldLoginFile.size(); ++length)
        EXPECT_FALSE(shell::readLegacyLogin(test::kOldLoginFile.substr(0, length))) << length;
    // The last pair holds zero bytes and needs the s suffix, without which its strings would end
    // at the first of them.
    for (const auto& [sound, damaged] : {std::pair{"BugSnapUserData"s, "SomethingWicked"s},
                                         {"\6secret", "\xFF\xFF\xFF\xFF\x07secret"},
                                         {"password\1\1", "password\1\4"},
                                         {"\6\4\0\0\0\6secret"s, "\x09\x63\0\0\0"s}}) {
        // A fresh copy each time, so that only one kind of damage is tested at once.
        std::string bytes = test::kOldLoginFile;
        EXPECT_FALSE(shell::readLegacyLogin(bytes.replace(bytes.find(sound), sound.size(), damaged))) << sound;
    }
}

}  // namespace
}  // namespace varlo::drive
