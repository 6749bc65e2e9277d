#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace varlo::server {

/// Random ids and tokens, and the hashes under which secrets are stored.
class Secrets {
public:
    /// With a `testSeed` every run draws the same and passwords are hashed at the lowest cost: for tests only.
    explicit Secrets(std::optional<uint64_t> testSeed = {});

    /// Upper-case hexadecimal, two digits a byte.
    std::string randomText(size_t bytes);
    std::string token() { return randomText(24); }

    /// Argon2id. These two take a while, and are safe on any thread.
    std::string hashPassword(std::string_view password) const;
    static bool passwordMatches(const std::string& hash, std::string_view password);

private:
    std::optional<uint64_t> testSeed_;
    uint64_t draws_ = 0;
};

/// What is stored in place of a token or a device id, which are too random to need a slow hash.
std::string digestOf(std::string_view secret);
/// In a time that says nothing of where they differ.
bool sameSecret(std::string_view a, std::string_view b);

}  // namespace varlo::server
