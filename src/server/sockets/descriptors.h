#pragma once

#include <sys/resource.h>

namespace varlo::server {

/// Raises this process's limit on open sockets, which is often only 1024, as far as it may.
inline void allowManyConnections() {
    rlimit descriptors{};
    if (getrlimit(RLIMIT_NOFILE, &descriptors) != 0) return;
    descriptors.rlim_cur = descriptors.rlim_max;
    setrlimit(RLIMIT_NOFILE, &descriptors);
}

}  // namespace varlo::server
