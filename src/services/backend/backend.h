#pragma once

#include "services/backend/records.h"
#include "services/result.h"

namespace varlo::backend {

/// Accounts, and what belongs to them: names, user data, money, items and friends. Requests are answered in the
/// order in which they were made, but for those that carry a password.
class Backend {
public:
    /// The player id.
    using LoginReply = Reply<std::string>;

    virtual ~Backend() = default;

    /// A login has succeeded and the server is within reach. A login outlives a broken link: it is taken up again
    /// when the server is back.
    virtual bool loggedIn() const = 0;
    /// Called each time that happens.
    virtual void onLoginResumed(std::function<void()> handler) = 0;
    /// Called when the server refuses to take a login up again, as when it has expired, or the server no longer knows
    /// it. There is no login from then on, until a new one succeeds.
    virtual void onLoginEnded(std::function<void()> handler) = 0;

    /// A login that fails leaves the current one standing.
    virtual void loginWithDevice(DeviceKind kind, const std::string& id, bool createAccount, LoginReply reply) = 0;
    virtual void loginWithUsername(const std::string& username, const std::string& password, LoginReply reply) = 0;
    virtual void loginWithEmail(const std::string& email, const std::string& password, LoginReply reply) = 0;
    virtual void loginWithSocialToken(const std::string& token, LoginReply reply) = 0;

    /// `force` takes the link away from any other account.
    virtual void linkDevice(DeviceKind kind, const std::string& id, bool force, Reply<> reply) = 0;
    virtual void linkSocial(const std::string& token, bool force, Reply<> reply) = 0;
    virtual void unlinkSocial(Reply<> reply) = 0;
    virtual void addUsernamePassword(const std::string& username, const std::string& email, const std::string& password,
                                     Reply<> reply) = 0;
    /// Only to the account's own address.
    virtual void sendRecoveryEmail(const std::string& email, Reply<> reply) = 0;

    virtual void getAccountInfo(Identifier by, const std::string& value, Reply<AccountInfo> reply) = 0;
    /// Answers with the name as it was stored.
    virtual void setDisplayName(const std::string& name, Reply<std::string> reply) = 0;
    virtual void getUserData(const std::string& playerId, Reply<UserData> reply) = 0;
    virtual void updateUserData(const UserDataUpdate& update, Reply<> reply) = 0;

    virtual void getInventory(Reply<Inventory> reply) = 0;
    /// Answers with the new balance.
    virtual void addCurrency(const std::string& currency, int amount, Reply<int> reply) = 0;
    /// A purchase that is sent again under the same `orderId` is answered again, but not paid again.
    /// An empty id makes it a new order.
    virtual void purchase(const Purchase& purchase, const std::string& orderId, Reply<Receipt> reply) = 0;
    /// Gives back what the order was charged, once however often it is asked, and answers with the order's receipt.
    /// Only a room's fee is taken back.
    virtual void takeBack(const std::string& orderId, Reply<Receipt> reply) = 0;
    /// Whether the server, while logged in, takes orders back and pays the coins of a gold ticket's exchange with its
    /// order, as those of this version do. One of an earlier version does neither: what it gives back is added as
    /// coins, and it sells the exchange whose coins the device adds itself.
    virtual bool takesBack() const = 0;

    /// Friend lists are one-sided: adding needs no consent.
    virtual void getFriends(bool includeSocial, Reply<std::vector<Friend>> reply) = 0;
    virtual void addFriend(Identifier by, const std::string& value, Reply<> reply) = 0;
    virtual void removeFriend(const std::string& playerId, Reply<> reply) = 0;
};

}  // namespace varlo::backend
