#pragma once

#include <string>
#include <string_view>

#include "engine/render/texture.h"
#include "engine/ui/element.h"

namespace varlo::ui {

/// As a corner radius: a pill or a circle.
inline constexpr float kRound = 1e4f;

enum class Fit {
    Contain,  ///< Whole and undistorted.
    Cover,    ///< Undistorted, and cropped to fill the rectangle.
    Stretch,
};

/// A picture, or until it is given one a plain shape of its colour.
class Image final : public Element {
public:
    /// By resource name, as in "Icons/Coin". It shows nothing for an empty name, or for an unknown one, which is
    /// logged.
    void setPicture(std::string_view name);
    /// Any texture, such as a camera's target; nothing for null.
    void setTexture(render::TexturePtr texture);
    const std::string& pictureName() const { return pictureName_; }
    const render::TexturePtr& texture() const { return texture_; }

    /// Multiplies a picture.
    Color color = kWhite;
    /// Also masks a picture, which makes a round portrait of a square one.
    float cornerRadius = 0;
    Fit fit = Fit::Contain;
    /// Above 0 the picture is nine-sliced: a border of this many of its pixels keeps its size.
    float sliceBorder = 0;
    /// Below 1 only this much shows, swept clockwise from the top.
    float fillAmount = 1;

    /// A rim inside the edge. With a clear `color` it makes a ring.
    float borderWidth = 0;
    Color borderColor = kWhite;
    /// The height of a darker lower edge, into which a pressed button sinks.
    float lip = 0;
    /// How much lighter a shape's top is than its bottom.
    float sheen = 0;
    /// How far a soft shadow reaches.
    float shadow = 0;

    bool takesTouches = false;

    void paint(Painter& painter) override;
    bool blocksTouches() const override { return takesTouches; }

private:
    void paintPicture(Painter& painter) const;
    void paintShape(Painter& painter) const;

    std::string pictureName_;
    render::TexturePtr texture_;
    bool isPicture_ = false;
};

}  // namespace varlo::ui
