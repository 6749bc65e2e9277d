#pragma once

#include "engine/render/texture.h"

namespace varlo::render {

enum class Blend {
    Opaque,
    /// By alpha, after everything opaque and from far to near. Only the nearest surface of a lit mesh shows.
    Alpha,
    /// Adds light: glows and sparks.
    Additive,
};

/// How a surface looks: its vertex colours times `color` times `texture`, lit, plus `emission`.
struct Material {
    Color color = kWhite;
    Color emission = kBlack;
    Blend blend = Blend::Opaque;
    bool unlit = false;
    /// 0 is matt and 1 is polished. Anything above 0 is lit for each pixel, so keep it for small things.
    float highlight = 0;
    /// For the ground: it takes the shadows of everything else and casts none. Nothing else shows shadows.
    bool receivesShadows = false;
    bool twoSided = false;
    /// Off for what belongs to the sky, such as a moon.
    bool hazy = true;

    TexturePtr texture;
    /// The texture is read at uv * scale + offset.
    Vec2 textureScale{1};
    Vec2 textureOffset{0};

    friend bool operator==(const Material&, const Material&) = default;
};

}  // namespace varlo::render
