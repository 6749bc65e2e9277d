/*
 * Matches answers to requests by id on one link and hands them over from `deliver`. A request goes
 * out through `send`, which files its handler in `unanswered_`; the answer comes in through
 * `collect` and `dispatch`, which takes the handler out again. Refusals and lost links go through
 * `posted_` instead, so a caller never hears of a failure while it is still making the call.
 */
#include "services/wire/connection.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "services/wire/codec.h"

namespace varlo::wire {
namespace {

constexpr auto kPingPeriod = std::chrono::seconds{1};
// Any message sets the count back. After seven pings without one, the eighth turn ends the link
// instead of pinging.
constexpr int kMostSilentPings = 7;

}  // namespace

void Connection::open() {
    if (link_) return;
    link_ = transport_.open(channel_);
    // Each link may lead to another server, so the count starts low until the notice arrives.
    serverKinds_ = kRequestKindsUntold;
    lastPing_ = clock_.elapsed();
    silentPings_ = 0;
}

// The handlers are dropped uncalled, but `posted_` stays: `end` puts its failures there before it
// comes here.
void Connection::abandon() {
    link_.reset();
    arrived_.clear();
    ended_.reset();
    unanswered_.clear();
}

void Connection::tell(Request::Body message) {
    if (link_ && serverReads(message.index())) link_->send(encode(Request{0, std::move(message)}));
}

void Connection::send(Request::Body message, Handler handler) {
    const auto refuse = [&](const ServiceError& error) { post([handler, error] { handler(error); }); };
    if (!link_) return refuse({ServiceError::NotConnected, "Not connected"});
    // A server of an earlier version would drop the link for it.
    if (!serverReads(message.index()))
        return refuse({ServiceError::UnknownRequest, "The server is of a version that does not know this request"});

    // Runs from 1 to the largest int and then back to 1, without overflow and without 0, which
    // would ask for no answer.
    lastId_ = lastId_ % std::numeric_limits<int>::max() + 1;
    std::string bytes = encode(Request{lastId_, std::move(message)});
    // The server would drop the link for it, and with the link every other request.
    if (bytes.size() > longestRequest(channel_) || !decodeRequest(bytes))
        return refuse({ServiceError::InvalidParams, "The request is too long or not valid text"});
    unanswered_[lastId_] = std::move(handler);
    link_->send(std::move(bytes));
}

void Connection::deliver() {
    runPosted();
    if (!link_) return;
    collect();
    // Each message leaves the queue before its callback runs, so one that throws is not repeated.
    // A callback may also abandon the link, which empties the queue; hence the second look at
    // `link_` below.
    while (!arrived_.empty()) {
        const std::string message = std::move(arrived_.front());
        arrived_.pop_front();
        dispatch(message);
    }
    if (link_) keepAlive();
    // A copy, because `end` resets `ended_` while it still needs the reason.
    if (ended_) end(std::string{*ended_});
}

void Connection::runPosted() {
    // The count is fixed first: a handler that repeats a refused request posts again, and would
    // otherwise keep this loop going for ever.
    for (size_t due = posted_.size(); due > 0; --due) {
        const auto action = std::move(posted_.front());
        posted_.pop_front();
        action();
    }
}

void Connection::collect() {
    Arrivals arrivals = link_->take();
    if (!arrivals.messages.empty()) silentPings_ = 0;
    for (std::string& message : arrivals.messages) arrived_.push_back(std::move(message));
    if (arrivals.ended) ended_ = std::move(arrivals.ended);
}

void Connection::dispatch(const std::string& message) {
    const auto response = decodeResponse(message);
    if (!response) return end("the server sent a malformed message");
    if (response->id == 0) {
        if (const int* kinds = std::get_if<int>(&response->body)) {
            // A smaller count is raised to the untold one; -1 would otherwise become a huge
            // `size_t`.
            serverKinds_ = static_cast<size_t>(std::max(*kinds, kRequestKindsUntold));
        } else if (onNotice) {
            onNotice(response->body);
        }
    } else if (const auto request = unanswered_.extract(response->id)) {
        // The handler is already out of the map, so it may send or abandon freely. An answer that
        // nobody awaits is passed over.
        request.mapped()(response->body);
    }
}

void Connection::keepAlive() {
    if (clock_.elapsed() - lastPing_ < kPingPeriod) return;
    lastPing_ = clock_.elapsed();
    if (++silentPings_ > kMostSilentPings) {
        ended_ = "the server has fallen silent";
    } else {
        call(Ping{}, {});
    }
}

void Connection::end(const std::string& reason) {
    const ServiceError error{ServiceError::ConnectionLost, "No connection to the server: " + reason};
    for (auto& [id, handler] : unanswered_) post([handler = std::move(handler), error] { handler(error); });
    abandon();
    // The link is gone by now, so this callback may open a new one; the failures posted above
    // follow in the next `deliver`.
    if (onEnded) onEnded(reason);
}

}  // namespace varlo::wire
