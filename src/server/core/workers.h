#pragma once

#include <array>
#include <functional>
#include <future>
#include <list>
#include <map>
#include <string>
#include <unordered_map>

#include "engine/core/clock.h"
#include "server/core/refusal.h"

namespace varlo::server {

/// Does slow work, such as hashing and mailing, off the hub's thread, two jobs at a time. Each address is owed a share
/// of the workers, and its jobs wait until their turn in that share comes: a flood waits behind itself, and an address
/// that has asked for little goes before one that has asked for much, even when more ask than the workers can serve.
/// Logins at home go before all other work.
class Workers {
public:
    /// `Inline` does the work inside `finish`, two jobs for each moment of the clock, so that tests repeat exactly and
    /// meet the queue as the threads would.
    enum class Mode { Threads, Inline };

    /// Whom a job is for.
    struct Owner {
        /// What it is counted by, as connections are.
        std::string address;
        /// A login from an address where the account has logged in before, which no sign-up keeps waiting.
        bool atHome = false;
    };

    Workers(Mode mode, const Clock& clock) : mode_(mode), clock_(clock), serving_(clock.elapsed()) {}

    /// `then` is handed the finished future, inside a later `finish`, and must not throw. Refuses when too many of the
    /// owner's wait.
    template <class Work, class Then>
    void run(const Owner& owner, Work work, Then then) {
        Sender& sender = senderAt(owner.address);
        require(sender.waiting < kMostWaitingFromOne, ServiceError::TooManyRequests,
                "The server is busy; try again shortly");
        std::packaged_task task{std::move(work)};
        auto conclude = [outcome = task.get_future().share(), then = std::move(then)] { then(outcome); };
        // An address with its share to spare goes before the turn being served, or now when the workers keep up.
        const Duration turn = std::max(sender.turn, std::min(clock_.elapsed(), serving_ - Duration{1}));
        sender.turn = turn + kShare;
        ++sender.waiting;
        waiting_[owner.atHome ? 0 : 1].emplace(
            Place{turn, ++jobsSoFar_},
            Job{owner.address, std::packaged_task<void()>{std::move(task)}, std::move(conclude)});
    }

    /// Concludes finished jobs and starts waiting ones.
    void finish();

private:
    static constexpr size_t kThreads = 2;
    /// Each address's share: one job in this time. It is the pace of one address's password attempts.
    static constexpr Duration kShare = std::chrono::seconds{5};
    static constexpr size_t kMostWaitingFromOne = 32;
    static constexpr size_t kFewSenders = 256;

    struct Sender {
        /// The earliest turn of its next job: its share has paid for all before it.
        Duration turn = Duration::min();
        size_t waiting = 0;
    };
    /// A job's turn, and the order of asking between jobs of the same turn.
    using Place = std::pair<Duration, uint64_t>;
    struct Job {
        std::string address;
        std::packaged_task<void()> work;
        std::function<void()> conclude;
        std::future<void> running;
    };

    /// Forgets now and then those who have nothing waiting and whose share has caught up.
    Sender& senderAt(const std::string& address);
    void finishInline();
    /// The job whose turn comes first, from the first queue that has any.
    bool takeNext(Job& job);

    Mode mode_;
    const Clock& clock_;
    std::array<std::map<Place, Job>, 2> waiting_;
    std::unordered_map<std::string, Sender> senders_;
    size_t forgetAt_ = kFewSenders;
    uint64_t jobsSoFar_ = 0;
    /// The turn of the job taken last.
    Duration serving_;
    std::list<Job> running_;
    /// Of `Inline` work.
    Duration moment_ = Duration::min();
    size_t doneAtMoment_ = 0;
};

}  // namespace varlo::server
