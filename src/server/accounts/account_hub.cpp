#include "server/accounts/account_hub.h"

#include "engine/core/record.h"

namespace varlo::server {
namespace {

using namespace std::chrono_literals;

/// The burst lets a login ask about each of a full list of friends.
constexpr Rate kMessageRate{2000, 5ms};
/// Shared by all the links of one origin: the devices of a household, each at its heaviest at once.
constexpr Rate kMessageRateOfOneOrigin{4 * kMessageRate.burst, kMessageRate.period / 4};
constexpr auto kSilence = 60s;
/// Steps of SQLite's machine: about what it takes to read or change a handful of rows, such as a player's user data.
constexpr uint64_t kStepsPerMessage = 128;
constexpr Rate kDeviceLoginRate{200, 1s};
constexpr Rate kGuessRateByAddress{30, 5s};
/// One address guessing at one account. The owner, from their own address, has an allowance of their own.
constexpr Rate kGuessRateByAddressAndTarget{10, 1min};
/// Every address together, at one account. It comes back faster than any one address may spend it.
constexpr Rate kGuessRateByTarget{30, 10s};
constexpr Rate kRecoveryMailRate{3, 20min};
/// Into the sections of one player, or into the online notices. Each push may open something on the receiver's
/// device; a player sends a handful, to a friend that they answer or invite.
constexpr Rate kPushRateToOnePlayer{20, 3s};
/// Into all sections together, from one origin: a household answers and invites a handful of friends at a time, and
/// strangers made for the purpose reach no more inboxes than it does.
constexpr Rate kPushRateFromOneOrigin{40, 3s};
/// A /48 holds many origins, and anyone may have one through a tunnel.
constexpr Rate kPushRateFromOneNetwork{4 * kPushRateFromOneOrigin.burst, kPushRateFromOneOrigin.period / 4};
/// A household's new devices and reinstalls in a day. An account costs the database whatever it stores.
constexpr Rate kNewAccountRateOfOneOrigin{10, std::chrono::minutes{24 * 60} / 10};
constexpr Rate kNewAccountRateOfOneNetwork{4 * kNewAccountRateOfOneOrigin.burst, kNewAccountRateOfOneOrigin.period / 4};
/// Orders and take-backs that add a row, each kept for a year or more: a player buys a few things a minute, and a
/// device sends what it paid for offline all at once at its next login. A repeat adds nothing and costs nothing.
constexpr Rate kOrderRateOfOneAccount{100, 20s};
/// A household's players, each at that pace at once.
constexpr Rate kOrderRateOfOneOrigin{4 * kOrderRateOfOneAccount.burst, kOrderRateOfOneAccount.period / 4};
constexpr Rate kOrderRateOfOneNetwork{4 * kOrderRateOfOneOrigin.burst, kOrderRateOfOneOrigin.period / 4};
constexpr auto kSweepPeriod = 10s;

std::string topicOf(const std::string& account) {
    return "/topics/user_" + account;
}

}  // namespace

AccountHub::AccountHub(Settings settings, Database& database, Secrets& secrets, const Clock& clock, Log& log)
    : Hub({wire::Channel::Account, kMessageRate, kSilence, kStepsPerMessage, kMessageRateOfOneOrigin}, clock, log),
      database_(database),
      secrets_(secrets),
      mail_(std::move(settings.mail)),
      tokens_(database, secrets, clock),
      directory_(database, secrets),
      profiles_(database),
      shop_(database, std::move(settings.catalogue), clock),
      cloud_(database, directory_, profiles_, clock),
      deviceLogins_(kDeviceLoginRate, clock),
      guessesByAddress_(kGuessRateByAddress, clock),
      guessesByAddressAndTarget_(kGuessRateByAddressAndTarget, clock),
      guessesByTarget_(kGuessRateByTarget, clock),
      homes_(database, clock),
      recoveryMails_(kRecoveryMailRate, clock),
      pushesToOnePlayer_(kPushRateToOnePlayer, clock),
      pushesFromOneOrigin_(kPushRateFromOneOrigin, clock),
      pushesFromOneNetwork_(kPushRateFromOneNetwork, clock),
      newAccountsOfOneOrigin_(kNewAccountRateOfOneOrigin, clock),
      newAccountsOfOneNetwork_(kNewAccountRateOfOneNetwork, clock),
      ordersOfOneAccount_(kOrderRateOfOneAccount, clock),
      ordersOfOneOrigin_(kOrderRateOfOneOrigin, clock),
      ordersOfOneNetwork_(kOrderRateOfOneNetwork, clock),
      workers_(settings.workers, clock) {}

void AccountHub::dispatch(const Caller& caller, const wire::Request::Body& request) {
    std::visit(
        [&](const auto& message) {
            if constexpr (!requires { this->handle(caller, message); }) {
                throw Refusal{ServiceError::InvalidParams, "That is not a request for the account service"};
            } else if constexpr (std::is_void_v<decltype(this->handle(caller, message))>) {
                handle(caller, message);
            } else {
                answer(caller, handle(caller, message));
            }
        },
        request);
}

void AccountHub::onClosed(ClientId id) {
    bind(id, "");
    sessions_.erase(id);
}

void AccountHub::onTick() {
    workers_.finish();
    if (clock().elapsed() < nextSweep_) return;
    nextSweep_ = clock().elapsed() + kSweepPeriod;
    cloud_.removeExpired();
}

const std::string& AccountHub::accountOf(const Caller& caller) {
    const std::string& account = sessions_[caller.client].account;
    require(!account.empty(), ServiceError::NotAuthenticated, "Not logged in");
    return account;
}

const std::string& AccountHub::cloudAccountOf(const Caller& caller) {
    require(sessions_[caller.client].cloudSignedIn, ServiceError::NotAuthenticated, "Not signed in to the cloud");
    return accountOf(caller);
}

void AccountHub::bind(ClientId client, const std::string& account) {
    Session& session = sessions_[client];
    if (session.account == account) return;
    online_.erase({session.account, client});
    session = {account, session.cloudSignedIn};
    if (account.empty()) return;
    online_.emplace(account, client);
    // Only an account with a password can be guessed at, and accounts without one cost nothing to make.
    if (!directory_.get(account).passwordHash.empty()) homes_.note(account, addressOf(client));
}

std::vector<ClientId> AccountHub::clientsOf(const std::string& account) const {
    std::vector<ClientId> clients;
    for (auto each = online_.lower_bound({account, 0}); each != online_.end() && each->first == account; ++each)
        clients.push_back(each->second);
    return clients;
}

backend::AccountInfo AccountHub::handle(const Caller& caller, const wire::GetAccountInfo& request) {
    const std::string& asker = accountOf(caller);
    const Account account = directory_.get(request.by, request.value);
    if (account.id != asker) return {account.id, account.displayName};
    return {account.id, account.displayName, account.email, account.socialId};
}

std::string AccountHub::handle(const Caller& caller, const wire::SetDisplayName& request) {
    directory_.rename(accountOf(caller), request.name);
    return request.name;
}

backend::UserData AccountHub::handle(const Caller& caller, const wire::GetUserData& request) {
    const std::string& reader = accountOf(caller);
    return profiles_.userData(directory_.get(request.playerId).id, reader);
}

Done AccountHub::handle(const Caller& caller, const wire::UpdateUserData& request) {
    profiles_.update(accountOf(caller), request.update);
    return {};
}

backend::Inventory AccountHub::handle(const Caller& caller, const wire::GetInventory&) {
    return shop_.inventory(accountOf(caller));
}

int AccountHub::handle(const Caller& caller, const wire::AddCurrency& request) {
    return shop_.addCurrency(accountOf(caller), request.currency, request.amount);
}

backend::Receipt AccountHub::handle(const Caller& caller, const wire::Buy& request) {
    const std::string& account = accountOf(caller);
    return shop_.buy(account, request.purchase, request.orderId, [&] { countOrder(caller, account); });
}

backend::Receipt AccountHub::handle(const Caller& caller, const wire::TakeBack& request) {
    const std::string& account = accountOf(caller);
    return shop_.takeBack(account, request.orderId, [&] { countOrder(caller, account); });
}

void AccountHub::countOrder(const Caller& caller, const std::string& account) {
    // Accounts made for the purpose on one device share its allowance.
    std::vector<Spending> spending{{ordersOfOneAccount_, account, "Too many orders from this player"}};
    if (const Origin& origin = originOf(caller.client); !origin.local) {
        spending.push_back({ordersOfOneOrigin_, origin.address, "Too many orders from here"});
        if (!origin.network.empty())
            spending.push_back({ordersOfOneNetwork_, origin.network, "Too many orders from this network"});
    }
    spendOrRefuse(spending);
}

std::vector<backend::Friend> AccountHub::handle(const Caller& caller, const wire::GetFriends&) {
    return profiles_.friendsOf(accountOf(caller));
}

Done AccountHub::handle(const Caller& caller, const wire::AddFriend& request) {
    const std::string& account = accountOf(caller);
    profiles_.addFriend(account, directory_.get(request.by, request.value).id);
    return {};
}

Done AccountHub::handle(const Caller& caller, const wire::RemoveFriend& request) {
    profiles_.removeFriend(accountOf(caller), request.playerId);
    return {};
}

wire::CloudUser AccountHub::handle(const Caller& caller, const wire::CloudSignIn&) {
    sessions_[caller.client].cloudSignedIn = true;
    return {secrets_.randomText(8), secrets_.token()};
}

cloud::Snapshot AccountHub::handle(const Caller& caller, const wire::ReadNode& request) {
    return cloud_.read(cloudAccountOf(caller), request.path);
}

Done AccountHub::handle(const Caller& caller, const wire::SetNode& request) {
    cloud_.set(cloudAccountOf(caller), request.path, request.value);
    return {};
}

std::string AccountHub::handle(const Caller& caller, const wire::PushChild& request) {
    const std::string& writer = cloudAccountOf(caller);
    const Origin& origin = originOf(caller.client);
    // Accounts made on one device share its allowance as well.
    const std::string receiver = " to " + request.path.owner;
    constexpr const char* kToOnePlayer = "Too many entries for one player from here";
    spendOrRefuse({{pushesToOnePlayer_, writer + receiver, kToOnePlayer},
                   {pushesToOnePlayer_, origin.address + receiver, kToOnePlayer}});
    // What reaches a player who has not asked for it is what strangers made for the purpose would send. An answer to
    // a request, a notice to friends and an invitation go only to players whose friends lists hold the writer, which
    // bounds them, and a household that befriends and invites each other is not held back.
    if (reachesStranger(writer, request.path)) {
        std::vector<Spending> spending{
            {pushesFromOneOrigin_, origin.address, "Too many entries to strangers from here"}};
        if (!origin.network.empty())
            spending.push_back(
                {pushesFromOneNetwork_, origin.network, "Too many entries to strangers from this network"});
        spendOrRefuse(spending);
    }
    const cloud::Child child = cloud_.push(writer, origin.widest(), request.path, request.value);
    if (request.path.section == cloud::kIsOnlineQueue) announceOnline(writer, child.value);
    for (const ClientId client : clientsOf(request.path.owner))
        if (sessions_.at(client).listening.contains(request.path.section))
            send(client, encodeNotice(wire::ChildAdded{request.path, child}));
    return child.key;
}

Done AccountHub::handle(const Caller& caller, const wire::RemoveChild& request) {
    cloud_.removeChild(cloudAccountOf(caller), request.path, request.key);
    return {};
}

Done AccountHub::handle(const Caller& caller, const wire::RemoveNode& request) {
    cloud_.remove(cloudAccountOf(caller), request.path);
    return {};
}

Done AccountHub::handle(const Caller& caller, const wire::Listen& request) {
    for (const cloud::Child& child : cloud_.childrenAfter(cloudAccountOf(caller), request.path, request.after))
        send(caller.client, encodeNotice(wire::ChildAdded{request.path, child}));
    sessions_.at(caller.client).listening.insert(request.path.section);
    return {};
}

Done AccountHub::handle(const Caller& caller, const wire::Subscribe& request) {
    require(request.topic == topicOf(accountOf(caller)), ServiceError::NotAuthorized, "That is another's topic");
    sessions_.at(caller.client).subscribed = true;
    return {};
}

void AccountHub::announceOnline(const std::string& account, const std::string& notice) {
    const auto named =
        tryRead(notice, [](const Record& record) { return record["friendIDs"].as<std::vector<std::string>>(); });
    if (!named) return;
    const std::string text = directory_.get(account).displayName + " is online";
    for (const std::string& other : std::set<std::string>{named->begin(), named->end()})
        for (const ClientId client : clientsOf(other))
            if (sessions_.at(client).subscribed && profiles_.hasFriend(other, account))
                send(client, encodeNotice(wire::TopicMessage{topicOf(other), text}));
}

bool AccountHub::reachesStranger(const std::string& writer, const cloud::Path& path) const {
    return path.section != cloud::kIsOnlineQueue && !profiles_.hasFriend(path.owner, writer);
}

void AccountHub::spendOrRefuse(const std::vector<Spending>& spending) {
    // Nothing is spent unless all of it can be, so that one refusal does not wear out the others.
    const Spending* longest = nullptr;
    Duration wait{};
    for (const Spending& each : spending) {
        const Duration its = each.allowances.get().wait(each.key);
        if (its > wait) std::tie(longest, wait) = std::pair{&each, its};
    }
    if (longest)
        throw Refusal{ServiceError::TooManyRequests, std::string{longest->refusal} + "; try again " + inAbout(wait)};
    for (const Spending& each : spending) each.allowances.get().spend(each.key);
}

}  // namespace varlo::server
