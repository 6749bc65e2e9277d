#include <fstream>
#include <future>
#include <sstream>

#include <arpa/inet.h>
#include <curl/curl.h>
#include <poll.h>

#include "engine/core/owned.h"
#include "server/accounts/account_hub.h"
#include "support/service_bed.h"

namespace varlo::test {
namespace {

using backend::Backend;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kAddress = "ann@example.org";

std::string contentsOf(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream{file}.rdbuf();
    return text.str();
}

void askForMail(ServiceBed& bed) {
    Backend& ann = bed.member("ann").backend();
    bed.ask(ann, &Backend::addUsernamePassword, "ann1", kAddress, "forgotten");
    ASSERT_TRUE(bed.ask(ann, &Backend::sendRecoveryEmail, kAddress));
}

std::string linkInOutbox(const ServiceBed& bed) {
    const std::string mail = contentsOf(*std::filesystem::directory_iterator{bed.folder.path() / "outbox"});
    const size_t start = mail.find("https://");
    return mail.substr(start, mail.find('\r', start) - start);
}

/// The status, as a browser would get it once it has been told to accept the certificate.
long browse(const std::string& url, const char* form = nullptr) {
    const Owned<CURL, curl_easy_cleanup> browser{curl_easy_init()};
    const Owned<FILE, fclose> nowhere{fopen("/dev/null", "w")};
    curl_easy_setopt(browser.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(browser.get(), CURLOPT_NOPROXY, "*");
    curl_easy_setopt(browser.get(), CURLOPT_SSL_VERIFYPEER, 0L);
    curl_easy_setopt(browser.get(), CURLOPT_SSL_VERIFYHOST, 0L);
    curl_easy_setopt(browser.get(), CURLOPT_WRITEDATA, nowhere.get());
    if (form) curl_easy_setopt(browser.get(), CURLOPT_POSTFIELDS, form);
    curl_easy_perform(browser.get());
    long status = 0;
    curl_easy_getinfo(browser.get(), CURLINFO_RESPONSE_CODE, &status);
    return status;
}

TEST(Recovery, TheLinkInTheMailResetsThePasswordOnceAndNoSecretIsKeptOrLogged) {
    ServiceBed bed{Carrier::Tls};
    askForMail(bed);
    const std::string link = linkInOutbox(bed);
    // The order matters: a token with one character too many is unknown, opening the page spends
    // nothing, and neither does a password that is too short. The first accepted one, sent
    // form-encoded so that brand+new%21 arrives as "brand new!", spends the link, and the same
    // link then gives 410.
    EXPECT_EQ(browse(link + "0"), 410);
    EXPECT_EQ(browse(link), 200);
    EXPECT_EQ(browse(link, "password=short"), 400);
    EXPECT_EQ(browse(link, "password=brand+new%21"), 200);
    EXPECT_EQ(browse(link, "password=once+more"), 410);

    Backend& elsewhere = bed.stranger().backend();
    EXPECT_FALSE(bed.ask(elsewhere, &Backend::loginWithEmail, kAddress, "forgotten"));
    EXPECT_TRUE(bed.ask(elsewhere, &Backend::loginWithEmail, kAddress, "brand new!"));

    std::string kept = bed.process->log();
    for (const char* file : {"server.db", "server.db-wal"}) kept += contentsOf(bed.folder.path() / file);
    // Proves that the database was really read: contentsOf() gives an empty string for a file it
    // cannot open, and the searches below would then find no secret whatever was stored.
    EXPECT_NE(kept.find("$argon2id$"), std::string::npos);
    for (const std::string& secret : {std::string{"forgotten"}, {"brand new"}, link.substr(link.find('=') + 1)})
        EXPECT_EQ(kept.find(secret), std::string::npos) << secret;
}

TEST(Recovery, TheLinkExpiresAfterAnHour) {
    ServiceBed bed;
    askForMail(bed);
    const std::string link = linkInOutbox(bed);
    const std::string token = link.substr(link.find('=') + 1);
    // 59 minutes and then 2 more make 61, so the two checks stand on either side of the hour.
    bed.virtualClock.shiftDate(59min);
    EXPECT_TRUE(bed.local->accounts().isRecoveryToken(token));
    bed.virtualClock.shiftDate(2min);
    EXPECT_FALSE(bed.local->accounts().isRecoveryToken(token));
}

TEST(Recovery, AResetEndsEverySessionAndLoginTicketOfTheAccount) {
    ServiceBed bed;
    askForMail(bed);
    const std::string link = linkInOutbox(bed);
    ServiceUser& thief = bed.stranger();
    ServiceUser& accomplice = bed.stranger();
    for (ServiceUser* stolen : {&thief, &accomplice})
        ASSERT_TRUE(bed.ask(stolen->backend(), &Backend::loginWithEmail, kAddress, "forgotten"));
    // Away while the reset is made, so that it comes back with the ticket of a login from before it.
    accomplice.link().reach = server::LinkConditions::Reach::Cut;
    bed.pass(1s);

    bool reset = false;
    bed.local->accounts().resetPassword(link.substr(link.find('=') + 1), "brand new!", "203.0.113.5",
                                        [&reset](const Result<>& done) { reset = static_cast<bool>(done); });
    bed.until("the reset", [&] { return reset; });
    accomplice.link() = {};
    bed.pass(10s);
    // One that stayed connected, one that was cut off during the reset, and ann's own device, the
    // first user that the bed made.
    for (ServiceUser* stolen : {&thief, &accomplice, &bed.users[0]}) {
        EXPECT_FALSE(stolen->backend().loggedIn());
        EXPECT_EQ(bed.errorOf(stolen->backend(), &Backend::getInventory), ServiceError::NotAuthenticated);
    }
    EXPECT_TRUE(bed.ask(bed.users[0].backend(), &Backend::loginWithEmail, kAddress, "brand new!"));
    EXPECT_TRUE(bed.ask(bed.users[0].backend(), &Backend::getInventory));
}

TEST(Recovery, TheFirstNewPasswordSpendsTheLinkThoughOneTooShortLeavesIt) {
    ServiceBed bed;
    askForMail(bed);
    const std::string link = linkInOutbox(bed);
    std::vector<int> errors;
    const auto reset = [&](const std::string& password) {
        bed.local->accounts().resetPassword(
            link.substr(link.find('=') + 1), password, "203.0.113.5",
            [&errors](const Result<>& done) { errors.push_back(done ? 0 : done.error().number); });
    };
    reset("short");
    reset("brand new!");
    // While the first is still being hashed.
    reset("once more!");
    bed.until("every answer", [&] { return errors.size() == 3; });
    // The short one is refused at once, and "once more!" finds the link already claimed by "brand
    // new!", whose own answer comes last since it waits for the hash.
    EXPECT_THAT(errors, ElementsAre(ServiceError::InvalidParams, ServiceError::NotAuthorized, 0));

    Backend& elsewhere = bed.stranger().backend();
    EXPECT_FALSE(bed.ask(elsewhere, &Backend::loginWithEmail, kAddress, "once more!"));
    EXPECT_TRUE(bed.ask(elsewhere, &Backend::loginWithEmail, kAddress, "brand new!"));
}

TEST(Recovery, AResetIsChargedToTheAddressThatSendsItAndARefusalLeavesTheLink) {
    ServiceBed bed{Carrier::Tls};
    askForMail(bed);
    const std::string link = linkInOutbox(bed);
    Backend& guesser = bed.stranger().backend();
    for (int guess = 0; guess < 30; ++guess) bed.errorOf(guesser, &Backend::loginWithUsername, "nobody", "wrong!");
    EXPECT_EQ(browse(link, "password=brand+new%21"), 429);
    EXPECT_EQ(browse(link), 200);
}

/// Agrees to everything that one caller says, and returns it all.
std::string playRelay(int listener) {
    // Waits at most 60,000 ms, so a caller that never comes yields an empty string instead of
    // blocking relay.get() for good.
    pollfd waiting{listener, POLLIN};
    if (poll(&waiting, 1, 60'000) != 1) return {};
    const Owned<FILE, fclose> caller{fdopen(accept(listener, nullptr, nullptr), "r")};
    const auto say = [&](const char* line) { dprintf(fileno(caller.get()), "%s\r\n", line); };
    say("220 ready");
    std::string heard;
    bool inMail = false;
    for (std::array<char, 1000> buffer{}; fgets(buffer.data(), buffer.size(), caller.get());) {
        const std::string_view line = buffer.data();
        heard += line;
        // Between DATA and the line with a lone dot the caller expects no replies. That dot falls
        // through, clears inMail and gets the one "250 fine" for the whole mail.
        if (inMail && line != ".\r\n") continue;
        inMail = line == "DATA\r\n";
        say(inMail ? "354 go on" : "250 fine");
    }
    return heard;
}

TEST(Recovery, WithARelayTheMailGoesThereAndItsFailureIsReported) {
    // Close-on-exec, since a server process that inherited the socket would keep the port open
    // after the close() at the end.
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    // The port was left at 0, so the system has picked a free one, which is read back here for the
    // server's argument.
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    listen(listener, 1);

    ServiceBed bed{Carrier::Tls, {"--smtp", fmt::format("smtp://127.0.0.1:{}", ntohs(address.sin_port))}};
    // Needs a thread of its own, because askForMail() blocks until the server has answered, and
    // that waits for the relay.
    auto relay = std::async(std::launch::async, playRelay, listener);
    askForMail(bed);
    EXPECT_THAT(relay.get(), testing::AllOf(HasSubstr("RCPT TO:<ann@example.org>"), HasSubstr("/reset?token=")));
    close(listener);
    // Nobody listens on the port any more, so the mail cannot be handed over and the request must
    // fail.
    EXPECT_FALSE(bed.ask(bed.users[0].backend(), &Backend::sendRecoveryEmail, kAddress));
}

}  // namespace
}  // namespace varlo::test
