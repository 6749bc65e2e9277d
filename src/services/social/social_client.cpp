/*
 * Signs a player in to the social network through a dialog that the presenter draws, and keeps the
 * token in memory. `logIn` hands the presenter two callbacks that share one `Dialog`, and
 * whichever of success and cancelling comes first closes it. Callbacks to the caller of `logIn`
 * are posted, so they do not run inside the call.
 */
#include "services/social/social_client.h"

#include <utility>

namespace varlo::social {

void SocialClient::initialise(std::function<void()> onReady, std::function<void(bool)> onGameShown) {
    onGameShown_ = std::move(onGameShown);
    link_.post([this, onReady = std::move(onReady)] {
        initialised_ = true;
        if (onReady) onReady();
    });
}

void SocialClient::logIn(std::vector<std::string> permissions, std::function<void()> done) {
    if (token_ || !presenter) return link_.post(std::move(done));
    // Shared, because the presenter's callbacks and sign-ins under way may all outlive this call.
    const auto dialog = std::make_shared<Dialog>(Dialog{std::move(permissions), std::move(done)});
    if (onGameShown_) onGameShown_(false);
    presenter({[this, dialog](const std::string& name, const std::string& password, Reply<> reply) {
                   submit(dialog, {name, password}, std::move(reply));
               },
               [this, dialog] { close(*dialog); }});
}

void SocialClient::query(const std::string& path, Reply<GraphAnswer> reply) {
    Result<GraphAnswer> answer = GraphAnswer{R"({"data":[]})", {"data"}};
    // Parameters are ignored: "/me/friends?limit=5" is cut at index 11 to "/me/friends".
    if (path.substr(0, path.find('?')) != "/me/friends")
        answer = ServiceError{ServiceError::InvalidParams, "There is no such path"};
    // Checked last, so without a token this error replaces the one for a bad path.
    if (!token_) answer = ServiceError{ServiceError::InvalidSocialToken, "Nobody is signed in"};
    if (reply) link_.post([reply = std::move(reply), answer] { reply(answer); });
}

void SocialClient::submit(const std::shared_ptr<Dialog>& dialog, wire::SocialSignIn signIn, Reply<> reply) {
    link_.call(std::move(signIn), [this, dialog, reply = std::move(reply)](const Result<wire::SocialToken>& token) {
        // A token that comes after cancelling is not kept. A refusal leaves the dialog open for
        // another try.
        if (token && dialog->open) {
            token_ = {token->text, token->userId, dialog->permissions};
            close(*dialog);
        }
        if (reply) reply(token ? Result<>{Done{}} : token.error());
    });
}

void SocialClient::close(Dialog& dialog) {
    // Only the first close counts, so `done` is posted once.
    if (!std::exchange(dialog.open, false)) return;
    link_.post([this, done = std::move(dialog.done)] {
        if (onGameShown_) onGameShown_(true);
        done();
    });
}

}  // namespace varlo::social
