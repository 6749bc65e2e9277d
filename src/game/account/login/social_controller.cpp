/*
 * Wraps sign-in to the social network and has the resulting account linked to the player's. The
 * constructor starts the network; loginFacebook then opens its dialog, and onLoginEnded passes the
 * token to the player handler and completes only when the link is answered. The player is reached
 * through localPlayerHandler, which may be empty, so it is tested before use.
 */
#include "game/account/login/social_controller.h"

#include "engine/core/world.h"
#include "game/account/account_part.h"
#include "services/social/social_network.h"

namespace varlo::account {

SocialController::SocialController(Context& context)
    : network_(context.get<social::SocialNetwork>()), log_(context.get<Log>()) {
    if (network_.initialised()) return;
    network_.initialise(guarded(*this, &SocialController::onInitComplete),
                        guarded(*this, &SocialController::onGameShown));
}

void SocialController::onInitComplete() {
    log_.info("{}",
              network_.initialised() ? "The social network is initialised" : "Failed to Initialize the Facebook SDK");
    // Without a token the linked flag is lowered, so that the next login links again and does not
    // take the short way out in onLoginEnded.
    if (network_.token()) {
        log_.info("Already logged in to the social network");
    } else if (localPlayerHandler) {
        localPlayerHandler->playFabFacebookLinked = false;
    }
}

void SocialController::onGameShown(bool shown) {
    // A scale of 0 holds the game's time while it is hidden, and 1 lets it run again.
    if (localPlayerHandler) localPlayerHandler->world().setTimeScale(shown ? 1 : 0);
}

void SocialController::loginFacebook(const Completion& done) {
    network_.logIn({"public_profile", "email", "user_friends"}, guarded(*this, [this, done] { onLoginEnded(done); }));
}

void SocialController::onLoginEnded(const Completion& done) {
    const auto& token = network_.token();
    // The dialog's callback carries no result, so the token alone tells a login from a cancelled
    // one.
    if (!token) {
        log_.info("Facebook User cancelled login");
        return complete(done, false);
    }
    log_.info("{}", token->userId);
    for (const std::string& permission : token->permissions) log_.info("{}", permission);
    // An account already linked counts as success without a request; with no player to link to,
    // the answer is false.
    if (!localPlayerHandler || localPlayerHandler->playFabFacebookLinked)
        return complete(done, static_cast<bool>(localPlayerHandler));

    const auto onLinked = [this, done](bool success) {
        // Otherwise the next attempt would skip the dialog, and fail with the same account for the rest of the run.
        if (!success) logoutFacebook();
        complete(done, success);
    };
    localPlayerHandler->linkFacebookAccountToPlayFab(token->text, guarded(*this, onLinked), false);
}

void SocialController::logoutFacebook() {
    network_.logOut();
}

std::string SocialController::getActiveFacebookToken() const {
    return network_.token() ? network_.token()->text : "";
}

void SocialController::getFacebookFriends() {
    network_.query("/me/friends?fields=name,id", guarded(*this, [this](const Result<social::GraphAnswer>& answer) {
                       if (!answer) return log_.error("Error getting facebook friends:{}", answer.error().message);
                       log_.info("Got result:{}", answer->raw);
                       for (const std::string& key : answer->keys) log_.info("Key:{}", key);
                   }));
}

}  // namespace varlo::account
