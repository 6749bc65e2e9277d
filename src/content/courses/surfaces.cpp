/*
 * Paints grey ground textures in code. `findSurface` returns an entry of the table, and
 * `materialOf` gives it a texture that runs the entry's painter on a new Swatch. Painters lay
 * strokes and dots first and shade last, since a stroke blends towards a fixed brightness while
 * `shade` multiplies what is there. Brightness is divided by `kBrightest` on its way into the
 * pixels, and the material's colour multiplies it back, which leaves room for values above 1.
 */
#include "content/courses/surfaces.h"

#include <map>

#include "content/courses/outline.h"
#include "engine/core/context.h"
#include "engine/core/random.h"

namespace varlo::content {

/// A square of brightnesses around 1 that wraps at its edges. Positions and sizes on it are in pixels.
class Swatch {
public:
    static constexpr int kSize = 384;
    static constexpr float kBrightest = 1.3f;

    /// Multiplies each pixel by what `shadeAt` gives for its place, from 0 to 1 each way.
    template <class ShadeAt>
    void shade(ShadeAt shadeAt) {
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) at(x, y) *= shadeAt((Vec2{x, y} + 0.5f) / float{kSize});
    }

    /// A line that narrows from `width` to `endWidth`.
    void stroke(const Vec2& from, const Vec2& to, float width, float endWidth, float brightness) {
        const glm::ivec2 min{glm::floor(glm::min(from, to) - width)}, max{glm::ceil(glm::max(from, to) + width)};
        const Vec2 run = to - from;
        for (int y = min.y; y <= max.y; ++y) {
            for (int x = min.x; x <= max.x; ++x) {
                const Vec2 offset = Vec2{x, y} - from;
                // A dot has no run; the tiny floor keeps this from dividing 0 by 0.
                const float along = clamp01(glm::dot(offset, run) / std::max(lengthSquared(run), 1e-6f));
                // Half a pixel softens the edge: for a width of 4, cover is 1 at 1.5 from the
                // line, 0.5 at 2 and 0 at 2.5.
                const float cover = lerp(width, endWidth, along) / 2 + 0.5f - glm::length(offset - run * along);
                at(x, y) = lerp(at(x, y), brightness, cover);
            }
        }
    }
    void dot(const Vec2& centre, float width, float brightness) { stroke(centre, centre, width, width, brightness); }

    void speckle(int count, float widest, float contrast) {
        for (int i = 0; i < count; ++i) {
            const Vec2 spot = anywhere();
            const float width = between(widest / 3, widest);
            dot(spot, width, between(1 - contrast, 1 + contrast));
        }
    }

    float between(float least, float most) { return random_.real(least, most); }
    Vec2 anywhere() { return {between(0, kSize), between(0, kSize)}; }
    Vec2 anyWay() {
        const float angle = between(0, 2 * kPi);
        return {std::cos(angle), std::sin(angle)};
    }

    render::Bitmap bitmap() const {
        render::Bitmap bitmap{kSize, kSize};
        std::ranges::transform(values_, bitmap.pixels.begin(),
                               [](float value) { return render::Pixel::of(kWhite.shaded(value / kBrightest)); });
        return bitmap;
    }

private:
    // Strokes may run over an edge and go on at the opposite one, so tiles meet without a seam.
    // Adding `kSize` first keeps the remainder from going negative: -1 becomes 383. That holds
    // down to -kSize, so a stroke may not stick out further.
    float& at(int x, int y) { return values_[(y + kSize) % kSize * kSize + (x + kSize) % kSize]; }

    std::vector<float> values_ = std::vector<float>(size_t{kSize} * kSize, 1);
    // With a fixed seed a surface looks the same whenever it is painted. One more draw in a
    // painter changes what it draws afterwards.
    Random random_{7};
};

