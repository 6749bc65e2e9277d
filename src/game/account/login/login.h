#pragma once

#include "game/account/account_part.h"

namespace varlo::account {

/// The login, all that a login sets in motion, and the display name.
class Login : public AccountPart {
public:
    using AccountPart::AccountPart;

    /// By device on a phone, and by the configured name in the editor. A login that fails at launch is not tried again
    /// in this run; one that the server ends later is made again in the same way.
    void loginToPlayFab();
    /// After a login by e-mail or social network: moves this device to that account, and loads the account.
    void switchTo(const std::string& playerID);
    void setPlayerName(const std::string& name, const Completion& done);
    /// A password reset has signed this device out of its account, which takes it back only with the new password.
    bool deviceSignedOut() const { return deviceSignedOut_; }
    /// What the server said when it refused to make this device's account, in the server's words; empty when it has
    /// not.
    const std::string& signUpRefusal() const { return signUpRefusal_; }

private:
    bool getHasUserAccountForPlayFab();
    std::string getCustomIDForUser();
    std::string randomName() const;

    void listenToBackend();
    void onLoginAnswered(const Result<std::string>& login);
    void signUpAgain(backend::DeviceKind kind);
    void logInAgain();
    void onDeviceSignedOut();
    /// Not in a match or its pre-game room, nor over a scene that is about to go.
    void showSignedOutNotice();
    /// Once, at the first screen where it can be read.
    void showSignUpRefusal();
    void onLoginSuccess(const std::string& playerID);
    void onLoginFailure(const ServiceError& error);
    void onLoginResumed();
    void requestAccountInfo();
    void applyAccountInfo(const backend::AccountInfo& info);
    /// Gives a new account the name that this device already shows, or a default one when it is taken.
    void keepLocalName();
    void giveDefaultName();
    void storeName(const std::string& name);

    int numberOfNameGenerationTries_ = 0;
    /// Of the login that follows one that the server has ended; 0 for the login at launch.
    int loginTries_ = 0;
    bool listening_ = false;
    bool deviceSignedOut_ = false;
    bool owesNotice_ = false;
    bool awaitsAccountInfo_ = false;
    /// The account was made again in this run, and takes this device's profile.
    bool signedUpAgain_ = false;
    std::string signUpRefusal_;
    bool owesRefusalNotice_ = false;
};

}  // namespace varlo::account
