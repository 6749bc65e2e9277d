/*
 * Lets players into their accounts by device, password, social token or an earlier ticket, and
 * links, unlinks and recovers those ways in. Handlers that hash or compare a password, or send a
 * mail, charge the attempt first, then give the slow part to a worker through `offload`, whose
 * conclusion makes the answer; the others answer by returning. A fresh login ends in `logIn`,
 * which issues a ticket and binds the link to the account, while a resumed one only binds. A
 * password reset has no link to answer on, so it carries its own reply and catches its own
 * failures.
 */
#include "engine/core/log.h"
#include "server/accounts/account_hub.h"

namespace varlo::server {
namespace {

constexpr const char* kDeviceLogins = "Too many device logins from here";
// One text for an unknown name and for a wrong password, so that the refusal does not tell which
// names exist.
constexpr const char* kWrongPassword = "The name or the password is wrong";
constexpr const char* kSpentLink = "This link has expired or has been used";
constexpr const char* kUnlinkedByReset =
    "The account's password was reset, which signed this device out; log in with the new password";

}  // namespace

/// Runs `work` on a worker, in the turn of the caller's address, then answers with what `conclude` makes of its result,
/// unless the caller has gone.
template <class Work, class Conclude>
void AccountHub::offload(const Caller& caller, Work work, Conclude conclude, bool atHome) {
    workers_.run({addressOf(caller.client), atHome}, std::move(work),
                 [this, caller, conclude = std::move(conclude)](const auto& outcome) {
                     // When the link has closed, `conclude` is skipped as well, so none of its
                     // effects happen: a sign-in that would have made a social user makes none.
                     // Both `outcome.get()` and `conclude` run inside `attempt`, so whatever
                     // either throws takes the same path.
                     if (isOpen(caller.client)) attempt(caller, [&] { answer(caller, conclude(outcome.get())); });
                 });
}

// An attempt at an account from a strange address costs three allowances: one of the address's 30,
// one of its 10 at that account, and one of the 30 that all strange addresses share there. From a
// home it costs the first two. With an empty target only the address and `more` are charged, and
// the result is false.
bool AccountHub::countGuess(const std::string& address, const std::string& target, std::vector<Spending> more) {
    // All or nothing, so that an address refused its own share spends nothing of the account's. Many addresses
    // together may wear out the account's share, but not where its owner has logged in before.
    more.push_back({guessesByAddress_, address, "Too many password attempts from here"});
    const bool atHome = !target.empty() && homes_.contains(target, address);
    if (!target.empty()) {
        more.push_back({guessesByAddressAndTarget_, target + " from " + address,
                        "Too many password attempts at this account from here"});
        if (!atHome) more.push_back({guessesByTarget_, target, "Too many password attempts at this account"});
    }
    spendOrRefuse(more);
    return atHome;
}

// Called once the device is known to have no account and before one is made, so a returning device
// spends nothing here and a refusal leaves no account behind. Local origins are exempt.
void AccountHub::countNewAccount(const Caller& caller) {
    const Origin& origin = originOf(caller.client);
    if (origin.local) return;
    std::vector<Spending> spending{{newAccountsOfOneOrigin_, origin.address, "Too many new accounts from here"}};
    if (!origin.network.empty())
        spending.push_back({newAccountsOfOneNetwork_, origin.network, "Too many new accounts from this network"});
    spendOrRefuse(spending);
}

// Gives the social user's id, which is not an account's id; the callers map or link it themselves.
// The token is looked up rather than spent, so a login that finds no linked account can be
// followed by a link request with the same token.
std::string AccountHub::socialUserOf(const std::string& token) const {
    const auto user = tokens_.holderOf(Tokens::Social, token);
    require(user.has_value(), ServiceError::InvalidSocialToken, "The social network's token is not valid");
    return *user;
}

// The ticket in the answer is what a later `ResumeLogin` presents. Binding also moves a link that
// was logged in to another account, and ends what it listened to there.
wire::Login AccountHub::logIn(const Caller& caller, const std::string& account) {
    wire::Login login{account, tokens_.issue(Tokens::Login, account)};
    bind(caller.client, account);
    addressLog().info(addressOf(caller.client), "Player {} logged in from {}", account, addressOf(caller.client));
    return login;
}

wire::Login AccountHub::handle(const Caller& caller, const wire::DeviceLogin& login) {
    // Charged before the lookup, so that trying unknown device ids costs as much as a real login.
    spendOrRefuse({{deviceLogins_, addressOf(caller.client), kDeviceLogins}});
    auto account = directory_.accountOfDevice(login.kind, login.deviceId);
    if (!account) {
        // Whoever reset the password may not want this device in their account, nor in a new one of its own.
        if (const auto former = directory_.accountUnlinkedFrom(login.kind, login.deviceId)) {
            addressLog().info(addressOf(caller.client),
                              "A device that a password reset took from player {} must log in with the password",
                              *former);
            throw Refusal{ServiceError::DeviceLinkRemoved, kUnlinkedByReset};
        }
        // Comes after the check for a former account, so a device that a reset unlinked is refused
        // even when it asks for a new account.
        require(login.createAccount, ServiceError::AccountNotFound, "This device has no account on this server");
        countNewAccount(caller);
        account = directory_.createAccount(login.kind, login.deviceId);
        addressLog().info(addressOf(caller.client), "Made the account {}", *account);
    }
    return logIn(caller, *account);
}

void AccountHub::handle(const Caller& caller, const wire::PasswordLogin& login) {
    // An unknown name goes on as an empty account, whose empty id makes `countGuess` charge the
    // address alone.
    const Account account = directory_.find(login.by, login.name).value_or(Account{});
    const bool atHome = countGuess(addressOf(caller.client), account.id);
    offload(
        caller, [account, login] { return Secrets::passwordMatches(account.passwordHash, login.password); },
        [this, caller, account](bool matches) {
            // The password may have been reset while it was being compared.
            if (matches && directory_.get(account.id).passwordHash == account.passwordHash)
                return logIn(caller, account.id);
            addressLog().warning(addressOf(caller.client), "A wrong password from {}", addressOf(caller.client));
            throw Refusal{ServiceError::InvalidUsernameOrPassword, kWrongPassword};
        },
        atHome);
}

wire::Login AccountHub::handle(const Caller& caller, const wire::SocialLogin& login) {
    // No account is known until the token has been looked up, so the address alone pays, for bad
    // tokens too.
    countGuess(addressOf(caller.client), "");
    const auto account = directory_.accountOfSocialUser(socialUserOf(login.token));
    require(account.has_value(), ServiceError::AccountNotFound, "No account is linked to it");
    return logIn(caller, *account);
}

// Issues no new ticket: the client keeps the one it has until that is no longer valid, as after a
// password reset.
Done AccountHub::handle(const Caller& caller, const wire::ResumeLogin& login) {
    const auto account = tokens_.holderOf(Tokens::Login, login.ticket);
    require(account.has_value(), ServiceError::NotAuthenticated, "The login has expired");
    bind(caller.client, *account);
    return {};
}

// Signs up and signs in with one request: a name that nobody has becomes a new social user with
// this password, and a known name must match its stored hash. A malformed name or password is
// refused before anything is spent.
void AccountHub::handle(const Caller& caller, const wire::SocialSignIn& signIn) {
    checkName(signIn.name);
    checkPassword(signIn.password);
    const auto user = directory_.findSocialUser(signIn.name);
    countGuess(addressOf(caller.client), user ? user->id : "");
    // Captures only `this` and is copied into both conclusions, which may run after this method
    // has returned.
    const auto tokenFor = [this](const std::string& id) {
        return wire::SocialToken{tokens_.issue(Tokens::Social, id), id};
    };
    if (!user) {
        return offload(
            caller, [this, signIn] { return secrets_.hashPassword(signIn.password); },
            [this, tokenFor, name = signIn.name](const std::string& hash) {
                return tokenFor(directory_.createSocialUser(name, hash));
            });
    }
    offload(
        caller, [user, signIn] { return Secrets::passwordMatches(user->passwordHash, signIn.password); },
        [user, tokenFor](bool matches) {
            require(matches, ServiceError::InvalidUsernameOrPassword, kWrongPassword);
            return tokenFor(user->id);
        });
}

Done AccountHub::handle(const Caller& caller, const wire::LinkDevice& link) {
    const std::string& account = accountOf(caller);
    // Linking draws on the same allowance as device logins, so switching between the two gains an
    // address nothing.
    spendOrRefuse({{deviceLogins_, addressOf(caller.client), kDeviceLogins}});
    directory_.linkDevice(account, link.kind, link.deviceId, link.force);
    return {};
}

Done AccountHub::handle(const Caller& caller, const wire::LinkSocial& link) {
    const std::string& account = accountOf(caller);
    directory_.linkSocial(account, socialUserOf(link.token), link.force);
    return {};
}

Done AccountHub::handle(const Caller& caller, const wire::UnlinkSocial&) {
    directory_.unlinkSocial(accountOf(caller));
    return {};
}

void AccountHub::handle(const Caller& caller, const wire::AddPassword& request) {
    // A copy, because `accountOf` returns a reference into the session, which may close or change
    // accounts before the hash is ready.
    const std::string account = accountOf(caller);
    checkPassword(request.password);
    countGuess(addressOf(caller.client), "");
    // Asked before the hash is made, so credentials refused here never occupy a worker.
    directory_.checkCredentials(account, request.username, request.email);
    offload(
        caller, [this, password = request.password] { return secrets_.hashPassword(password); },
        [this, caller, account, username = request.username, email = request.email](const std::string& hash) {
            directory_.addCredentials(account, username, email, hash);
            // `bind` notes a home only for an account that already has a password. This one was
            // bound before it had any, so without this line its owner's address would count as
            // strange until the next login.
            homes_.note(account, addressOf(caller.client));
            addressLog().info(addressOf(caller.client), "Player {} linked an e-mail address", account);
            return Done{};
        });
}

void AccountHub::handle(const Caller& caller, const wire::SendRecoveryEmail& request) {
    const std::string& asker = accountOf(caller);
    const auto account = directory_.find(backend::Identifier::Email, request.email);
    // An address that nobody uses and one that belongs to another player get the same refusal, so
    // the asker cannot find out who is registered.
    require(account && account->id == asker, ServiceError::InvalidEmailAddress, "That is not the account's address");
    // Both allowances are spent or neither is: after a burst of three mails, a fourth request is
    // refused without using up the address's password attempts.
    countGuess(addressOf(caller.client), "", {{recoveryMails_, asker, "Too many recovery mails for this account"}});
    // The token is issued only once the allowances are spent, and the mail is finished here, so
    // the worker needs nothing but the mail and its settings.
    const Mail mail =
        composeRecoveryMail(mail_, account->email, tokens_.issue(Tokens::Recovery, asker), clock().utcNow());
    offload(
        caller,
        [this, mail] {
            sendMail(mail_, mail);
            return Done{};
        },
        [this, asker, address = addressOf(caller.client)](Done done) {
            addressLog().info(address, "A recovery mail for player {} went to {}", asker,
                              mail_.relay.empty() ? mail_.outbox.string() : "the relay");
            return done;
        });
}

// Only looks the token up, so opening the page does not use up the link.
bool AccountHub::isRecoveryToken(const std::string& token) const {
    return tokens_.holderOf(Tokens::Recovery, token).has_value();
}

void AccountHub::resetPassword(const std::string& token, const std::string& password, const std::string& from,
                               const Reply<>& reply) {
    // Turns whatever a step throws into a reply. It is used twice because the worker's conclusion
    // runs outside the first call's `try`.
    const auto reporting = [this, reply](const std::function<void()>& step) {
        try {
            step();
        } catch (const Refusal& refusal) {
            reply(refusal.error());
        } catch (const std::exception& failure) {
            log().error("Error: a password reset failed: {}", failure.what());
            reply(ServiceError{ServiceError::ServerFault, "The server could not do that"});
        }
    };
    const auto store = [this, reply](const std::string& account, const std::string& hash) {
        // All three changes or none, so that a failure cannot leave the new password in place
        // beside old tickets or linked devices.
        database_.transaction([&] {
            directory_.setPasswordHash(account, hash);
            tokens_.revokeAll(account);
            directory_.unlinkAll(account);
        });
        // Whoever held a stolen login holds it no longer, nor the links that it made; the owner logs in again with the
        // new password.
        for (const ClientId client : clientsOf(account)) drop(client, "its account's password was reset");
        log().info("Player {} reset their password", account);
        reply(Done{});
    };
    reporting([&] {
        require(isRecoveryToken(token), ServiceError::NotAuthorized, kSpentLink);
        // A password that would be refused leaves the link, so that a typo only shows the form again.
        checkPassword(password);
        // Charged before the link is spent, so an address refused here can use the same link
        // later.
        countGuess(from, "");
        // Spent now, so that each link costs one hash however often it is sent.
        const auto account = tokens_.spend(Tokens::Recovery, token);
        require(account.has_value(), ServiceError::NotAuthorized, kSpentLink);
        // The link is already spent by now, so if the hash or the storing fails, the player needs
        // another recovery mail.
        workers_.run(
            {from}, [this, password] { return secrets_.hashPassword(password); },
            [reporting, store, account = *account](const auto& hash) {
                reporting([&] { store(account, hash.get()); });
            });
    });
}

}  // namespace varlo::server
