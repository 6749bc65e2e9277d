#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace varlo::render {

/// sRGB with straight alpha.
struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel of(const Color& color);
    friend bool operator==(const Pixel&, const Pixel&) = default;
};

/// Pixels in memory, row by row from the top.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int columns, int rows, Pixel fill = {})
        : width(columns), height(rows), pixels(static_cast<size_t>(columns) * rows, fill) {}

    /// Both throw a `DataError` for what they cannot read. An SVG is fitted into `longestSide`, or has its own size.
    static Bitmap fromSvg(std::string_view svg, int longestSide = 0);
    static Bitmap fromFile(std::string_view pngOrJpeg);

    bool empty() const { return pixels.empty(); }
    Pixel& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    /// The bytes of a PNG file.
    std::string png() const;
    /// Throws when the file cannot be written.
    void savePng(const std::filesystem::path& file) const;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

struct Sampling {
    bool repeat = false;
    /// For an image that is shown at much less than its size. Not for one that changes often.
    bool mipmaps = false;
};

/// An image to draw with. Texture coordinate (0, 0) is its top left corner and (1, 1) its bottom right. It reaches the
/// GPU when it is first drawn, and again whenever it has been edited.
class Texture {
public:
    explicit Texture(Bitmap bitmap, Sampling sampling = {});
    /// `paint` runs when the pixels are first needed, which without a renderer is never. They need not be of the
    /// size given here, only of its shape.
    Texture(int width, int height, std::function<Bitmap()> paint, Sampling sampling = {});
    /// Without pixels of its own, for a camera to draw into; transparent until one has.
    Texture(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    Vec2 size() const { return {width_, height_}; }
    const Sampling& sampling() const { return sampling_; }
    bool drawnByCamera() const { return drawnByCamera_; }

    const Bitmap& bitmap() const;
    /// For changing pixels, though not their number. Ask again for each change.
    Bitmap& edit();
    /// Rises with each `edit`.
    uint32_t version() const { return version_; }

private:
    int width_;
    int height_;
    Sampling sampling_;
    bool drawnByCamera_ = false;
    mutable std::function<Bitmap()> paint_;
    mutable Bitmap bitmap_;
    uint32_t version_ = 1;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace varlo::render
