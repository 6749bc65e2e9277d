#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/text/text_style.h"

namespace varlo::ui {

class Fonts;

/// A text set into some room.
struct TextLayout {
    struct Glyph {
        char32_t character = 0;
        Vec2 pen;  ///< On the baseline, from the room's bottom left.
    };

    TextStyle style;
    Vec2 room;
    /// After shrinking.
    float size = 0;
    bool truncated = false;
    std::vector<Glyph> glyphs;
};

TextLayout layOutText(Fonts& fonts, std::string_view text, const TextStyle& style, const Vec2& room);
/// Wrapped at `maxWidth` when that is above 0.
Vec2 measureText(Fonts& fonts, std::string_view text, float size, float maxWidth = 0);

}  // namespace varlo::ui
