/*
 * Builds the mail that carries a password reset link and gets it out. Composing yields a finished
 * `Mail`, headers included, which sending then passes on unchanged: over SMTP when a relay is set,
 * or else as a file in the outbox. Both ways report failure by throwing.
 */
#include "server/accounts/mail.h"

#include <cstdio>
#include <fstream>

#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/core/owned.h"
#include "engine/core/text.h"
#include "server/core/secrets.h"

namespace varlo::server {
namespace {

// Filled in order with date, sender, recipient, public URL and token. The path must stay the one
// that `servePage` looks for, and a public URL that ended in a slash would give `//reset`, which
// it does not match.
constexpr const char* kRecoveryMail = R"(Date: {}
From: Varlo Zelkin <{}>
To: <{}>
Subject: Reset your Varlo Zelkin password
Content-Type: text/plain; charset=utf-8

Open this link within an hour to choose a new password. It works once.

{}/reset?token={}

If you did not ask for this, there is nothing to do: your password stays as it is.
)";

void writeToOutbox(const std::filesystem::path& outbox, const Mail& mail) {
    if (outbox.empty()) throw std::runtime_error("There is neither a mail relay nor an outbox");
    create_directories(outbox);
    // Whoever reads a file in here can use the link in it, so other users of the machine are kept
    // out.
    permissions(outbox, std::filesystem::perms::owner_all);
    std::ofstream file{outbox / (mail.id + ".eml"), std::ios::binary};
    if (!(file << mail.text).flush()) throw std::runtime_error("Cannot write to " + outbox.string());
}

// Goes by the literal host and resolves nothing. A relay that does not parse as a URL leaves the
// host null, so it counts as remote and TLS is demanded.
bool isOnThisMachine(const std::string& relay) {
    const Owned<CURLU, curl_url_cleanup> url{curl_url()};
    char* found = nullptr;
    curl_url_set(url.get(), CURLUPART_URL, relay.c_str(), 0);
    curl_url_get(url.get(), CURLUPART_HOST, &found, 0);
    const Owned<char, curl_free> host{found};
    const std::string_view name = host ? host.get() : "";
    return name == "localhost" || name == "127.0.0.1" || name == "[::1]";
}

void sendToRelay(const MailSettings& settings, const Mail& mail) {
    constexpr long kTimeoutSeconds = 20;
    // `fmemopen` wants a writable buffer and reads from it during the transfer, so this copy has
    // to outlive `source`.
    std::string text = mail.text;
    const Owned<FILE, fclose> source{fmemopen(text.data(), text.size(), "r")};
    const Owned<curl_slist, curl_slist_free_all> recipients{curl_slist_append(nullptr, mail.recipient.c_str())};
    const Owned<CURL, curl_easy_cleanup> transfer{curl_easy_init()};
    if (!source || !recipients || !transfer) throw std::bad_alloc{};

    // The option goes through C varargs, which convert nothing: numbers must already be `long`,
    // hence `1L` and `long{...}`.
    const auto set = [&](CURLoption option, auto value) { curl_easy_setopt(transfer.get(), option, value); };
    set(CURLOPT_URL, settings.relay.c_str());
    set(CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // The link in the mail is as good as the password, so it leaves this machine only over TLS.
    set(CURLOPT_USE_SSL, long{isOnThisMachine(settings.relay) ? CURLUSESSL_NONE : CURLUSESSL_ALL});
    if (!settings.user.empty()) {
        set(CURLOPT_USERNAME, settings.user.c_str());
        set(CURLOPT_PASSWORD, settings.password.c_str());
    }
    set(CURLOPT_MAIL_FROM, settings.sender.c_str());
    set(CURLOPT_MAIL_RCPT, recipients.get());
    set(CURLOPT_READDATA, source.get());
    set(CURLOPT_UPLOAD, 1L);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_TIMEOUT, kTimeoutSeconds);
    // Blocks for up to twenty seconds. The recipients and the source are not copied by libcurl and
    // must still be alive here.
    if (const CURLcode outcome = curl_easy_perform(transfer.get()); outcome != CURLE_OK)
        throw std::runtime_error(fmt::format("The mail relay failed: {}", curl_easy_strerror(outcome)));
}

}  // namespace

Mail composeRecoveryMail(const MailSettings& settings, const std::string& recipient, const std::string& token,
                         UtcTime now) {
    const std::string date = formatRfc1123(LocalTime{now.time_since_epoch()});
    const std::string text = fmt::format(kRecoveryMail, date, settings.sender, recipient, settings.publicUrl, token);
    // The id joins the time with the first eight characters of the token's digest, which keeps the
    // token itself out of the file name. SMTP wants lines to end in CRLF.
    return {recipient, fmt::format("{}-{:.8}", now.time_since_epoch().count(), digestOf(token)),
            replaceAll(text, "\n", "\r\n")};
}

void sendMail(const MailSettings& settings, const Mail& mail) {
    if (settings.relay.empty()) return writeToOutbox(settings.outbox, mail);
    sendToRelay(settings, mail);
}

}  // namespace varlo::server
