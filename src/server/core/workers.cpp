#include "server/core/workers.h"

namespace varlo::server {

void Workers::finish() {
    int busy = 0;
    for (auto job = jobs_.begin(); job != jobs_.end() && busy < kThreads;) {
        if (mode_ == Mode::Inline) {
            job->work();
        } else {
            if (!job->running.valid()) job->running = std::async(std::launch::async, std::move(job->work));
            if (job->running.wait_for(std::chrono::seconds{0}) != std::future_status::ready) {
                ++busy;
                ++job;
                continue;
            }
        }
        job->conclude();
        job = jobs_.erase(job);
    }
}

}  // namespace varlo::server
