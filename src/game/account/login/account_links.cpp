/*
 * Links an e-mail address or a Facebook account to the player's backend account, or moves the
 * device to the account that already has it. A link is tried first, except on a signed-out device,
 * and only certain refusals turn into a login with the same credentials. Such a login ends in
 * `switchTo`, after the caller has been told through its completion. The linked state is kept on
 * the player, and the social flag in the settings as well.
 */
#include "game/account/login/account_links.h"

#include <cstring>

#include "engine/core/analytics.h"
#include "game/account/account_parts.h"
#include "game/account/login/social_controller.h"
#include "game/account/names.h"
#include "game/account/settings_keys.h"

namespace varlo::account {
namespace {

/// A refusal for the moment is told in the server's words, which say whose attempts are spent and when to try again.
bool isForTheMoment(const ServiceError& error) {
    return error.number == ServiceError::TooManyRequests;
}

std::string messageFor(const ServiceError& error) {
    // Comes before the switch, whose default would otherwise put a general text in place of the
    // server's.
    if (isForTheMoment(error)) return error.message;
    switch (error.number) {
        case ServiceError::InvalidParams:
            return "Password must be at least 6 characters";
        case ServiceError::InvalidEmailAddress:
            return "Email is invalid";
        case ServiceError::InvalidUsername:
            return "Username is invalid";
        case ServiceError::InvalidPassword:
            return "Password authentication failed";
        default:
            return "Server error, please try again";
    }
}

}  // namespace

AccountLinks::EmailAttempt::~EmailAttempt() {
    // A plain `memset` on memory about to be freed may be optimised away; `explicit_bzero` is not.
    // It runs when the last callback that shares the attempt lets go of it.
    explicit_bzero(password.data(), password.size());
}

// An empty id or address means not linked, so info with neither clears both flags and the recovery
// address.
void AccountLinks::apply(const backend::AccountInfo& info) {
    setSocialLinked(!info.socialId.empty());
    tempEmail_ = info.email;
    player().emailLinked = !info.email.empty();
}

// Sets both places together, so that the stored 1 or 0 agrees with the player's flag.
void AccountLinks::setSocialLinked(bool linked) {
    player().playFabFacebookLinked = linked;
    settings().setInt(keys::kSocialLinked, linked ? 1 : 0);
}

void AccountLinks::linkEmailAccount(const std::string& email, const std::string& password,
                                    const EmailLinkCompletion& done) {
    // Shared, because the password must outlive this call: a refused link may still log in with
    // it. Lower-casing here gives the link, the login and the recovery mail the same spelling.
    const auto attempt = std::make_shared<EmailAttempt>(lowerCase(email), password, done);
    // A device that a password reset signed out has only its address to go by.
    if (parts().login.deviceSignedOut()) return logInWithEmail(attempt);
    if (!backend().loggedIn()) {
        const std::string& refusal = parts().login.signUpRefusal();
        return complete(done, false, false, refusal.empty() ? "Not connected" : refusal);
    }
    backend().addUsernamePassword(player().playfabID, attempt->email, password,
                                  guarded(*this, [this, attempt](const Result<>& link) {
                                      if (!link) return onEmailRefused(attempt, link.error());
                                      onEmailConnected(*attempt);
                                  }));
}

void AccountLinks::onEmailRefused(const std::shared_ptr<EmailAttempt>& attempt, const ServiceError& error) {
    log().error("Error: Failed to link e-mail account:{}", error.message);
    // These two refusals mean that the address or name is taken, so the same password is tried as
    // a login. Any other ends the attempt with its message.
    if (error.number != ServiceError::EmailAddressNotAvailable && error.number != ServiceError::UsernameNotAvailable)
        return complete(attempt->done, false, false, messageFor(error));
    logInWithEmail(attempt);
}

void AccountLinks::logInWithEmail(const std::shared_ptr<EmailAttempt>& attempt) {
    const auto onAnswer = [this, attempt](const Result<std::string>& login) {
        if (!login) {
            log().error("Error: Failed to login with e-mail");
            // Every lasting failure gets the same text, whatever its cause; only a refusal for the
            // moment keeps the server's words.
            return complete(attempt->done, false, false,
                            isForTheMoment(login.error()) ? login.error().message : kLoginFailed);
        }
        onEmailConnected(*attempt);
        // Read before `switchTo`, so the flag still tells of the state before this login. A
        // Facebook account linked then is linked again with `forceLink` set, and no caller waits
        // for the outcome.
        const std::string token = SocialController::getInstance(player().context()).getActiveFacebookToken();
        if (player().playFabFacebookLinked && !token.empty()) linkFacebookAccountToPlayFab(token, {}, true);
        parts().login.switchTo(*login);
    };
    backend().loginWithEmail(attempt->email, attempt->password, guarded(*this, onAnswer));
}

void AccountLinks::onEmailConnected(const EmailAttempt& attempt) {
    // The address and the flag are set before `complete`, so the caller finds them up to date when
    // it is told.
    tempEmail_ = attempt.email;
    player().emailLinked = true;
    complete(attempt.done, true, false, "");
    analytics().send("Connected Via Email");
}

void AccountLinks::sendAccountRecoveryEmail(const RecoveryCompletion& done) {
    if (!backend().loggedIn()) return complete(done, false, std::string{});
    backend().sendRecoveryEmail(tempEmail_, guarded(*this, [this, done](const Result<>& sent) {
                                    if (sent) return complete(done, true, std::string{});
                                    log().error("Error: Failed to send recovery e-mail");
                                    // An empty text beside false means that there is no particular
                                    // reason to pass on.
                                    complete(done, false, isForTheMoment(sent.error()) ? sent.error().message : "");
                                }));
}

void AccountLinks::linkFacebookAccountToPlayFab(const std::string& token, const Completion& done, bool forceLink) {
    const auto onAnswer = [this, token, done](const Result<>& link) {
        if (link) {
            // The new link may bring Facebook friends, so the list is fetched again with them
            // included.
            parts().friendsList.getPlayerFriends(true);
            return onSocialConnected(done);
        }
        const bool taken = link.failedWith(ServiceError::AccountAlreadyLinked) ||
                           link.failedWith(ServiceError::LinkedAccountAlreadyClaimed);
        // Only a player without a linked e-mail is moved to the account that holds the social
        // link. With one, the device stays where it is, the social flag is cleared and `done` gets
        // false.
        if (taken && !player().emailLinked) return loginWithSocialToken(token, done);
        setSocialLinked(false);
        log().error("Error: Failed to link Facebook Error:{}", link.error().message);
        complete(done, false);
    };
    backend().linkSocial(token, forceLink, guarded(*this, onAnswer));
}

void AccountLinks::loginWithSocialToken(const std::string& token, const Completion& done) {
    backend().loginWithSocialToken(token, guarded(*this, [this, done](const Result<std::string>& login) {
                                       if (!login) {
                                           log().error("Error: Failed to login with facebook");
                                           setSocialLinked(false);
                                           return complete(done, false);
                                       }
                                       // The caller is told and the flag stored before the switch,
                                       // in the same order as for an e-mail login.
                                       onSocialConnected(done);
                                       parts().login.switchTo(*login);
                                   }));
}

void AccountLinks::onSocialConnected(const Completion& done) {
    analytics().send("Facebook Connected");
    setSocialLinked(true);
    complete(done, true);
}

void AccountLinks::unlinkFacebookAccount(const Completion& done) {
    if (!backend().loggedIn()) return complete(done, false);
    backend().unlinkSocial(guarded(*this, [this, done](const Result<>& unlinked) {
        // Facebook is logged out only once the backend has dropped the link. After a failure the
        // flag and the Facebook session stay as they were, and `done` gets false.
        if (unlinked) {
            SocialController::getInstance(player().context()).logoutFacebook();
            setSocialLinked(false);
        } else {
            log().error("Error: Failed to unlink facebook");
        }
        complete(done, static_cast<bool>(unlinked));
    }));
}

}  // namespace varlo::account
