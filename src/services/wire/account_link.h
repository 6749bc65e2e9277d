#pragma once

#include "services/wire/connection.h"

namespace varlo {
class Log;
}

namespace varlo::wire {

/// The connection that the backend, the cloud and the social network share. Before the first login it opens when a
/// request needs it; afterwards it comes back by itself, and takes the login up again.
class AccountLink {
public:
    AccountLink(Transport& transport, const Clock& clock, Log& log);

    bool loggedIn() const { return loggedIn_; }
    /// Of the server on the current link; known for certain once any answer has come on it.
    template <class Message>
    bool serverReads() const {
        return connection_.serverReads(kKindOf<Message>);
    }

    template <class Message>
    void call(Message message, Reply<typename Message::Answer> reply) {
        if (ticket_.empty()) connection_.open();
        connection_.call(std::move(message), std::move(reply));
    }
    void post(std::function<void()> action) { connection_.post(std::move(action)); }
    void acceptLogin(const Login& login);
    void deliver();

    std::function<void(const Response::Body&)> onNotice;
    /// Called in order when a login has been taken up again.
    std::vector<std::function<void()>> onResumed;
    /// Called in order when the server has refused to take it up again.
    std::vector<std::function<void()>> onLoginEnded;

private:
    void resume();

    Connection connection_;
    const Clock& clock_;
    Log& log_;
    std::string ticket_;
    bool loggedIn_ = false;
    Duration nextAttempt_{};
};

}  // namespace varlo::wire
