#include "engine/ui/paint/atlas.h"

#include "engine/ui/paint/resample.h"
#include "engine/ui/text/fonts.h"

namespace varlo::ui {
namespace {

constexpr int kPageSide = 1024;
constexpr int kWhiteSide = 4;
constexpr int kGap = 2;
constexpr int kMostPages = 4;
constexpr float kLargestPicture = 144;

}  // namespace

Atlas::Glyph Atlas::glyph(char32_t character, int pixelSize, int outline) {
    const uint64_t key = uint64_t{character} << 32 | static_cast<uint64_t>(pixelSize) << 16 | outline;
    if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;

    const GlyphImage image = context_.shared<Fonts>().rasterise(character, pixelSize, outline);
    if (image.bitmap.empty()) return glyphs_[key];
    // The quad takes in a clear pixel on each side, or filtering would shave the glyph's edges.
    Sprite sprite = insert(image.bitmap);
    const Vec2 texel = Vec2{1, -1} / float{kPageSide};
    sprite.uv = {sprite.uv.min - texel, sprite.uv.max + texel};
    const Box ink{image.offset - Vec2{0, image.bitmap.height}, image.offset + Vec2{image.bitmap.width, 0}};
    return glyphs_[key] = {sprite, ink.grown(1)};
}

Sprite Atlas::picture(const render::TexturePtr& texture, float pixelsWide) {
    constexpr float kSizeStep = 8;  // so that a picture which grows is not copied at every size
    const float width = std::clamp<float>(std::ceil(pixelsWide / kSizeStep) * kSizeStep, 1, texture->width());
    const float height = std::max(std::round(width * texture->size().y / texture->size().x), 1.0f);
    if (std::max(width, height) > kLargestPicture || texture->drawnByCamera() || texture->version() > 1)
        return {texture};

    const std::pair key{texture, static_cast<int>(width)};
    if (const auto known = pictures_.find(key); known != pictures_.end()) return known->second;
    const Sprite sprite = insert(resampled(texture->bitmap(), key.second, static_cast<int>(height)));
    return pictures_[key] = sprite;
}

Sprite Atlas::insert(const render::Bitmap& bitmap) {
    if (std::max(bitmap.width, bitmap.height) > kPageSide / 2) return {std::make_shared<render::Texture>(bitmap)};
    if (cursor_.x + bitmap.width + kGap > kPageSide)
        cursor_ = {kGap, cursor_.y + std::exchange(shelfHeight_, 0) + kGap};
    if (cursor_.y + bitmap.height + kGap > kPageSide) turnPage();

    render::Bitmap& pixels = page_->edit();
    for (int y = 0; y < bitmap.height; ++y)
        std::copy_n(&bitmap.at(0, y), bitmap.width, &pixels.at(cursor_.x, cursor_.y + y));
    const Vec2 corner{cursor_};
    cursor_.x += bitmap.width + kGap;
    shelfHeight_ = std::max(shelfHeight_, bitmap.height);
    return {
        page_,
        {(corner + Vec2{0, bitmap.height}) / float{kPageSide}, (corner + Vec2{bitmap.width, 0}) / float{kPageSide}}};
}

// A full page lives on for as long as something on it is remembered.
void Atlas::turnPage() {
    if (++pages_ % kMostPages == 0) {
        glyphs_.clear();
        pictures_.clear();
    }
    render::Bitmap blank{kPageSide, kPageSide, {255, 255, 255, 0}};
    for (int y = 0; y < kWhiteSide; ++y) std::fill_n(&blank.at(0, y), kWhiteSide, render::Pixel{255, 255, 255, 255});
    page_ = std::make_shared<render::Texture>(std::move(blank));
    cursor_ = {kWhiteSide + kGap, kGap};
    shelfHeight_ = kWhiteSide;
}

}  // namespace varlo::ui
