/*
 * Serves the page where a player with a recovery token sets a new password. A GET with a valid
 * token shows the form, and the form's POST hands the password to the account hub, whose outcome
 * becomes the next page. The token travels in the query of both requests, and nothing is kept here
 * between them.
 */
#include "server/accounts/reset_page.h"

#include <curl/curl.h>

#include "engine/core/owned.h"
#include "engine/core/text.h"
#include "server/accounts/account_hub.h"

namespace varlo::server {
namespace {

constexpr std::string_view kResetTarget = "/reset?token=";

constexpr const char* kHead = R"(<!doctype html><html lang="en"><meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1"><title>Varlo Zelkin</title>
<style>
body { margin: 0; min-height: 100vh; display: grid; place-items: center; background: #5DBB46; color: #22303C;
       font: bold 18px Quicksand, sans-serif; text-align: center }
main { margin: 16px; padding: 32px; max-width: 360px; border-radius: 28px; background: #FFF8E7 }
input, button { box-sizing: border-box; width: 100%; margin-top: 16px; padding: 14px; border: 0; border-radius: 28px;
                font: inherit; color: inherit; background: #F0E4C6 }
button { background: #FFB020; cursor: pointer }
</style><main><h1>Varlo Zelkin</h1>)";

// Without an action it posts to the URL that it was loaded from, which carries the token along.
// The length limits bind only the browser.
constexpr const char* kForm = R"(<form method="post">
<input type="password" name="password" aria-label="New password" minlength="6" maxlength="100" required
       autocomplete="new-password" autofocus>
<button>Set password</button></form>)";

// Closes the tags that `kHead` leaves open. The text goes in unescaped, so it must never hold
// anything from the request.
Page pageSaying(int status, const std::string& text, const char* more = "") {
    return {status, kHead + ("<p>" + text + "</p>") + more + "</main></html>"};
}

// Takes the first field of that name from a URL-encoded body, or gives an empty string when there
// is none.
std::string formField(const std::string& body, const std::string& name) {
    for (const std::string& field : split(body, '&')) {
        if (!field.starts_with(name + "=")) continue;
        // Has to come before the unescaping, or an escaped plus would become a space too:
        // `a+b%2Bc` gives `a b+c`.
        const std::string escaped = replaceAll(field.substr(name.size() + 1), "+", " ");
        int length = 0;
        const Owned<char, curl_free> value{curl_easy_unescape(nullptr, escaped.c_str(), 0, &length)};
        if (value) return {value.get(), static_cast<size_t>(length)};
    }
    return {};
}

}  // namespace

void servePage(AccountHub& accounts, const PageRequest& request, const std::function<void(Page)>& respond) {
    if (!request.target.starts_with(kResetTarget)) return respond(pageSaying(404, "There is no such page."));
    const std::string token = request.target.substr(kResetTarget.size());
    // Checked for GET as well, so that a spent link shows no form.
    if (!accounts.isRecoveryToken(token)) return respond(pageSaying(410, "This link has expired or has been used."));
    if (!request.isPost) return respond(pageSaying(200, "Choose a new password.", kForm));

    // The answer may come after this function has returned, so the callback holds its own copy of
    // `respond`.
    accounts.resetPassword(token, formField(request.body, "password"), request.from, [respond](const Result<>& reset) {
        if (reset) return respond(pageSaying(200, "Your password has been changed."));
        const bool later = reset.error().number == ServiceError::TooManyRequests;
        // The form is shown again under the reason, so the player can try another password from
        // the same page.
        respond(pageSaying(later ? 429 : 400, reset.error().message + ".", kForm));
    });
}

}  // namespace varlo::server
