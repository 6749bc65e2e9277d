/*
 * Splits the text of a server's address into its parts, joins them again, and computes the
 * fingerprint that a certificate is compared by. `parse` judges the parts together at the end, so
 * one message covers every fault.
 */
#include "services/wire/server_address.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/x509.h>

#include "engine/core/text.h"

namespace varlo::wire {
namespace {

constexpr size_t kFingerprintBytes = 32;

bool isHost(std::string_view text) {
    // `unsigned char`, because `isalnum` is undefined for negative values. The colon is for IPv6
    // hosts.
    return !text.empty() && std::ranges::all_of(text, [](unsigned char c) {
        return std::isalnum(c) || c == '.' || c == '-' || c == '_' || c == ':';
    });
}

// Lower case only, as `fingerprintOf` writes it, since the two are compared as text.
bool isFingerprint(std::string_view text) {
    return text.size() == 2 * kFingerprintBytes && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

}  // namespace

ServerAddress ServerAddress::parse(std::string_view text) {
    const size_t slash = text.find('/');
    const std::string_view place = text.substr(0, slash);
    // The last colon, as an IPv6 host has its own: `[::1]:7000` gives the host `::1` and the port
    // 7000.
    const size_t colon = place.rfind(':');
    std::string_view host = place.substr(0, colon);
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
    // A missing port and an unreadable one both become 0, which the check below turns away.
    const int port = colon == std::string::npos ? 0 : parseInt(place.substr(colon + 1)).value_or(0);
    const std::string_view fingerprint = slash == std::string::npos ? "" : text.substr(slash + 1);

    // A slash with no proper fingerprint after it is an error, so a damaged one never passes for
    // an address without any.
    if (!isHost(host) || port < 1 || port > std::numeric_limits<uint16_t>::max() ||
        (slash != std::string::npos && !isFingerprint(fingerprint)))
        throw std::invalid_argument(
            fmt::format("\"{}\" is not an address as varlo-server prints it, HOST:PORT/FINGERPRINT", text));
    return {std::string{host}, static_cast<uint16_t>(port), std::string{fingerprint}};
}

std::string ServerAddress::hostAndPort() const {
    // Puts back the brackets that `parse` took off.
    return fmt::format("{}:{}", host.find(':') == std::string::npos ? host : "[" + host + "]", port);
}

std::string ServerAddress::text() const {
    return fingerprint.empty() ? hostAndPort() : hostAndPort() + "/" + fingerprint;
}

std::string ServerAddress::identity() const {
    return fingerprint.empty() ? fmt::format("{}-{}", host, port) : fingerprint;
}

std::string fingerprintOf(const X509& certificate) {
    std::array<unsigned char, kFingerprintBytes> digest{};
    // On failure the text is empty, which equals no valid fingerprint.
    if (X509_digest(&certificate, EVP_sha256(), digest.data(), nullptr) != 1) return {};
    // Two digits a byte: 10 becomes `0a`, and the length stays at 64.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace varlo::wire
