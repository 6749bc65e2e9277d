#pragma once

#include <memory>

#include "game/account/account_part.h"

namespace varlo::account {

/// The e-mail address and the social account that lead to the player's account. Linking one that already belongs to
/// another account switches this device to that account.
class AccountLinks : public AccountPart {
public:
    /// What an e-mail login that failed for another reason than one for the moment tells the player.
    static constexpr const char* kLoginFailed = "Login failed";

    using AccountPart::AccountPart;

    void apply(const backend::AccountInfo& info);
    void setSocialLinked(bool linked);

    void linkEmailAccount(const std::string& email, const std::string& password, const EmailLinkCompletion& done);
    void sendAccountRecoveryEmail(const RecoveryCompletion& done);
    void linkFacebookAccountToPlayFab(const std::string& token, const Completion& done, bool forceLink);
    void unlinkFacebookAccount(const Completion& done);

private:
    /// Lives as long as a link, and the login that may follow it, and wipes its password as it ends.
    struct EmailAttempt {
        EmailAttempt(std::string email, std::string password, EmailLinkCompletion done)
            : email(std::move(email)), password(std::move(password)), done(std::move(done)) {}
        ~EmailAttempt();

        std::string email;
        std::string password;
        EmailLinkCompletion done;
    };

    void onEmailRefused(const std::shared_ptr<EmailAttempt>& attempt, const ServiceError& error);
    /// The address belongs to another account, or this device was signed out of its own: it moves to that account.
    void logInWithEmail(const std::shared_ptr<EmailAttempt>& attempt);
    void onEmailConnected(const EmailAttempt& attempt);
    void loginWithSocialToken(const std::string& token, const Completion& done);
    void onSocialConnected(const Completion& done);

    /// The linked address, for the recovery mail.
    std::string tempEmail_;
};

}  // namespace varlo::account
