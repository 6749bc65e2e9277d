/*
 * Breaks a text into lines, shrinks its size until they fit the room, cuts what still does not fit
 * and gives each glyph a pen position. All of this is reckoned in ems: the room is divided by the
 * size on the way in, and the pens are multiplied by it on the way out. Measuring shares the line
 * breaking but neither shrinks nor cuts.
 */
#include "engine/ui/text/text_layout.h"

#include <limits>

#include "engine/ui/text/fonts.h"
#include "engine/ui/text/utf8.h"

namespace varlo::ui {
namespace {

using Line = std::u32string;

// In ems.
constexpr float kLineHeight = 1.22f;
constexpr float kCapitalHeight = 0.7f;
// Slack for float sums, so that a line exactly as wide as its room is not broken or cut.
constexpr float kRounding = 0.01f;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();

// Kerning belongs to the step towards the next character, so the last one adds its advance alone.
float stepOf(Fonts& fonts, std::u32string_view line, size_t index) {
    return fonts.advance(line[index]) + (index + 1 < line.size() ? fonts.kerning(line[index], line[index + 1]) : 0);
}

float widthOf(Fonts& fonts, std::u32string_view line) {
    float width = 0;
    for (size_t i = 0; i < line.size(); ++i) width += stepOf(fonts, line, i);
    return width;
}

/// How many of the first characters fit in `width`.
size_t countFitting(Fonts& fonts, std::u32string_view line, float width) {
    size_t count = 0;
    for (float used = 0; count < line.size() && used + fonts.advance(line[count]) <= width + kRounding; ++count)
        used += stepOf(fonts, line, count);
    return count;
}

// Adds at least one line even for an empty text, which keeps blank lines. Each pass takes at least
// one character, so the loop ends however narrow the width is.
void wrapInto(std::vector<Line>& lines, Fonts& fonts, std::u32string_view rest, float width) {
    do {
        size_t end = std::max<size_t>(countFitting(fonts, rest, width), 1);
        // A word longer than the line is broken where it stops fitting.
        if (const size_t space = rest.rfind(U' ', end); end < rest.size() && space != rest.npos && space > 0)
            end = space;
        lines.emplace_back(rest.substr(0, end));
        // The spaces at a break belong to neither line. With three characters fitting, "one two"
        // finds the space at index 3, keeps "one" and goes on with "two".
        rest.remove_prefix(std::min(rest.find_first_not_of(U' ', end), rest.size()));
    } while (!rest.empty());
}

std::vector<Line> breakLines(Fonts& fonts, std::u32string_view text, float width) {
    std::vector<Line> lines;
    // With <= a text that ends in a line feed gets a last empty line, and an empty text gets one
    // line.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(U'\n', start), text.size());
        wrapInto(lines, fonts, text.substr(start, end - start), width);
        start = end + 1;
    }
    return lines;
}

float widestOf(Fonts& fonts, const std::vector<Line>& lines) {
    float widest = 0;
    for (const Line& line : lines) widest = std::max(widest, widthOf(fonts, line));
    return widest;
}

// The first line needs 1 em and each further one 1.22, so 2.5 ems hold two. The result is never
// below 1.
size_t linesFitting(float height) {
    return static_cast<size_t>(std::max((height - 1) / kLineHeight + kRounding, 0.0f)) + 1;
}

/// True when anything had to go.
bool cutToFit(Fonts& fonts, std::vector<Line>& lines, const Vec2& room) {
    constexpr char32_t kEllipsis = U'…';
    const bool tooMany = lines.size() > linesFitting(room.y);
    if (tooMany) lines.resize(linesFitting(room.y));
    bool cut = false;
    for (Line& line : lines) {
        // When lines were dropped, the last one kept takes the ellipsis even if it is narrow
        // enough itself.
        if (widthOf(fonts, line) <= room.x + kRounding && !(tooMany && &line == &lines.back())) continue;
        line.resize(countFitting(fonts, line, room.x - fonts.advance(kEllipsis)));
        line += kEllipsis;
        cut = true;
    }
    return cut;
}

void place(Fonts& fonts, const std::vector<Line>& lines, TextLayout& layout) {
    const Vec2 room = layout.room / layout.size;
    // The enum values 0, 1 and 2 become 0, 0.5 and 1, the share of the spare width that goes
    // before a line.
    const float across = static_cast<float>(layout.style.align) / 2;
    const float down = static_cast<float>(layout.style.verticalAlign) / 2;
    const float top = room.y - (room.y - kLineHeight * static_cast<float>(lines.size())) * down;
    // Centres the capitals in the line: the baseline is 0.96 em below its top, which leaves 0.26
    // above and below them.
    Vec2 pen{0, top - (kLineHeight + kCapitalHeight) / 2};
    for (const Line& line : lines) {
        pen.x = (room.x - widthOf(fonts, line)) * across;
        for (size_t i = 0; i < line.size(); ++i) {
            layout.glyphs.push_back({line[i], pen * layout.size});
            pen.x += stepOf(fonts, line, i);
        }
        pen.y -= kLineHeight;
    }
}

}  // namespace

TextLayout layOutText(Fonts& fonts, std::string_view text, const TextStyle& style, const Vec2& room) {
    constexpr float kShrinkStep = 0.94f;
    const std::u32string characters = decodeUtf8(text);
    const float smallest = std::max(std::min(style.minSize, style.size), 1.0f);
    TextLayout layout{.style = style, .room = room, .size = std::max(style.size, smallest)};
    std::vector<Line> lines;
    // From 40 down to 30 the sizes are 40, 37.6, 35.3, 33.2, 31.2 and 30. The clamp lands exactly
    // on the smallest, which the equality below relies on to end the loop.
    for (;; layout.size = std::max(layout.size * kShrinkStep, smallest)) {
        const Vec2 ems = room / layout.size;
        lines = breakLines(fonts, characters, style.wraps ? ems.x : kUnlimited);
        const bool fits = lines.size() <= linesFitting(ems.y) && widestOf(fonts, lines) <= ems.x + kRounding;
        if (fits || layout.size == smallest) break;
    }
    layout.truncated = !characters.empty() && cutToFit(fonts, lines, room / layout.size);
    place(fonts, lines, layout);
    return layout;
}

Vec2 measureText(Fonts& fonts, std::string_view text, float size, float maxWidth) {
    const std::vector<Line> lines = breakLines(fonts, decodeUtf8(text), maxWidth > 0 ? maxWidth / size : kUnlimited);
    return Vec2{widestOf(fonts, lines), kLineHeight * static_cast<float>(lines.size())} * size;
}

}  // namespace varlo::ui