namespace {

/// From -1 to 1, with `cells` features across the swatch.
float wander(const Vec2& at, int cells) {
    return 2 * noiseAt(at * static_cast<float>(cells), cells) - 1;
}

/// How far `value` is from a whole number.
float offGrid(float value) {
    return std::abs(value - std::round(value));
}

void paintBlades(Swatch& swatch, int count, float length, float contrast) {
    for (int i = 0; i < count; ++i) {
        const Vec2 root = swatch.anywhere(), way = swatch.anyWay();
        const float reach = swatch.between(0.5f, 1) * length;
        swatch.stroke(root, root + way * reach, length / 3.6f, 0.6f, swatch.between(1 - contrast, 1 + contrast));
    }
}

void paintLawn(Swatch& swatch) {
    paintBlades(swatch, 5000, 10, 0.085f);
}

void paintMeadow(Swatch& swatch) {
    paintBlades(swatch, 2600, 16, 0.12f);
    swatch.shade([](const Vec2& at) { return 1 + 0.035f * wander(at, 6); });
}

void paintSand(Swatch& swatch) {
    swatch.speckle(2500, 2.4f, 0.1f);
    swatch.shade([](const Vec2& at) {
        // 7 and 2 are whole numbers so that the ripples meet at the edges.
        const float ripple = glm::fract(at.y * 7 + at.x * 2 + 0.55f * wander(at, 4));
        // Brightness climbs over 0.8 of a ripple and falls over the last 0.2, from 0.962 to 1.038
        // and back, around a mean of 1.
        return 0.962f + 0.076f * std::min(ripple / 0.8f, (1 - ripple) / 0.2f);
    });
}

void paintAsphalt(Swatch& swatch) {
    swatch.speckle(7000, 3.2f, 0.16f);
    swatch.shade([](const Vec2& at) { return 1 + 0.03f * wander(at, 5); });
}

void paintEarth(Swatch& swatch) {
    swatch.speckle(2200, 5, 0.08f);
    for (int i = 0; i < 70; ++i) {
        const Vec2 pebble = swatch.anywhere();
        const float width = swatch.between(4, 10);
        // The dark dot goes first, so that the pebble covers all but a crescent at one side.
        swatch.dot(pebble + 1.5f, width, 0.82f);
        swatch.dot(pebble, width, swatch.between(1.05f, 1.2f));
    }
    swatch.shade([](const Vec2& at) { return 1 + 0.04f * wander(at, 6); });
}

void paintDust(Swatch& swatch) {
    swatch.speckle(3000, 3, 0.11f);
    for (int i = 0; i < 26; ++i) {
        const Vec2 pit = swatch.anywhere();
        // Cubing makes large pits rare: a draw of 0.5 gives 10.25 of at most 40 pixels.
        const float width = 6 + 34 * std::pow(swatch.between(0, 1), 3.0f);
        const Vec2 towardsSun = Vec2{0.08f, -0.08f} * width;
        swatch.dot(pit, width * 1.25f, 1.08f);
        swatch.dot(pit, width, 0.8f);
        // Moving the paler floor away from the sun leaves a dark crescent on the near side, like
        // the shadow of a crater's wall.
        swatch.dot(pit - towardsSun, width * 0.78f, 0.93f);
    }
    swatch.shade([](const Vec2& at) { return 1 + 0.04f * wander(at, 7); });
}

void paintPaving(Swatch& swatch) {
    constexpr float kSlabs = 3;
    swatch.speckle(2500, 3, 0.06f);
    swatch.shade([](const Vec2& at) {
        const Vec2 slab = at * kSlabs;
        // A slab is 128 pixels, so a joint is dark for 1.5 pixels to each side and faded out by
        // 3.8.
        const float joint = 1 - glm::smoothstep(0.012f, 0.03f, std::min(offGrid(slab.x), offGrid(slab.y)));
        return lerp(0.96f + 0.08f * noiseAt(glm::floor(slab)), 0.76f, joint);
    });
}

void paintPlanks(Swatch& swatch) {
    constexpr float kPlanks = 6;
    for (int i = 0; i < 420; ++i) {
        const Vec2 from = swatch.anywhere();
        const float length = swatch.between(30, 110);
        swatch.stroke(from, from + Vec2{length, 0}, 2.2f, 0.5f, swatch.between(0.91f, 1.07f));
    }
    swatch.shade([](const Vec2& at) {
        const float row = std::floor(at.y * kPlanks);
        // Each row has one end joint, shifted by 0.37 of the swatch from the row before.
        // Multiplying by `kPlanks` measures it in plank widths, so both kinds of gap are equally
        // wide.
        const float toJoint = std::min(offGrid(at.y * kPlanks), offGrid(at.x + row * 0.37f) * kPlanks);
        return lerp(0.62f, 0.94f + 0.13f * noiseAt({row, 3}), glm::smoothstep(0.015f, 0.05f, toJoint));
    });
}

void paintRipples(Swatch& swatch) {
    swatch.shade([](const Vec2& at) {
        // The noise's zero line becomes the crest: 1.16 on it, down to 0.98 where the value
        // reaches 0.1.
        const float crest = std::abs(0.7f * wander(at, 5) + 0.3f * wander(at, 11));
        return 1.16f - 0.18f * glm::smoothstep(0.0f, 0.1f, crest);
    });
}

// An entry without a painter gets a plain material. Textures are kept by an entry's address, so
// entries must stay put.
constexpr Surface kSurfaces[] = {
    {"paint"},
    {"lawn", 6, paintLawn},
    {"meadow", 8, paintMeadow},
    {"sand", 9, paintSand},
    {"asphalt", 7, paintAsphalt},
    {"earth", 9, paintEarth},
    {"dust", 12, paintDust},
    {"paving", 8, paintPaving},
    {"planks", 9, paintPlanks},
    {"ripples", 12, paintRipples},
};

struct SurfaceTextures {
    std::map<const Surface*, render::TexturePtr> bySurface;
};

}  // namespace

const Surface* findSurface(std::string_view name) {
    const auto* found = std::ranges::find(kSurfaces, name, &Surface::name);
    return found == std::end(kSurfaces) ? nullptr : found;
}

render::Material materialOf(const Surface& surface, Context& context) {
    if (!surface.paint) return {.receivesShadows = true};
    render::TexturePtr& texture = context.shared<SurfaceTextures>().bySurface[&surface];
    if (!texture) {
        // The painter holds a reference to `surface`, which therefore has to outlive the texture,
        // as the table's entries do.
        const auto paint = [&surface] {
            Swatch swatch;
            surface.paint(swatch);
            return swatch.bitmap();
        };
        texture = std::make_shared<render::Texture>(Swatch::kSize, Swatch::kSize, paint,
                                                    render::Sampling{.repeat = true, .mipmaps = true});
    }
    return {.color = {Swatch::kBrightest, Swatch::kBrightest, Swatch::kBrightest},
            .receivesShadows = true,
            .texture = texture,
            .textureScale = Vec2{1 / surface.tileSize}};
}

}  // namespace varlo::content
