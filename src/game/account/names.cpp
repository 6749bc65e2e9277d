/*
 * Holds the text rules for names and e-mail addresses, and generates random names. Text comes in
 * as UTF-8 and goes through ICU where case, length or order matters, so that these follow
 * characters and not bytes. The functions keep no state between calls except the collator, which
 * is made once.
 */
#include "game/account/names.h"

#include <memory>

#include <fmt/core.h>
#include <unicode/coll.h>
#include <unicode/regex.h>

#include "engine/core/random.h"
#include "services/backend/display_names.h"

namespace varlo::account {
namespace {

constexpr size_t kLongestEmail = 254;

// A domain label is a letter and one or more further characters. Written that way, with no two repeats that can
// share a letter, the pattern never backtracks far.
constexpr const char* kEmailPattern = R"((([\w-]+\.)+[\w-]+|[a-zA-Z]|[\w-]{2,})@)"
                                      R"(((([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.){3})"
                                      R"(([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])|([a-zA-Z][\w-]+\.)+[a-zA-Z]{2,4}))";

// ICU replaces malformed UTF-8 with U+FFFD here, so bad bytes cause no error.
icu::UnicodeString unicode(std::string_view text) {
    return icu::UnicodeString::fromUTF8(text);
}

}  // namespace

std::string lowerCase(std::string_view text) {
    std::string lowered;
    // The root locale gives the same result on every device; under Turkish rules "I" would become
    // a dotless "ı".
    return unicode(text).toLower(icu::Locale::getRoot()).toUTF8String(lowered);
}

size_t characterCount(std::string_view text) {
    // Counts code points: "é" as one code point is 1, though it takes two bytes.
    return unicode(text).countChar32();
}

int collate(std::string_view a, std::string_view b) {
    // Made at the first call and kept, so a later change of language has no effect on the order.
    static const std::unique_ptr<const icu::Collator> collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        // The "C" locale would sort by code point.
        const bool noLanguage = std::string_view{icu::Locale::getDefault().getVariant()} == "POSIX" ||
                                std::string_view{icu::Locale::getDefault().getLanguage()} == "c";
        return std::unique_ptr<const icu::Collator>{
            icu::Collator::createInstance(noLanguage ? icu::Locale::getRoot() : icu::Locale::getDefault(), status)};
    }();
    UErrorCode status = U_ZERO_ERROR;
    // If ICU could not make a collator, plain byte order takes its place.
    return collator ? collator->compareUTF8(a, b, status) : a.compare(b);
}

std::optional<std::string> nameFault(std::string_view name) {
    constexpr size_t kShortestName = 3;
    constexpr size_t kLongestName = 23;
    const size_t length = characterCount(name);
    if (length < kShortestName || length > kLongestName)
        return fmt::format("A name has {} to {} characters", kShortestName, kLongestName);
    // The server would refuse it by the same rules.
    return backend::displayNameFault(lowerCase(name));
}

bool looksLikeEmail(std::string_view text) {
    // Measured in bytes and tested first, which bounds the work of the pattern.
    if (text.size() > kLongestEmail) return false;
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString subject = unicode(text);
    icu::RegexMatcher matcher{unicode(kEmailPattern), subject, 0, status};
    // The whole text must match, not a part of it. An ICU error also gives false.
    return matcher.matches(status);
}

std::string possessive(std::string_view name) {
    return std::string{name} + (name.ends_with('s') ? "'" : "'s");
}

std::string generateRandomStringForLogin(Random& random, std::chrono::year_month_day today) {
    constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyz0123456789";
    constexpr int kLength = 10;
    // An index from 0: a value of 1 puts the "_" after the second character.
    const int gapAfter = random.integer(1, 7);
    std::string text;
    for (int i = 0; i < kLength; ++i) {
        text += random.pick(kAlphabet);
        if (i == gapAfter) text += '_';
    }
    // The numbers are not padded: year 24, month 12 and day 31 give "18C1F". With the 11
    // characters before them that makes 16, within the 23 that nameFault allows.
    return fmt::format("{}{:X}{:X}{:X}", text, static_cast<int>(today.year()) % 100,
                       static_cast<unsigned>(today.month()), static_cast<unsigned>(today.day()));
}

}  // namespace varlo::account
