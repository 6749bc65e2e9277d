/*
 * Turns each backend operation into a wire message and hands it to the account link together with
 * the caller's reply. The client keeps no state of its own: whether there is a login, and who
 * hears of its return or end, is held by the link. Logins take a detour through `logIn`, which
 * gives a successful one to the link before the caller is answered. The other requests pass their
 * reply straight on.
 */
#pragma once

#include "services/backend/backend.h"
#include "services/wire/account_link.h"

namespace varlo::backend {

/// The backend of our own server. Each operation is one message.
class BackendClient final : public Backend {
public:
    // The link is kept by reference, so it has to outlive this client.
    explicit BackendClient(wire::AccountLink& link) : link_(link) {}

    bool loggedIn() const override { return link_.loggedIn(); }
    // Handlers are added to the link's list, not put in place of earlier ones, and nothing here
    // takes one out again. What a handler captures has to live as long as it may be called.
    void onLoginResumed(std::function<void()> handler) override { link_.onResumed.push_back(std::move(handler)); }
    void onLoginEnded(std::function<void()> handler) override { link_.onLoginEnded.push_back(std::move(handler)); }

    void loginWithDevice(DeviceKind kind, const std::string& id, bool createAccount, LoginReply reply) override {
        logIn(wire::DeviceLogin{kind, id, createAccount}, std::move(reply));
    }
    // Username and email logins send the same message; the `Identifier` tells the server which of
    // the two the first string is.
    void loginWithUsername(const std::string& username, const std::string& password, LoginReply reply) override {
        logIn(wire::PasswordLogin{Identifier::Username, username, password}, std::move(reply));
    }
    void loginWithEmail(const std::string& email, const std::string& password, LoginReply reply) override {
        logIn(wire::PasswordLogin{Identifier::Email, email, password}, std::move(reply));
    }
    void loginWithSocialToken(const std::string& token, LoginReply reply) override {
        logIn(wire::SocialLogin{token}, std::move(reply));
    }

    // Linking goes around `logIn`, so it does not replace the login that the link holds.
    void linkDevice(DeviceKind kind, const std::string& id, bool force, Reply<> reply) override {
        link_.call(wire::LinkDevice{kind, id, force}, std::move(reply));
    }
    void linkSocial(const std::string& token, bool force, Reply<> reply) override {
        link_.call(wire::LinkSocial{token, force}, std::move(reply));
    }
    void unlinkSocial(Reply<> reply) override { link_.call(wire::UnlinkSocial{}, std::move(reply)); }
    void addUsernamePassword(const std::string& username, const std::string& email, const std::string& password,
                             Reply<> reply) override {
        link_.call(wire::AddPassword{username, email, password}, std::move(reply));
    }
    void sendRecoveryEmail(const std::string& email, Reply<> reply) override {
        link_.call(wire::SendRecoveryEmail{email}, std::move(reply));
    }

    void getAccountInfo(Identifier by, const std::string& value, Reply<AccountInfo> reply) override {
        link_.call(wire::GetAccountInfo{by, value}, std::move(reply));
    }
    void setDisplayName(const std::string& name, Reply<std::string> reply) override {
        link_.call(wire::SetDisplayName{name}, std::move(reply));
    }
    void getUserData(const std::string& playerId, Reply<UserData> reply) override {
        link_.call(wire::GetUserData{playerId}, std::move(reply));
    }
    void updateUserData(const UserDataUpdate& update, Reply<> reply) override {
        link_.call(wire::UpdateUserData{update}, std::move(reply));
    }

    void getInventory(Reply<Inventory> reply) override { link_.call(wire::GetInventory{}, std::move(reply)); }
    void addCurrency(const std::string& currency, int amount, Reply<int> reply) override {
        link_.call(wire::AddCurrency{currency, amount}, std::move(reply));
    }
    void purchase(const Purchase& purchase, const std::string& orderId, Reply<Receipt> reply) override {
        link_.call(wire::Buy{purchase, orderId}, std::move(reply));
    }
    void takeBack(const std::string& orderId, Reply<Receipt> reply) override {
        link_.call(wire::TakeBack{orderId}, std::move(reply));
    }
    // Asks whether the server reads the `TakeBack` message, so the answer follows from the
    // connected server and not from a setting here.
    bool takesBack() const override { return link_.serverReads<wire::TakeBack>(); }

    /// Our social network keeps no friends of its own, so there are none to include.
    void getFriends(bool /*includeSocial*/, Reply<std::vector<Friend>> reply) override {
        link_.call(wire::GetFriends{}, std::move(reply));
    }
    void addFriend(Identifier by, const std::string& value, Reply<> reply) override {
        link_.call(wire::AddFriend{by, value}, std::move(reply));
    }
    void removeFriend(const std::string& playerId, Reply<> reply) override {
        link_.call(wire::RemoveFriend{playerId}, std::move(reply));
    }

private:
    // Every login answers with a `wire::Login`, of which the caller gets only the player id. The
    // callback holds `this`, so the client has to be alive when the answer comes.
    template <class Message>
    void logIn(Message message, LoginReply reply) {
        link_.call(std::move(message), [this, reply = std::move(reply)](const Result<wire::Login>& login) {
            // The link takes the login before the reply runs, so that a caller may make its next
            // request from inside the reply. A failed login does not reach `acceptLogin`, which
            // leaves the current one standing.
            if (login) link_.acceptLogin(*login);
            // An empty reply is allowed for logins. Spelling out `Result<std::string>` gives both
            // branches one type, to which the error converts.
            if (reply) reply(login ? Result<std::string>{login->playerId} : login.error());
        });
    }

    wire::AccountLink& link_;
};

}  // namespace varlo::backend
