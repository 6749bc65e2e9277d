#pragma once

#include "game/account/player_handler.h"

namespace varlo::social {
class SocialNetwork;
}

namespace varlo::account {

/// The game's one wrapper of the social network.
class SocialController final : public Referable {
public:
    /// Making it starts the network's initialisation.
    static SocialController& getInstance(Context& context) { return context.shared<SocialController>(); }
    explicit SocialController(Context& context);

    /// Signs in to the network and links that account to the player's.
    void loginFacebook(const Completion& done);
    void logoutFacebook();
    /// Empty while nobody is signed in.
    std::string getActiveFacebookToken() const;
    /// For diagnosis: the answer is only logged.
    void getFacebookFriends();
    /// These two do nothing: the network has no pictures and no posts.
    void getFacebookProfileImage() {}
    void shareToFacebook() {}

    Ref<PlayerHandler> localPlayerHandler;

private:
    void onInitComplete();
    void onGameShown(bool shown);
    void onLoginEnded(const Completion& done);

    social::SocialNetwork& network_;
    Log& log_;
};

}  // namespace varlo::account
