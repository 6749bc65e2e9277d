/*
 * Wraps libsodium for random ids, password hashes and digests. A Secrets must be built before the
 * rest is used, since its constructor initialises the library. Passwords get a slow, salted hash
 * that only passwordMatches can check, while digestOf gives the same text for the same secret.
 */
#include "server/core/secrets.h"

#include <array>
#include <cstring>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>
#include <sodium.h>

namespace varlo::server {

Secrets::Secrets(std::optional<uint64_t> testSeed) : testSeed_(testSeed) {
    if (sodium_init() < 0) throw std::runtime_error("There is no source of secure random numbers");
}

std::string Secrets::randomText(size_t bytes) {
    std::vector<unsigned char> drawn(bytes);
    if (testSeed_) {
        // The count of draws makes each seed differ from the last; the two words left over stay
        // zero. The same calls in the same order therefore give the same texts.
        const std::array<uint64_t, 4> words{*testSeed_, ++draws_};
        std::array<unsigned char, randombytes_SEEDBYTES> seed{};
        std::memcpy(seed.data(), words.data(), seed.size());
        randombytes_buf_deterministic(drawn.data(), drawn.size(), seed.data());
    } else {
        randombytes_buf(drawn.data(), drawn.size());
    }
    return fmt::format("{:02X}", fmt::join(drawn, ""));
}

std::string Secrets::hashPassword(std::string_view password) const {
    const auto passes = testSeed_ ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
    const auto memory = testSeed_ ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str_alg(hash.data(), password.data(), password.size(), passes, memory,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("There is not enough memory to hash a password");
    // The text ends in a zero byte and carries its salt and costs, so checking it needs no
    // settings.
    return hash.data();
}

bool Secrets::passwordMatches(const std::string& hash, std::string_view password) {
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string digestOf(std::string_view secret) {
    std::array<unsigned char, crypto_generichash_BYTES> digest{};
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(secret.data()),
                       secret.size(), nullptr, 0);
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

bool sameSecret(std::string_view a, std::string_view b) {
    // Digests are equally long, 64 digits, so secrets of different lengths can be compared too.
    const std::string first = digestOf(a);
    return sodium_memcmp(first.data(), digestOf(b).data(), first.size()) == 0;
}

}  // namespace varlo::server
