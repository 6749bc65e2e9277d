/*
 * Passes a line on while its address has allowance and otherwise counts it in leftOut_, to be
 * reported before the next line let through or by sweep.
 */
#include "server/core/address_log.h"

namespace varlo::server {

void AddressLog::sweep() {
    for (auto each = leftOut_.begin(); each != leftOut_.end();) {
        // The report itself costs a line of allowance; without one, the count waits for a later
        // sweep.
        if (!lines_.spend(each->first)) {
            ++each;
            continue;
        }
        writeLeftOut(each->first, each->second);
        each = leftOut_.erase(each);
    }
}

void AddressLog::write(const std::string& address, Log::Level level, std::string_view line) {
    if (!lines_.spend(address)) {
        ++leftOut_[address];
        return;
    }
    if (const auto found = leftOut_.find(address); found != leftOut_.end()) {
        writeLeftOut(address, found->second);
        leftOut_.erase(found);
    }
    log_.write(level, line);
}

void AddressLog::writeLeftOut(const std::string& address, int64_t lines) {
    log_.warning("Left out {} line{} about {}, which came too fast", lines, lines == 1 ? "" : "s", address);
}

}  // namespace varlo::server
