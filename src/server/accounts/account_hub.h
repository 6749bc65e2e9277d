#pragma once

#include <set>
#include <unordered_map>

#include "server/accounts/cloud_store.h"
#include "server/accounts/directory.h"
#include "server/accounts/homes.h"
#include "server/accounts/mail.h"
#include "server/accounts/profiles.h"
#include "server/accounts/shop.h"
#include "server/accounts/tokens.h"
#include "server/core/hub.h"
#include "server/core/workers.h"

namespace varlo::server {

/// The backend, the social network and the cloud database. It knows who is logged in on which link; the stores that
/// it owns know the rules.
class AccountHub final : public Hub {
public:
    struct Settings {
        Catalogue catalogue;
        MailSettings mail;
        Workers::Mode workers = Workers::Mode::Threads;
    };

    AccountHub(Settings settings, Database& database, Secrets& secrets, const Clock& clock, Log& log);

    /// The two halves of the page behind a recovery mail's link. The reset is charged to the address `from`, and
    /// spends the link unless the password is refused at once.
    bool isRecoveryToken(const std::string& token) const;
    void resetPassword(const std::string& token, const std::string& password, const std::string& from,
                       const Reply<>& reply);

private:
    struct Session {
        /// Empty until a login has succeeded.
        std::string account;
        bool cloudSignedIn = false;
        bool subscribed = false;
        /// The sections of its own inbox that it listens to.
        std::set<std::string> listening;
    };

    void dispatch(const Caller& caller, const wire::Request::Body& request) override;
    void onClosed(ClientId id) override;
    void onTick() override;
    uint64_t workDone() const override { return database_.steps(); }

    // In account_hub_logins.cpp. Those that return nothing answer when their slow work is done.
    wire::Login handle(const Caller& caller, const wire::DeviceLogin& login);
    void handle(const Caller& caller, const wire::PasswordLogin& login);
    wire::Login handle(const Caller& caller, const wire::SocialLogin& login);
    Done handle(const Caller& caller, const wire::ResumeLogin& login);
    void handle(const Caller& caller, const wire::SocialSignIn& signIn);
    Done handle(const Caller& caller, const wire::LinkDevice& link);
    Done handle(const Caller& caller, const wire::LinkSocial& link);
    Done handle(const Caller& caller, const wire::UnlinkSocial&);
    void handle(const Caller& caller, const wire::AddPassword& request);
    void handle(const Caller& caller, const wire::SendRecoveryEmail& request);
    template <class Work, class Conclude>
    void offload(const Caller& caller, Work work, Conclude conclude, bool atHome = false);
    struct Spending;
    /// Spends what a guess at `target`'s password costs, or any other work on a password when it is empty, together
    /// with `more`. True when it comes from one of the target's homes, which spend the address's own share and not the
    /// account's.
    bool countGuess(const std::string& address, const std::string& target, std::vector<Spending> more = {});
    void countNewAccount(const Caller& caller);
    std::string socialUserOf(const std::string& token) const;
    wire::Login logIn(const Caller& caller, const std::string& account);

    backend::AccountInfo handle(const Caller& caller, const wire::GetAccountInfo& request);
    std::string handle(const Caller& caller, const wire::SetDisplayName& request);
    backend::UserData handle(const Caller& caller, const wire::GetUserData& request);
    Done handle(const Caller& caller, const wire::UpdateUserData& request);
    backend::Inventory handle(const Caller& caller, const wire::GetInventory&);
    int handle(const Caller& caller, const wire::AddCurrency& request);
    backend::Receipt handle(const Caller& caller, const wire::Buy& request);
    backend::Receipt handle(const Caller& caller, const wire::TakeBack& request);
    /// Spends what an order or a take-back that adds a row costs its account and its address, or refuses it.
    void countOrder(const Caller& caller, const std::string& account);
    std::vector<backend::Friend> handle(const Caller& caller, const wire::GetFriends&);
    Done handle(const Caller& caller, const wire::AddFriend& request);
    Done handle(const Caller& caller, const wire::RemoveFriend& request);

    wire::CloudUser handle(const Caller& caller, const wire::CloudSignIn&);
    cloud::Snapshot handle(const Caller& caller, const wire::ReadNode& request);
    Done handle(const Caller& caller, const wire::SetNode& request);
    std::string handle(const Caller& caller, const wire::PushChild& request);
    Done handle(const Caller& caller, const wire::RemoveChild& request);
    Done handle(const Caller& caller, const wire::RemoveNode& request);
    Done handle(const Caller& caller, const wire::Listen& request);
    Done handle(const Caller& caller, const wire::Subscribe& request);
    void announceOnline(const std::string& account, const std::string& notice);
    /// A push to a player whose friends list does not hold its writer.
    bool reachesStranger(const std::string& writer, const cloud::Path& path) const;

    struct Spending {
        std::reference_wrapper<Allowances> allowances;
        std::string key;
        /// What the refusal says has happened.
        const char* refusal;
    };
    /// Spends one of each, or spends none and refuses, saying what happened and when to try again.
    void spendOrRefuse(const std::vector<Spending>& spending);

    /// These two refuse a caller who is not logged in.
    const std::string& accountOf(const Caller& caller);
    const std::string& cloudAccountOf(const Caller& caller);
    /// An empty account logs the link out. Whatever it listened to for another account ends.
    void bind(ClientId client, const std::string& account);
    std::vector<ClientId> clientsOf(const std::string& account) const;

    Database& database_;
    Secrets& secrets_;
    MailSettings mail_;
    Tokens tokens_;
    Directory directory_;
    Profiles profiles_;
    Shop shop_;
    CloudStore cloud_;

    std::unordered_map<ClientId, Session> sessions_;
    std::set<std::pair<std::string, ClientId>> online_;
    Allowances deviceLogins_;
    Allowances guessesByAddress_;
    Allowances guessesByAddressAndTarget_;
    Allowances guessesByTarget_;
    /// Where each account has been logged in: guesses from there are the owner's own, or spend only their own share.
    Homes homes_;
    Allowances recoveryMails_;
    Allowances pushesToOnePlayer_;
    Allowances pushesFromOneOrigin_;
    Allowances pushesFromOneNetwork_;
    Allowances newAccountsOfOneOrigin_;
    Allowances newAccountsOfOneNetwork_;
    Allowances ordersOfOneAccount_;
    Allowances ordersOfOneOrigin_;
    Allowances ordersOfOneNetwork_;
    Duration nextSweep_{};
    /// Last, so that running jobs end before what they use.
    Workers workers_;
};

}  // namespace varlo::server
