#include "engine/ui/paint/resample.h"

namespace varlo::ui {
namespace {

render::Pixel meanOf(const render::Bitmap& source, const Vec2& from, const Vec2& to) {
    const auto overlap = [](int pixel, float low, float high) {
        return std::min(pixel + 1.0f, high) - std::max<float>(pixel, low);
    };
    Vec4 sum{0};
    for (auto y = static_cast<int>(from.y); y < to.y && y < source.height; ++y) {
        for (auto x = static_cast<int>(from.x); x < to.x && x < source.width; ++x) {
            const render::Pixel& pixel = source.at(x, y);
            // The colour of a transparent pixel must not count.
            sum += Vec4{pixel.r, pixel.g, pixel.b, 1} * (overlap(x, from.x, to.x) * overlap(y, from.y, to.y) * pixel.a);
        }
    }
    if (sum.a <= 0) return {};
    const Vec4 mean = glm::round(Vec4{Vec3{sum} / sum.a, sum.a / ((to.x - from.x) * (to.y - from.y))});
    const glm::vec<4, uint8_t> bytes{glm::min(mean, 255.0f)};
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

}  // namespace

render::Bitmap resampled(const render::Bitmap& source, int width, int height) {
    const Vec2 step = Vec2{source.width, source.height} / Vec2{width, height};
    render::Bitmap result{width, height};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) result.at(x, y) = meanOf(source, Vec2{x, y} * step, Vec2{x + 1, y + 1} * step);
    return result;
}

}  // namespace varlo::ui
