/*
 * Signs the player in to the backend, loads what belongs to the account and settles its display
 * name. A login begins in loginToPlayFab, or in switchTo once another kind of login has given a
 * player ID; success ends in onLoginSuccess, which stores the ID, synchronises the other parts and
 * asks for the account info from which the name is decided. Popups that cannot be shown at once
 * stay owed in a flag and are tried again at each scene load. A login that the server ended starts
 * over at the cloud sign-in, and loginTries_ limits how often.
 */
#include "game/account/login/login.h"

#include "engine/core/clock.h"
#include "engine/device/platform.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/text.h"
#include "game/account/account_parts.h"
#include "game/account/names.h"
#include "game/account/settings_keys.h"
#include "game/configuration.h"
#include "game/net/popups/error_popup.h"
#include "game/scene_names.h"
#include "game/shell/loading/loading_animator_controller.h"

namespace varlo::account {
namespace {

using backend::DeviceKind;
using device::DeviceInfo;
using device::PlatformKind;

// Counted over the whole life of the Login object, since nothing sets the counter back.
constexpr int kMostNameTries = 3;
// When the server ends a login, the count goes from 0 to 1 with the first new try. Passing
// failures at 1, 2, 3 and 4 each wait ten seconds and try again; the failure at 5 is final.
constexpr int kMostLoginTries = 5;
constexpr float kLoginRetryDelay = 10;  // seconds

// Empty for all but the two phone platforms. loginToPlayFab then looks for the editor, and
// switchTo falls back to a custom ID.
std::optional<DeviceKind> phoneKind(PlatformKind platform) {
    if (platform == PlatformKind::Android) return DeviceKind::Android;
    if (platform == PlatformKind::IOS) return DeviceKind::IOS;
    return std::nullopt;
}

}  // namespace

void Login::loginToPlayFab() {
    // Registered before the request goes out, so that the handlers are in place by the time a
    // login can succeed or end.
    listenToBackend();
    const auto& device = player().service<DeviceInfo>();
    if (const auto kind = phoneKind(device.platform)) {
        // Only a device with no stored login may create an account. One that has logged in before
        // gets AccountNotFound if its account is gone, and can so be told apart from a new device.
        const bool createAccount = !getHasUserAccountForPlayFab();
        backend().loginWithDevice(*kind, device.id, createAccount,
                                  guarded(*this, [this, kind = *kind, createAccount](const Result<std::string>& login) {
                                      // Returns before onLoginAnswered, so no retry is planned:
                                      // the same login would fail until the player enters the new
                                      // password.
                                      if (login.failedWith(ServiceError::DeviceLinkRemoved)) return onDeviceSignedOut();
                                      // The answer to the second sign-up goes straight to
                                      // onLoginAnswered and not through this handler, so signing
                                      // up again cannot repeat itself.
                                      if (!createAccount && login.failedWith(ServiceError::AccountNotFound))
                                          return signUpAgain(kind);
                                      // The text and the flag must be set before onLoginAnswered,
                                      // because onLoginFailure calls showSignUpRefusal, which
                                      // reads both.
                                      if (createAccount && login.failedWith(ServiceError::TooManyRequests)) {
                                          signUpRefusal_ = login.error().message;
                                          owesRefusalNotice_ = true;
                                      }
                                      onLoginAnswered(login);
                                  }));
    } else if (device.platform == PlatformKind::Editor) {
        const auto& configuration = player().service<Configuration>();
        backend().loginWithUsername(configuration.developmentUsername, configuration.developmentPassword,
                                    guarded(*this, &Login::onLoginAnswered));
    }
}

void Login::listenToBackend() {
    // Later calls find the flag set and return, so logging in again adds no second set of
    // handlers.
    if (std::exchange(listening_, true)) return;
    backend().onLoginResumed(guarded(*this, &Login::onLoginResumed));
    backend().onLoginEnded(guarded(*this, [this] {
        // Back to 0 first, so that each ended login gets its full number of tries; logInAgain
        // makes it 1, by which onLoginFailure tells it from the login at launch.
        loginTries_ = 0;
        logInAgain();
    }));
    world().onSceneLoaded(*this, [this](const std::string& scene) {
        // The account screen asks for the password itself.
        if (scene == scenes::kAccount) owesNotice_ = false;
        // Every loaded scene is another chance for what is still owed. Both calls return at once
        // when their flag is down.
        showSignedOutNotice();
        showSignUpRefusal();
    });
}

void Login::onLoginAnswered(const Result<std::string>& login) {
    if (!login) return onLoginFailure(login.error());
    onLoginSuccess(*login);
}

/// As at launch, from the cloud sign-in on, since the server has forgotten that as well.
void Login::logInAgain() {
    ++loginTries_;
    parts().firebaseHandler.signIn();
}

void Login::onDeviceSignedOut() {
    log().warning("A password reset has signed this device out of its account; it waits for the new password");
    // The two flags part ways later: owesNotice_ falls once the popup is shown or the account
    // screen opens, while deviceSignedOut_ stays up until a login succeeds.
    deviceSignedOut_ = owesNotice_ = true;
    shell::removeLoadingPanel(world());
    player().updatePlayerInfoIfHome();
    showSignedOutNotice();
}

void Login::showSignUpRefusal() {
    const std::string& scene = world().sceneName();
    // Returning here leaves the flag up, so the next scene load tries again. That also covers a
    // pending load, whose new scene would take the popup away.
    if (!owesRefusalNotice_ || scenes::isMatch(scene) || scene == scenes::kColorSelection || world().sceneLoadPending())
        return;
    // A popup that could not be made leaves the notice owed; the flag falls only after one was
    // shown.
    if (!net::showFailurePopup(world(), "No account yet",
                               "The server could not make an account for this device: " + signUpRefusal_ +
                                   ". You can play on meanwhile; start the game again then to go online."))
        return;
    owesRefusalNotice_ = false;
}

void Login::showSignedOutNotice() {
    const std::string& scene = world().sceneName();
    if (!owesNotice_ || scenes::isMatch(scene) || scene == scenes::kColorSelection || world().sceneLoadPending())
        return;
    GameObject* popup = net::showErrorPopup(
        world(), "Log in again",
        "Your password was changed, so this device was signed out. Your coins and items are safe: log in with your "
        "e-mail address and the new password.",
        guarded(*this, [this] { world().loadScene(scenes::kAccount); }));
    // Without a popup there is no button to label, and the notice stays owed for the next scene.
    if (!popup) return;
    owesNotice_ = false;
    popup->require<net::ErrorPopup>().button->object().getInChildren<ui::Text>()->setText("Log in");
}

/// The server has lost this device's account, as when its database was replaced. The device makes a new one as on its
/// first run, and brings along the profile that it keeps, beginning with its name.
void Login::signUpAgain(backend::DeviceKind kind) {
    log().warning("The server knows no account of this device; making a new one");
    // applyAccountInfo uses this up once, to prefer the name on this device to a generated one.
    signedUpAgain_ = true;
    // Set before the request, because onLoginSuccess synchronises the wallet as soon as the login
    // is answered.
    parts().wallet.allowRemoteInventoryOverride = parts().wallet.fillEmptyBackend = true;
    backend().loginWithDevice(kind, player().service<DeviceInfo>().id, true, guarded(*this, &Login::onLoginAnswered));
}

bool Login::getHasUserAccountForPlayFab() {
    const bool hasAccount = settings().getInt(keys::kHasLoggedIn) > 0;
    // More than a query: without a stored login it also changes how the wallet will synchronise,
    // so call it before the login and not merely to look.
    if (!hasAccount) parts().wallet.allowRemoteInventoryOverride = true;
    return hasAccount;
}

std::string Login::getCustomIDForUser() {
    // Made once and kept in the settings, so that later calls return the same ID and the link made
    // with it can be found again.
    if (settings().getString(keys::kCustomId).empty()) settings().setString(keys::kCustomId, randomName());
    return settings().getString(keys::kCustomId);
}

std::string Login::randomName() const {
    // A calendar date can only be made from whole days, so the time of day is cut off first.
    const auto today = std::chrono::floor<std::chrono::days>(player().service<Clock>().utcNow());
    return generateRandomStringForLogin(player().random(), today);
}

void Login::switchTo(const std::string& playerID) {
    parts().wallet.allowRemoteInventoryOverride = true;
    const auto& device = player().service<DeviceInfo>();
    const auto kind = phoneKind(device.platform);
    // A phone is linked by its device ID, anything else by the stored custom ID. The answer is not
    // waited for: the account loads at once below, and a failed link is only logged.
    backend().linkDevice(kind.value_or(DeviceKind::Custom), kind ? device.id : getCustomIDForUser(), true,
                         guarded(*this, [this](const Result<>& link) {
                             if (!link) log().error("Error: Failed to link account:{}", link.error().message);
                         }));
    onLoginSuccess(playerID);
}

void Login::onLoginSuccess(const std::string& playerID) {
    log().info("PlayFab Login Succcessful");
    loginTries_ = 0;
    // Settles whatever earlier failures left open, also when the player got in by e-mail through
    // switchTo.
    deviceSignedOut_ = owesNotice_ = owesRefusalNotice_ = false;
    signUpRefusal_.clear();
    // From now on loginToPlayFab asks for the existing account and no longer for a new one.
    settings().setInt(keys::kHasLoggedIn, 1);
    settings().setString(keys::kAccountId, playerID);
    // The new ID must be in place before the calls below, as requestAccountInfo reads it from the
    // player. Logging in again from A to A keeps the friends; going from A to B forgets them
    // before B's are fetched.
    const std::string formerID = std::exchange(player().playfabID, playerID);
    if (!formerID.empty() && formerID != playerID) parts().friendsList.forgetAll();

    FirebaseHandler& cloud = parts().firebaseHandler;
    cloud.logAnalyticsLogin();
    parts().friendsList.getPlayerFriends(true);
    parts().wallet.synchronise();
    parts().profile.synchronise();
    requestAccountInfo();
    cloud.addFirebaseMessagingListeners();
    cloud.addDatabaseListeners();
    cloud.sendWaitingPushes();
    parts().friendChanges.sendWaitingChanges();
    cloud.subscribeToTopic("user_" + playerID);
    player().eraseCurrentMatchInformation();
}

void Login::onLoginFailure(const ServiceError& error) {
    log().error("Error: Failed to login to PlayFab");
    log().error("{}", error.report());
    shell::removeLoadingPanel(world());
    player().updatePlayerInfoIfHome();
    // If the failure was a refused sign-up, its text is already stored and can be shown at once;
    // otherwise this does nothing unless a notice is still owed.
    showSignUpRefusal();
    // The game plays on without a login that failed at launch. One that the server ended is made again while the
    // server may only be passing through a break.
    if (loginTries_ == 0 || loginTries_ >= kMostLoginTries || !error.passes()) return;
    const auto tryAgain = guarded(*this, [this] {
        // The player may have logged in by e-mail meanwhile.
        if (!backend().loggedIn()) logInAgain();
    });
    player().after(kLoginRetryDelay, tryAgain);
}

/// What was won or bought while the server was away reaches it now, and what the break cut short is asked for again.
void Login::onLoginResumed() {
    parts().friendsList.catchUp();
    parts().firebaseHandler.getRejectedFriendIDsFromDB();
    parts().firebaseHandler.sendWaitingPushes();
    parts().friendChanges.sendWaitingChanges();
    // Still up when the last request failed or was never answered, since only applyAccountInfo
    // lowers it.
    if (awaitsAccountInfo_) requestAccountInfo();
    parts().wallet.synchronise();
    parts().profile.synchronise();
}

void Login::requestAccountInfo() {
    awaitsAccountInfo_ = true;
    backend().getAccountInfo(backend::Identifier::PlayerId, player().playfabID,
                             forThisAccount([this](const Result<backend::AccountInfo>& info) {
                                 if (info) {
                                     applyAccountInfo(*info);
                                 } else {
                                     log().error("Error: Failed to get account data");
                                 }
                                 // Removed on failure too, because onLoginSuccess leaves the panel
                                 // up and the player would stay behind it.
                                 shell::removeLoadingPanel(world());
                             }));
}

void Login::applyAccountInfo(const backend::AccountInfo& info) {
    awaitsAccountInfo_ = false;
    const bool settled = settings().getInt(keys::kNameSettled) == 1;
    // The flag is read and cleared only when the account has no name. After signUpAgain, a device
    // showing "ann" offers "ann" to the new account; any other nameless account gets a generated
    // name.
    if (info.displayName.empty() && std::exchange(signedUpAgain_, false) && !player().playerName.empty()) {
        keepLocalName();
    } else if (info.displayName.empty() || (settled && info.displayName == "default")) {
        giveDefaultName();
    } else {
        storeName(info.displayName);
        settings().setInt(keys::kNameSettled, 1);
    }
    parts().links.apply(info);
    player().updatePlayerInfoIfHome();
}

void Login::keepLocalName() {
    setPlayerName(player().playerName, [this](bool kept) {
        // Refusal by the server, a breach of the name rules and a lost login all arrive here as
        // false.
        if (!kept) giveDefaultName();
    });
}

void Login::giveDefaultName() {
    ++numberOfNameGenerationTries_;
    const std::string name = randomName();
    // Stored before the server answers, so the player has a name to show even if the request
    // fails.
    storeName(name);
    setPlayerName(name, [this](bool success) {
        const bool unreachable = player().service<DeviceInfo>().reachability == device::Reachability::None;
        // Offline, another name would fare no better, so the current one stands. Otherwise the
        // first and second refusals each bring a new name, and the third settles for the last one
        // generated.
        if (success || unreachable || numberOfNameGenerationTries_ >= kMostNameTries) {
            settings().setInt(keys::kNameSettled, 1);
        } else {
            giveDefaultName();
        }
    });
}

void Login::setPlayerName(const std::string& name, const Completion& done) {
    if (!backend().loggedIn()) return complete(done, false);
    // The server is asked for the lower-case form, so "Ann" goes out as "ann"; what it answers is
    // then stored as the player's name.
    const std::string lowered = lowerCase(name);
    // Spares a request that the server would refuse. The reason goes to the log, and the caller
    // learns only false.
    if (const auto fault = nameFault(name)) {
        log().warning("Did not ask for the name \"{}\": {}", lowered, *fault);
        return complete(done, false);
    }
    backend().setDisplayName(lowered, guarded(*this, [this, done](const Result<std::string>& stored) {
                                 if (stored) {
                                     storeName(*stored);
                                 } else {
                                     log().error("Error: Error setting player name:{}", stored.error().message);
                                 }
                                 complete(done, static_cast<bool>(stored));
                                 // Comes after the completion, because a refused default name
                                 // makes giveDefaultName store the next one right there, and the
                                 // home screen should show that one.
                                 player().updatePlayerInfoIfHome();
                             }));
}

void Login::storeName(const std::string& name) {
    player().playerName = name;
    settings().setString(keys::PLAYER_USERNAME_KEY, name);
}

}  // namespace varlo::account
