#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct x509_st;

namespace varlo::wire {

/// What `varlo-server` prints and `--server` takes: HOST:PORT/FINGERPRINT.
struct ServerAddress {
    std::string host;
    uint16_t port = 0;
    /// The one certificate that is accepted. Without it, the host must have one that the system trusts.
    std::string fingerprint;

    /// Throws, saying what was expected.
    static ServerAddress parse(std::string_view text);
    std::string hostAndPort() const;
    std::string text() const;
    /// A folder name. A pinned server keeps its name when it moves to another host.
    std::string identity() const;
};

/// SHA-256, in lower-case hexadecimal.
std::string fingerprintOf(const x509_st& certificate);

}  // namespace varlo::wire
