#include "services/backend/display_names.h"

#include <memory>
#include <stdexcept>

#include <fmt/core.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/uniset.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>

namespace varlo::backend {
namespace {

/// In the game's typefaces the widest letter that a name may hold, Arabic's "seen", is 1.38 ems wide.
constexpr float kWidestLetter = 1.4f;
/// U+FDFD draws the whole of a phrase of this many letters.
constexpr char32_t kPhraseLigature = 0xFDFD;
constexpr int kLettersOfThePhrase = 19;
/// What parts the members of a match in an invitation.
constexpr std::string_view kMemberSeparator = ", @";

void check(UErrorCode status, const char* what) {
    if (U_FAILURE(status)) throw std::runtime_error(fmt::format("No {}: {}", what, u_errorName(status)));
}

/// Unicode's set of what identifiers may hold, and the plain space between words. It also refuses the same mark
/// twice over one letter, which shows as once.
const USpoofChecker& spoofChecker() {
    static const auto checker = [] {
        UErrorCode status = U_ZERO_ERROR;
        USpoofChecker* opened = uspoof_open(&status);
        icu::UnicodeSet allowed;
        allowed.addAll(*icu::UnicodeSet::fromUSet(uspoof_getRecommendedSet(&status)));
        allowed.addAll(*icu::UnicodeSet::fromUSet(uspoof_getInclusionSet(&status)));
        allowed.add(' ').freeze();
        uspoof_setAllowedUnicodeSet(opened, &allowed, &status);
        // Any mixture of scripts, since a name that looks like a taken one is refused as such.
        uspoof_setRestrictionLevel(opened, USPOOF_MINIMALLY_RESTRICTIVE);
        uspoof_setChecks(opened, USPOOF_RESTRICTION_LEVEL | USPOOF_INVISIBLE, &status);
        check(status, "spoof checker");
        return std::unique_ptr<USpoofChecker, decltype(&uspoof_close)>{opened, uspoof_close};
    }();
    return *checker;
}

bool isMark(UChar32 point) {
    const auto type = static_cast<UCharCategory>(u_charType(point));
    return type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK;
}

/// A mark counts as a letter, since a typeface that lacks it draws a box in its place.
bool takesNoRoom(UChar32 point) {
    return u_charType(point) == U_FORMAT_CHAR || u_hasBinaryProperty(point, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

/// Counted as composed, so that a letter with its accent built in carries none.
bool stacksMarks(const icu::UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString composed = icu::Normalizer2::getNFCInstance(status)->normalize(text, status);
    check(status, "normaliser");
    int run = 0;
    for (int32_t at = 0; at < composed.length(); at = composed.moveIndex32(at, 1)) {
        run = isMark(composed.char32At(at)) ? run + 1 : 0;
        if (run > kMostMarksOnALetter) return true;
    }
    return false;
}

std::optional<std::string> characterFault(std::string_view text) {
    const icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(text);
    UErrorCode status = U_ZERO_ERROR;
    const int32_t failed = uspoof_check2UnicodeString(&spoofChecker(), unicode, nullptr, &status);
    check(status, "spoof check");
    if (failed != 0) return "Names hold letters, digits, spaces and a few marks such as - and ' only";
    if (stacksMarks(unicode)) return fmt::format("At most {} marks go over one letter", kMostMarksOnALetter);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> displayNameFault(std::string_view name) {
    if (name.find(kMemberSeparator) != std::string_view::npos)
        return "A name cannot hold \", @\", which parts the players of a match";
    if (name.starts_with(' ') || name.ends_with(' ') || name.find("  ") != std::string_view::npos)
        return "A name neither begins nor ends with a space, nor has two side by side";
    if (auto fault = characterFault(name)) return fault;
    if (displayNameWidth(name) > kWidestDisplayName) return "The name is too wide to show";
    return std::nullopt;
}

std::optional<std::string> membersFault(std::string_view members, const std::function<bool(std::string_view)>& known) {
    if (members.empty()) return std::nullopt;
    if (!members.starts_with('@')) return "Each member's name begins with \"@\"";
    for (size_t start = 1; start <= members.size();) {
        const size_t end = std::min(members.find(kMemberSeparator, start), members.size());
        const std::string_view name = members.substr(start, end - start);
        if (auto fault = characterFault(name); fault && !known(name)) return fault;
        start = end + kMemberSeparator.size();
    }
    return std::nullopt;
}

float displayNameWidth(std::string_view name) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* decomposer = icu::Normalizer2::getNFKDInstance(status);
    check(status, "normaliser");
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(name);
    int letters = 0;
    for (int32_t at = 0; at < text.length(); at = text.moveIndex32(at, 1)) {
        const UChar32 point = text.char32At(at);
        if (point == static_cast<UChar32>(kPhraseLigature)) {
            letters += kLettersOfThePhrase;
            continue;
        }
        // A ligature draws the letters that it stands for.
        icu::UnicodeString drawn;
        if (!decomposer->getDecomposition(point, drawn)) drawn = icu::UnicodeString{point};
        for (int32_t each = 0; each < drawn.length(); each = drawn.moveIndex32(each, 1))
            if (!takesNoRoom(drawn.char32At(each))) ++letters;
    }
    return static_cast<float>(letters) * kWidestLetter;
}

}  // namespace varlo::backend
