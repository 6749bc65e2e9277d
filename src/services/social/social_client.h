#pragma once

#include "services/social/social_network.h"
#include "services/wire/account_link.h"

namespace varlo::social {

/// The social network of our own server. Its token is kept for one run and never stored.
class SocialClient final : public SocialNetwork {
public:
    explicit SocialClient(wire::AccountLink& link) : link_(link) {}

    void initialise(std::function<void()> onReady, std::function<void(bool)> onGameShown) override;
    bool initialised() const override { return initialised_; }
    void logIn(std::vector<std::string> permissions, std::function<void()> done) override;
    void logOut() override { token_.reset(); }
    const std::optional<AccessToken>& token() const override { return token_; }
    /// This network keeps no friendships, so "/me/friends", its only path, is always an empty list.
    void query(const std::string& path, Reply<GraphAnswer> reply) override;

private:
    struct Dialog {
        std::vector<std::string> permissions;
        std::function<void()> done;
        bool open = true;
    };

    void submit(const std::shared_ptr<Dialog>& dialog, wire::SocialSignIn signIn, Reply<> reply);
    void close(Dialog& dialog);

    wire::AccountLink& link_;
    std::function<void(bool)> onGameShown_;
    std::optional<AccessToken> token_;
    bool initialised_ = false;
};

}  // namespace varlo::social
