#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/texture.h"

namespace varlo::ui {

/// A character's pixels, and where their top left corner lies from the pen, with y upwards.
struct GlyphImage {
    render::Bitmap bitmap;
    Vec2 offset{0};
};

/// The game's typeface and those that stand in for what it lacks: `context.shared<Fonts>()`. Measures are in ems, and
/// do not depend on the screen, so a text breaks in the same places on every device.
class Fonts {
public:
    /// Throws a `DataError` when the game's typeface is not installed.
    Fonts();
    ~Fonts();

    float advance(char32_t character) { return metricsOf(character).advance; }
    float kerning(char32_t first, char32_t second);
    bool isEmoji(char32_t character);

    /// White, and swollen by `outline` pixels; an emoji has its own colours.
    GlyphImage rasterise(char32_t character, int pixelSize, int outline);

private:
    struct Face;
    struct Metrics {
        Face* face = nullptr;  ///< Null for what takes no room.
        char32_t shown = 0;
        float advance = 0;
    };

    const Metrics& metricsOf(char32_t character);
    Face* faceFor(char32_t character);

    std::vector<std::unique_ptr<Face>> faces_;
    std::unordered_map<char32_t, Metrics> metrics_;
    std::unordered_map<uint64_t, float> kernings_;
};

}  // namespace varlo::ui
