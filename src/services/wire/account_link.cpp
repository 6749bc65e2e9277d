/*
 * Keeps the account connection and its login alive: once `acceptLogin` has stored a ticket, each
 * `deliver` may reopen a closed link and present the ticket again. The ticket outlasts a lost
 * link, while `loggedIn_` does not.
 */
#include "services/wire/account_link.h"

#include <utility>

#include "engine/core/log.h"

namespace varlo::wire {
namespace {

constexpr auto kRetryPeriod = std::chrono::seconds{3};

}  // namespace

AccountLink::AccountLink(Transport& transport, const Clock& clock, Log& log)
    : connection_(transport, Channel::Account, clock), clock_(clock), log_(log) {
    connection_.onNotice = [this](const Response::Body& notice) {
        if (onNotice) onNotice(notice);
    };
    connection_.onEnded = [this](const std::string& reason) {
        // Failed attempts to come back find `loggedIn_` already false and log nothing.
        if (std::exchange(loggedIn_, false)) log_.warning("Lost the account server: {}", reason);
        // A link that ends at 10 s is not retried before 13 s.
        nextAttempt_ = clock_.elapsed() + kRetryPeriod;
    };
}

void AccountLink::acceptLogin(const Login& login) {
    ticket_ = login.ticket;
    loggedIn_ = true;
}

void AccountLink::deliver() {
    if (!ticket_.empty() && !connection_.isOpen() && clock_.elapsed() >= nextAttempt_) resume();
    connection_.deliver();
}

void AccountLink::resume() {
    connection_.open();
    connection_.call(ResumeLogin{ticket_}, [this](const Result<>& result) {
        if (result.failedWith(ServiceError::ConnectionLost)) return;
        if (!result) {
            log_.warning("The login has ended: {}", result.error().message);
            // Without a ticket `deliver` stops retrying, and `call` opens the link itself again.
            ticket_.clear();
            for (const auto& notify : onLoginEnded) notify();
            return;
        }
        loggedIn_ = true;
        log_.info("The account server is back");
        for (const auto& notify : onResumed) notify();
    });
}

}  // namespace varlo::wire
