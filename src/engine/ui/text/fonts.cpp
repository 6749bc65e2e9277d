/*
 * Chooses a font face for each character, measures it in ems and paints it into a bitmap.
 * Advances, kerning and painting all go through metricsOf, which settles the face once for each
 * character and remembers it, substitutes included. Measuring uses a handle of fixed size and
 * drawing another that is resized on each call, so painting at one size never alters a measure.
 * Emoji are the exception: they are painted from the measuring handle and scaled.
 */
#include "engine/ui/text/fonts.h"

#include <utility>

#include <SDL_ttf.h>
#include <fmt/core.h>
#include <unicode/uchar.h>

#include "engine/core/owned.h"
#include "engine/core/record.h"
#include "engine/ui/paint/resample.h"
#include "engine/ui/text/utf8.h"

namespace varlo::ui {
namespace {

using Font = Owned<TTF_Font, TTF_CloseFont>;

struct FontFile {
    const char* path;
    bool emoji = false;
};

/// In order of preference. Only the first must be installed.
constexpr FontFile kFontFiles[] = {{"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"},
                                   {"/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", true},
                                   {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
                                   {"/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf"}};

// Pixel measures taken at this size are divided by it to give ems: an advance of 150 becomes 0.6.
constexpr int kMeasuringSize = 250;
constexpr float kEmojiWidth = 1.2f;
constexpr float kEmojiMiddle = 0.35f;  // above the baseline
constexpr char32_t kReplacement = 0xFFFD;

// Covers control characters, joiners, variation selectors and skin tones. They get an entry
// without a face, so they advance nothing and paint nothing.
bool takesNoRoom(char32_t character) {
    const auto code = static_cast<UChar32>(character);
    return u_iscntrl(code) || u_hasBinaryProperty(code, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) ||
           u_hasBinaryProperty(code, UCHAR_EMOJI_MODIFIER);
}

// Gives an empty bitmap when SDL_ttf cannot render the character. The surface's rows may be
// padded, so the conversion takes its pitch and writes rows without gaps.
render::Bitmap paintGlyph(TTF_Font* font, char32_t character) {
    const Owned<SDL_Surface, SDL_FreeSurface> glyph{TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255})};
    if (!glyph) return {};
    render::Bitmap bitmap{glyph->w, glyph->h};
    SDL_ConvertPixels(glyph->w, glyph->h, glyph->format->format, glyph->pixels, glyph->pitch, SDL_PIXELFORMAT_RGBA32,
                      bitmap.pixels.data(), glyph->w * static_cast<int>(sizeof(render::Pixel)));
    return bitmap;
}

/// Without its empty margins, which would only cost atlas room and blending.
GlyphImage trimmed(const render::Bitmap& bitmap, const Vec2& offset) {
    // The bounds start inside out, so the first inked pixel sets both. If none is found, high.x is
    // still 0.
    glm::ivec2 low{bitmap.width, bitmap.height};
    glm::ivec2 high{0};
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.at(x, y).a == 0) continue;
            low = glm::min(low, {x, y});
            high = glm::max(high, {x + 1, y + 1});
        }
    }
    if (high.x == 0) return {};
    // Rows cut from the top lower the corner, because y points up: an offset of (2, 30) with low
    // at (3, 5) becomes (5, 25).
    GlyphImage ink{{high.x - low.x, high.y - low.y}, offset + Vec2{low.x, -low.y}};
    for (int y = 0; y < ink.bitmap.height; ++y)
        std::copy_n(&bitmap.at(low.x, low.y + y), ink.bitmap.width, &ink.bitmap.at(0, y));
    return ink;
}

}  // namespace

// One font file with two handles, each opened when it is first needed.
struct Fonts::Face {
    /// Null when it is not installed.
    TTF_Font* measuring() {
        // The flag is set before the attempt, so a missing file is tried once and gives null from
        // then on.
        if (!std::exchange(opened, true)) measurer.reset(TTF_OpenFont(file.path, kMeasuringSize));
        return measurer.get();
    }

    TTF_Font* drawing(int pixelSize) {
        if (!drawer) drawer.reset(TTF_OpenFont(file.path, pixelSize));
        if (!drawer) throw DataError{fmt::format("cannot read the font {}", file.path)};
        // The handle still carries the outline and size of the last glyph drawn, so each call sets
        // them afresh.
        TTF_SetFontHinting(drawer.get(), TTF_HINTING_LIGHT);
        TTF_SetFontOutline(drawer.get(), 0);
        TTF_SetFontSize(drawer.get(), pixelSize);
        return drawer.get();
    }

    FontFile file;
    bool opened = false;
    Font measurer;
    Font drawer;
};

