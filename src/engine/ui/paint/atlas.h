#pragma once

#include <map>
#include <unordered_map>

#include "engine/core/context.h"
#include "engine/render/texture.h"
#include "engine/ui/rect.h"

namespace varlo::ui {

/// A part of a texture. `uv.min` is its bottom left corner, which has the greater v.
struct Sprite {
    render::TexturePtr texture;
    Box uv{{0, 1}, {1, 0}};
};

/// Gathers glyphs and small pictures, each at the size at which it shows, on a page that also has a white spot for
/// plain shapes. So most of a screen is one draw call: `context.shared<Atlas>()`.
class Atlas {
public:
    struct Glyph {
        Sprite sprite;  ///< Without a texture when there is nothing to draw.
        Box box;        ///< In pixels from the pen.
    };

    static constexpr Vec2 kWhiteSpot{0.002f};

    explicit Atlas(Context& context) : context_(context) { turnPage(); }

    render::TexturePtr page() const { return page_; }
    Glyph glyph(char32_t character, int pixelSize, int outline);
    /// The texture itself when it is large, changes, or has no pixels in memory.
    Sprite picture(const render::TexturePtr& texture, float pixelsWide);

private:
    Sprite insert(const render::Bitmap& bitmap);
    void turnPage();

    Context& context_;
    std::shared_ptr<render::Texture> page_;
    int pages_ = 0;
    glm::ivec2 cursor_{0};
    int shelfHeight_ = 0;
    std::unordered_map<uint64_t, Glyph> glyphs_;
    std::map<std::pair<render::TexturePtr, int>, Sprite> pictures_;
};

}  // namespace varlo::ui
