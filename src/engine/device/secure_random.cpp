/*
 * Builds random text from libsodium's generator, with one draw for each character.
 */
#include "engine/device/secure_random.h"

#include <stdexcept>
#include <string_view>

#include <sodium.h>

namespace varlo::device {

std::string secureRandomText(size_t length) {
    constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // A repeated `sodium_init` returns 1, so only a negative result means failure.
    if (sodium_init() < 0) throw std::runtime_error{"the system has no secure random source"};
    std::string text(length, ' ');
    // The draw is an index from 0 to 61.
    for (char& each : text) each = kAlphabet[randombytes_uniform(kAlphabet.size())];
    return text;
}

}  // namespace varlo::device