// The destructor does not run when a constructor throws, hence the TTF_Quit before the throw. No
// font is open by then, since only the first was tried.
Fonts::Fonts() {
    TTF_Init();
    for (const FontFile& file : kFontFiles) faces_.push_back(std::make_unique<Face>(file));
    if (faces_.front()->measuring()) return;
    TTF_Quit();
    throw DataError{fmt::format("cannot read the font {} (package fonts-quicksand)", kFontFiles[0].path)};
}

Fonts::~Fonts() {
    // The fonts must be closed while the library is still running, and members would otherwise be
    // destroyed only after this body.
    faces_.clear();
    TTF_Quit();
}

// The first installed face with the character wins, and later files are not opened until the
// earlier ones lack something. The emoji font is passed over for characters that Unicode does not
// class as emoji.
Fonts::Face* Fonts::faceFor(char32_t character) {
    for (const auto& face : faces_) {
        if (face->file.emoji && !u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_EMOJI)) continue;
        if (face->measuring() && TTF_GlyphIsProvided32(face->measuring(), character)) return face.get();
    }
    return nullptr;
}

const Fonts::Metrics& Fonts::metricsOf(char32_t character) {
    if (const auto known = metrics_.find(character); known != metrics_.end()) return known->second;
    if (takesNoRoom(character)) return metrics_[character];

    Face* face = faceFor(character);
    // The entry of the substitute is copied whole, so `shown` names U+FFFD or '?' and rasterise
    // paints that in place of the character asked for.
    if (!face) return metrics_[character] = metricsOf(character == kReplacement ? U'?' : kReplacement);
    if (face->file.emoji) return metrics_[character] = {face, character, kEmojiWidth};
    int advance = 0;
    TTF_GlyphMetrics32(face->measuring(), character, nullptr, nullptr, nullptr, nullptr, &advance);
    return metrics_[character] = {face, character, static_cast<float>(advance) / kMeasuringSize};
}

// Goes by the face that was chosen: a symbol that Unicode calls an emoji, but the typeface itself
// has, is not one here.
bool Fonts::isEmoji(char32_t character) {
    const Face* face = metricsOf(character).face;
    return face && face->file.emoji;
}

// The typeface keeps its pairs in a table that only shaping reads, so a pair is measured with and without.
float Fonts::kerning(char32_t first, char32_t second) {
    Face& face = *faces_.front();
    // A pair is kerned only when both characters come from the first face. Any other pair, or one
    // with a character that takes no room, gives 0.
    if (metricsOf(first).face != &face || metricsOf(second).face != &face) return 0;
    // The first character fills the upper 32 bits, so "AV" and "VA" have separate entries.
    const auto [entry, isNew] = kernings_.try_emplace(uint64_t{first} << 32 | second);
    if (!isNew) return entry->second;

    const std::string pair = encodeUtf8(std::u32string{first, second});
    const auto width = [&](bool kerned) {
        int pixels = 0;
        TTF_SetFontKerning(face.measuring(), kerned);
        TTF_SizeUTF8(face.measuring(), pair.c_str(), &pixels, nullptr);
        return static_cast<float>(pixels);
    };
    // Widths of 310 with kerning and 320 without give -0.04 em.
    return entry->second = (width(true) - width(false)) / kMeasuringSize;
}

GlyphImage Fonts::rasterise(char32_t character, int pixelSize, int outline) {
    const Metrics& metrics = metricsOf(character);
    if (!metrics.face) return {};

    if (metrics.face->file.emoji) {
        // Emoji are bitmaps of one size.
        const render::Bitmap full = paintGlyph(metrics.face->measuring(), character);
        if (full.empty()) return {};
        // At a pixel size of 100 an emoji is 120 wide. If its bitmap is square it is also 120
        // high, and its top lies at 35 + 60 = 95 above the baseline.
        const int width = std::max(1, static_cast<int>(std::lround(kEmojiWidth * pixelSize)));
        const int height = std::max(1, width * full.height / full.width);
        return {resampled(full, width, height), {0, std::round(kEmojiMiddle * pixelSize + height / 2.0f)}};
    }

    TTF_Font* font = metrics.face->drawing(pixelSize);
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, metrics.shown, &left, nullptr, nullptr, &top, nullptr);
    // The surface starts at the pen and the ascent unless the glyph reaches beyond them, and the
    // outline widens it on each side. With left -2, top 40, ascent 38 and outline 3 the corner is
    // (-5, 43). The outline is set only afterwards, so that these metrics are the plain glyph's.
    const Vec2 offset{std::min(left, 0) - outline, std::max(top, TTF_FontAscent(font)) + outline};
    TTF_SetFontOutline(font, outline);
    return trimmed(paintGlyph(font, metrics.shown), offset);
}

}  // namespace varlo::ui
