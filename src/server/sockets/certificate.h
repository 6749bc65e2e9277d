#pragma once

#include <filesystem>
#include <string>

namespace varlo::server {

/// Two PEM files.
struct Certificate {
    std::filesystem::path chain;
    std::filesystem::path key;

    /// The self-signed one in `folder`, which is made when there is none.
    static Certificate ownIn(const std::filesystem::path& folder);
    /// Throws when it cannot be read.
    std::string fingerprint() const;
};

}  // namespace varlo::server
