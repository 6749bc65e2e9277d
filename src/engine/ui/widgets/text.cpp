/*
 * Draws the text from a cached layout of glyph positions, made when first needed and again when
 * the text, style or room changes. Painting goes over the glyphs once for the outline, if there is
 * one, and once more for the text on top.
 */
#include "engine/ui/widgets/text.h"

#include "engine/ui/paint/painter.h"
#include "engine/ui/text/fonts.h"
#include "engine/ui/text/text_layout.h"

namespace varlo::ui {

void Text::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    layout_.reset();
}

Vec2 Text::preferredSize(float maxWidth) const {
    return measureText(context().shared<Fonts>(), text_, style.size, maxWidth);
}

bool Text::truncated() const {
    return layoutIn(rect().size()).truncated;
}

const TextLayout& Text::layoutIn(const Vec2& room) const {
    // `style` is a public field that can change without a call, so it is compared here; setText()
    // drops the layout itself.
    if (!layout_ || layout_->room != room || layout_->style != style)
        layout_ = std::make_shared<TextLayout>(layOutText(context().shared<Fonts>(), text_, style, room));
    return *layout_;
}

void Text::paint(Painter& painter) {
    constexpr float kOutlineWidth = 0.085f;  // in ems
    const TextLayout& layout = layoutIn(painter.box().size());
    Fonts& fonts = context().shared<Fonts>();
    const float pixels = std::max(std::round(layout.size * painter.pixelsPerUnit()), 1.0f);
    const float unit = 1 / painter.pixelsPerUnit();

    const auto paintGlyphs = [&](Color ink, int swell, float drop) {
        for (const auto& [character, pen] : layout.glyphs) {
            const bool emoji = fonts.isEmoji(character);
            // Emoji get no outline, and below they take from the ink its alpha alone, so they keep
            // their colours while fading.
            if (emoji && swell > 0) continue;
            const Atlas::Glyph glyph = painter.atlas().glyph(character, static_cast<int>(pixels), swell);
            if (!glyph.sprite.texture) continue;
            const Vec2 origin = painter.snapped(painter.box().min + pen) - Vec2{0, drop * unit};
            const Box box{origin + glyph.box.min * unit, origin + glyph.box.max * unit};
            painter.quad(box, glyph.sprite, emoji ? kWhite.withAlpha(ink.a) : ink);
        }
    };
    if (outline.a > 0) {
        // It sits a little low, which reads as a shadow too.
        const float swell = std::max(std::round(pixels * kOutlineWidth), 1.0f);
        // At 32 pixels the outline swells by 3 and drops by 1. Its alpha is multiplied by the
        // text's, so both fade together.
        paintGlyphs(outline.withAlpha(outline.a * color.a), static_cast<int>(swell), std::floor(swell * 0.4f));
    }
    paintGlyphs(color, 0, 0);
}

}  // namespace varlo::ui
