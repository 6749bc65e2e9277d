/*
 * Makes a square texture from the first character of a string, drawn from the shared fonts when
 * the texture's painter runs.
 */
#include "engine/ui/text/emoji.h"

#include "engine/ui/paint/resample.h"
#include "engine/ui/text/fonts.h"
#include "engine/ui/text/utf8.h"

namespace varlo::ui {

render::TexturePtr emojiTexture(Context& context, std::string_view emoji) {
    constexpr int kSide = 128;
    // An empty text gives character 0, which has no glyph and so ends as a bare square.
    const char32_t character = decodeUtf8(emoji).c_str()[0];
    return std::make_shared<render::Texture>(kSide, kSide, [&context, character] {
        const render::Bitmap glyph = context.shared<Fonts>().rasterise(character, kSide, 0).bitmap;
        return glyph.empty() ? render::Bitmap{kSide, kSide} : resampled(glyph, kSide, kSide);
    });
}

}  // namespace varlo::ui
