#pragma once

#include <map>
#include <memory>
#include <set>

#include "game/account/account_part.h"
#include "game/account/records.h"

namespace varlo::account {

/// One match's entry fee, from its request to its refund. The receipt may come after the match and its network manager
/// are gone, so the fee itself remembers whether it was paid and whether it is owed back.
struct RoomFee {
    enum class State { Unpaid, Sent, Paid, Refunded };

    int roomID = 0;
    int cost = 0;
    State state = State::Unpaid;
    /// Under which it was sent; a second try after a lost answer goes under the same, so it is never paid twice.
    std::string orderId;
    /// The account that it was ordered for, which alone can have it back.
    std::string account;
    /// It goes back to the player as soon as it is known to be paid.
    bool refundOwed = false;
};

/// Spending, as orders: each purchase and room fee gets its order id and its account when it is made, and is stored
/// before it leaves, until the backend's answer is known. One made without the backend is paid and granted here at
/// once, and sent at the next login. Every order is sent, settled or taken back by the same few functions below, so
/// an order sent again after a lost answer goes under the same id, which the backend answers as it did the first
/// time, and under its own account only. What an order may yet take from the wallet is not spent again meanwhile.
/// A fee that its match gives back is given back on the same path: the backend takes the order back by its id, as
/// often as it is asked and once.
class Purchases : public AccountPart {
public:
    static constexpr const char* LEVEL_CATALOG_VERSION = "1.0.2";
    /// What the calendar buys: the server pays its coins out with the order itself.
    static constexpr const char* kExchangeItem = "gold_ticket_for_coins";

    using AccountPart::AccountPart;

    /// Reads the stored orders, and moves in those that earlier versions kept in their own lists. What it held before
    /// is forgotten.
    void loadCache();

    void makePurchase(const OfflinePurchaseItem& item, const PurchaseCompletion& done);
    void payForRoom(const std::shared_ptr<RoomFee>& fee, const Completion& done);
    void refundRoomFee(const std::shared_ptr<RoomFee>& fee);
    void showNotEnoughCoinsPopup(const std::string& currency);

    /// What is left of the balance once every order of this account that the backend may yet charge is paid.
    int spendable(const std::string& currency) const;
    /// By how much this account's orders that are paid here and not yet sent have changed this device's balance, and
    /// not yet the backend's.
    int unsentChange(const std::string& currency) const;
    /// Called with what follows it, once the balances have been compared.
    using Merge = std::function<void(const std::function<void()>& then)>;
    /// Sends again what may have been taken without an answer, and every fee to take back, and waits for every order on
    /// its way, then merges, then sends what was bought here, oldest first, each once. One that the backend cannot pay
    /// for yet keeps its place for the next login, and those after it go on; what it granted is put away meanwhile, and
    /// the player is told. It stops at the first order whose answer is lost, and goes on at the next login.
    void settle(const Merge& merge);

private:
    enum class Outcome { Paid, Refused, Kept, Lost };

    void report(const OfflinePurchaseItem& item);
    /// False, and nothing done, when the wallet cannot pay for it.
    bool buyHere(Order order);
    void send(const std::string& orderId, const std::function<void(Outcome, const ServiceError*)>& then);
    void addBack(const Order& fee, bool sentBefore, const std::function<void(const Result<backend::Receipt>&)>& then);
    Outcome answer(const std::string& orderId, const Result<backend::Receipt>& receipt);
    /// Without a price, the account owned it already, and this order took nothing.
    void pay(const Order& order, std::optional<int> price);
    /// Counts the fee back here at once, stored before as the order to take it back, which is then sent.
    void refund(Order fee);
    Outcome tookBack(const Order& order, const Result<backend::Receipt>& receipt);
    void grant(const OfflinePurchaseItem& item);
    void takeBack(const OfflinePurchaseItem& item);
    void payBackExchange(const Order& exchange);
    void showFailure(Outcome outcome, const ServiceError& error);
    void settleNext(const std::string& account, bool beforeMerge, const Merge& merge);
    /// Once the settling is over, and not over a match.
    void showPutAwayNotice();

    /// The account of the orders made now: the one logged in, or before any login of this run the one whose profile
    /// this device keeps.
    std::string account() const;
    bool anyInFlight(const std::string& account) const;

    void store() const;
    /// Null when it is settled.
    Order* find(const std::string& orderId);
    void forget(const std::string& orderId);
    Order newOrder(const OfflinePurchaseItem& item) const;
    /// An order of this account on the same terms that was sent and never answered; never one of what can be bought
    /// again and again.
    Order* unansweredLike(const OfflinePurchaseItem& item);
    std::string newOrderId() const;
    std::shared_ptr<RoomFee> liveFee(const std::string& orderId) const;

    /// As stored, oldest first.
    Orders orders_;
    /// The account whose orders are being settled.
    std::optional<std::string> settlingFor_;
    /// The settling that waits for the orders on their way before it merges.
    std::function<void()> afterFlights_;
    std::set<std::string> inFlight_;
    /// The orders that this settling has kept in their place after the merge, which it does not send again.
    std::set<std::string> kept_;
    /// Those of them whose grant it has put away; the player is told of those still waiting when it ends.
    std::set<std::string> putAway_;
    bool owesPutAwayNotice_ = false;
    bool listensForScenes_ = false;
    /// The fees of this run by order id, so that one settled after its match still learns it.
    std::map<std::string, std::weak_ptr<RoomFee>> fees_;
    /// The exchanges that this run sent to a server that pays none of their coins, which it adds once each is paid.
    std::set<std::string> addsCoins_;
};

}  // namespace varlo::account
