#pragma once

#include <optional>
#include <vector>

#include "services/result.h"

namespace varlo::social {

struct AccessToken {
    std::string text;
    std::string userId;
    std::vector<std::string> permissions;
};

/// What the sign-in dialog can do. It stays up until `submit` has succeeded or it calls `cancel`.
struct SignInRequest {
    /// A name that nobody has yet is registered with that password.
    std::function<void(const std::string& name, const std::string& password, Reply<> reply)> submit;
    std::function<void()> cancel;
};

/// A JSON object that a query brought.
struct GraphAnswer {
    std::string raw;
    std::vector<std::string> keys;
};

/// A small social network of the server's own, whose accounts can be linked to players.
class SocialNetwork {
public:
    virtual ~SocialNetwork() = default;

    /// `onGameShown` is told when the sign-in dialog covers the game, and when it has gone.
    virtual void initialise(std::function<void()> onReady, std::function<void(bool shown)> onGameShown) = 0;
    virtual bool initialised() const = 0;

    /// Shows the sign-in dialog. Afterwards there is a `token`, unless the player gave up.
    virtual void logIn(std::vector<std::string> permissions, std::function<void()> done) = 0;
    virtual void logOut() = 0;
    virtual const std::optional<AccessToken>& token() const = 0;

    /// Reads what the network knows of the user who is signed in.
    virtual void query(const std::string& path, Reply<GraphAnswer> reply) = 0;

    /// Draws the dialog. Without one, every login is cancelled.
    std::function<void(SignInRequest)> presenter;
};

}  // namespace varlo::social
