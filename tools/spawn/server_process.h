#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

#include "services/wire/server_address.h"

namespace varlo::spawn {

/// The real `varlo-server` from beside this program, on a free port of the loopback interface. It ends with this.
class ServerProcess {
public:
    /// Returns once it is listening, and throws when it does not come up.
    explicit ServerProcess(const std::filesystem::path& dataFolder, const std::vector<std::string>& arguments = {});
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess();

    const wire::ServerAddress& address() const { return address_; }
    /// The line that it printed for its host, which ends in the address.
    const std::string& announcement() const { return announcement_; }
    pid_t id() const { return id_; }
    /// All that it has logged, in this folder, so far.
    std::string log() const;

    /// Waits for it to end. Its exit code, or -1 when the signal ended it.
    int stop(int signal);

private:
    std::filesystem::path logFile_;
    pid_t id_ = 0;
    std::string announcement_;
    wire::ServerAddress address_;
};

}  // namespace varlo::spawn
