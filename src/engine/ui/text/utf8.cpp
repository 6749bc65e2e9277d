/*
 * Converts between UTF-8 and whole code points by way of ICU's UTF-16 strings.
 */
#include "engine/ui/text/utf8.h"

#include <unicode/unistr.h>

namespace varlo::ui {

std::u32string decodeUtf8(std::string_view text) {
    const auto wide = icu::UnicodeString::fromUTF8({text.data(), static_cast<int32_t>(text.size())});
    std::u32string characters;
    // Steps by code point, so a surrogate pair, such as an emoji's, gives one element and not two.
    for (int32_t i = 0; i < wide.length(); i = wide.moveIndex32(i, 1))
        characters += static_cast<char32_t>(wide.char32At(i));
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    icu::UnicodeString wide;
    for (const char32_t character : characters) wide.append(static_cast<UChar32>(character));
    std::string text;
    return wide.toUTF8String(text);
}

}  // namespace varlo::ui
