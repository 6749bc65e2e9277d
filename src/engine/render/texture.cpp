/*
 * Turns encoded images into RGBA bitmaps and back through SDL, and gives textures their pixels on
 * demand. Both loaders wrap the caller's bytes in a stream and hand the surface that SDL_image
 * makes of them to `adopt`, which copies it into a `Bitmap`. A texture made from a paint function
 * holds no pixels until `bitmap` or `edit` asks for them.
 */
#include "engine/render/texture.h"

#include <cstring>
#include <fstream>
#include <utility>

#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/core/record.h"

namespace varlo::render {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// The stream reads the caller's memory without copying it, so `bytes` must outlive it.
Stream streamOver(std::string_view bytes) {
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

// Takes ownership of `loaded`. A null from a failed load skips the conversion and ends in the same
// `DataError` as a failed conversion.
Bitmap adopt(SDL_Surface* loaded) {
    const Surface source{loaded, SDL_FreeSurface};
    const Surface rgba{source ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr, SDL_FreeSurface};
    if (!rgba) throw DataError{fmt::format("Cannot read an image: {}", SDL_GetError())};
    Bitmap bitmap{rgba->w, rgba->h};
    for (int y = 0; y < bitmap.height; ++y) {
        // SDL may pad its rows, so `pitch` can exceed the width in bytes and each row is copied by
        // itself.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
        std::memcpy(&bitmap.at(0, y), row, bitmap.width * sizeof(Pixel));
    }
    return bitmap;
}

}  // namespace

Pixel Pixel::of(const Color& color) {
    // Clamping first keeps the cast within a byte; `lrint` then rounds, so 0.5 gives 127.5 and is
    // stored as 128.
    const auto byte = [](float channel) { return static_cast<uint8_t>(std::lrint(clamp01(channel) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Bitmap Bitmap::fromSvg(std::string_view svg, int longestSide) {
    const Stream stream = streamOver(svg);
    return adopt(stream ? IMG_LoadSizedSVG_RW(stream.get(), longestSide, longestSide) : nullptr);
}

Bitmap Bitmap::fromFile(std::string_view pngOrJpeg) {
    const Stream stream = streamOver(pngOrJpeg);
    if (!stream || !(IMG_isPNG(stream.get()) || IMG_isJPG(stream.get())))
        throw DataError{"Cannot read an image: it is neither PNG nor JPEG"};
    // The format checks put the stream back where it was, so loading starts at the first byte. The
    // 0 leaves closing to `stream`.
    return adopt(IMG_Load_RW(stream.get(), 0));
}

std::string Bitmap::png() const {
    const int pitch = width * static_cast<int>(sizeof(Pixel));
    const Surface surface{SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                                             pitch, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface};
    // Room for pixels that do not compress at all, with a filter byte to each row and the chunks' own overhead.
    constexpr size_t kHeaders = 4096;
    // For 100 by 100 pixels: 401 bytes a row, 40100 in all, 45112 with the extra eighth, and 49208
    // with the headers.
    std::string bytes(static_cast<size_t>(pitch + 1) * height * 9 / 8 + kHeaders, '\0');
    const Stream stream{SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
    if (!surface || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0)
        throw std::runtime_error{fmt::format("Cannot encode an image: {}", SDL_GetError())};
    // The stream stands just after the last byte written, which is the length of the file; the
    // rest of the buffer is cut off.
    return bytes.substr(0, SDL_RWtell(stream.get()));
}

void Bitmap::savePng(const std::filesystem::path& file) const {
    std::ofstream out{file, std::ios::binary};
    // The flush brings out errors of buffered writes before the check, which also catches a file
    // that did not open.
    out << png() << std::flush;
    if (!out) throw std::runtime_error{fmt::format("Cannot write {}", file.string())};
}

Texture::Texture(Bitmap bitmap, Sampling sampling)
    : width_(bitmap.width), height_(bitmap.height), sampling_(sampling), bitmap_(std::move(bitmap)) {}

Texture::Texture(int width, int height, std::function<Bitmap()> paint, Sampling sampling)
    : width_(width), height_(height), sampling_(sampling), paint_(std::move(paint)) {}

Texture::Texture(int width, int height) : width_(width), height_(height), drawnByCamera_(true) {}

const Bitmap& Texture::bitmap() const {
    // Emptying `paint_` before calling it makes the function run only once, and frees what it
    // captured afterwards.
    if (paint_) bitmap_ = std::exchange(paint_, nullptr)();
    return bitmap_;
}

Bitmap& Texture::edit() {
    // Any pending paint has to run first, or it would later replace the edited pixels.
    bitmap();
    ++version_;
    return bitmap_;
}

}  // namespace varlo::render
