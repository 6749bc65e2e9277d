/*
 * Serves a queue by turns: finish first concludes the jobs that are done, on the caller's thread,
 * then fills the free places from the waiting ones. Inline mode does both in one step.
 */
#include "server/core/workers.h"

namespace varlo::server {

void Workers::finish() {
    if (mode_ == Mode::Inline) return finishInline();
    for (auto job = running_.begin(); job != running_.end();) {
        if (job->running.wait_for(std::chrono::seconds{0}) != std::future_status::ready) {
            ++job;
            continue;
        }
        job->conclude();
        job = running_.erase(job);
    }
    for (Job next; running_.size() < kThreads && takeNext(next);) {
        next.running = std::async(std::launch::async, std::move(next.work));
        running_.push_back(std::move(next));
    }
}

void Workers::finishInline() {
    if (clock_.elapsed() != moment_) {
        moment_ = clock_.elapsed();
        doneAtMoment_ = 0;
    }
    for (Job next; doneAtMoment_ < kThreads && takeNext(next); ++doneAtMoment_) {
        next.work();
        next.conclude();
    }
}

Workers::Sender& Workers::senderAt(const std::string& address) {
    if (senders_.size() >= forgetAt_) {
        // A sender forgotten while its turn lies ahead would return with a fresh share, so such
        // senders stay.
        const Duration caughtUp = std::min(clock_.elapsed(), serving_);
        std::erase_if(senders_, [caughtUp](const auto& entry) {
            return entry.second.waiting == 0 && entry.second.turn <= caughtUp;
        });
        // With 300 senders left the next sweep comes at 856, so sweeps grow rarer as the map
        // grows.
        forgetAt_ = 2 * senders_.size() + kFewSenders;
    }
    return senders_[address];
}

bool Workers::takeNext(Job& job) {
    for (auto& queue : waiting_) {
        if (queue.empty()) continue;
        serving_ = queue.begin()->first.first;
        job = std::move(queue.begin()->second);
        queue.erase(queue.begin());
        // The entry exists, since senders with waiting jobs are not forgotten.
        --senders_.at(job.address).waiting;
        return true;
    }
    return false;
}

}  // namespace varlo::server
