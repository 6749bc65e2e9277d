/*
 * Writes a number in base 62, with digits before capitals and capitals before small letters, so 62
 * becomes "10" and 125 becomes "21".
 */
#pragma once

#include <cstdint>
#include <string>

namespace varlo::shell {

struct Base62Converter {
    static uint64_t divRem(uint64_t valX, uint64_t valY, uint64_t& outVal) {
        outVal = valX % valY;
        return valX / valY;
    }

    static std::string Base62ToString(uint64_t value) {
        constexpr std::string_view kDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
        uint64_t digit = 0;
        const uint64_t rest = divRem(value, kDigits.size(), digit);
        // The last digit is written even when it is 0, so zero gives "0" and not an empty string.
        return (rest > 0 ? Base62ToString(rest) : std::string{}) + kDigits[digit];
    }
};

}  // namespace varlo::shell
